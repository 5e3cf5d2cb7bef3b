/*
 * Leads through the receiver setup: scan for the receiver type, teach each function its channel,
 * set the failsafe. The walk sends the controller to menu points, and the records that come back
 * through showStatus() drive scanRecord() and functionRecord(), which move on or signal the page.
 * Stored values arrive through showValue() and paint the same labels. m_holding and m_away tell
 * whether the controller is in a point or left it with the minimised window. m_busy marks a
 * running scan or, while m_teaching is set, the wait for one more record after the last function.
 */
#include <Tarvo/tarvoreceiverwalk.h>

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvomenustatus.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorview.h>

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>

#include <iterator>

using namespace TarvoProtocol;

namespace {

// Records come twice a second and mostly say what they said before: a
// style sheet is set only when it changes, as each setting polishes the
// widget anew.
void showStyle(QWidget *widget, const QString &style)
{
    if (widget && widget->styleSheet() != style)
        widget->setStyleSheet(style);
}

// The nearest scroll area whose page holds the widget, or null.
QScrollArea *enclosingScrollArea(QWidget *widget)
{
    for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(parent);
        // The ancestor test passes over widgets that belong to the area but not to its page, such
        // as the scroll bars.
        if (area && area->widget() && area->widget()->isAncestorOf(widget))
            return area;
    }
    return nullptr;
}

} // namespace

const char TarvoReceiverWalk::IdleFrame[] = "color: rgb(0, 0, 0); background-color: rgb(255, 255, 255);";
const char TarvoReceiverWalk::WaitingFrame[] = "color: rgb(0, 0, 0); background-color: rgb(0, 255, 170);";
const char TarvoReceiverWalk::PlainFrame[] = "background-color: rgb(255, 255, 255);";
const char TarvoReceiverWalk::PurpleFrame[] =
    "background-color: rgb(220, 120, 220); color: rgb(255, 255, 255);";
const char TarvoReceiverWalk::BlueFrame[] =
    "background-color: rgb(20, 100, 255); color: rgb(255, 255, 255);";

// Lists the types from 1 to last, with the value given by the row's place: row 0 is type 1. A last
// beyond the table ends at 11, its final row; a last below 1 gives an empty list.
QList<TarvoReceiverWalk::ReceiverType> TarvoReceiverWalk::tarvoReceiverTypes(int last)
{
    const struct
    {
        const char *text;
        const char *style;
    } rows[] = {{"Vexaro", PurpleFrame}, {"JR DMSS", PurpleFrame}, {"SPPM", BlueFrame},
                {"SBus", BlueFrame},     {"SRXL", BlueFrame},      {"EXBus", BlueFrame},
                {"iBus", PurpleFrame},   {"Standard", PlainFrame}, {"SRXL2", PurpleFrame},
                {"EXBus", PurpleFrame},  {"F.Port", PurpleFrame}};
    QList<ReceiverType> types;
    for (int value = 1; value <= last && value <= int(std::size(rows)); ++value) {
        ReceiverType type;
        type.value = value;
        type.text = QLatin1String(rows[value - 1].text);
        type.style = QLatin1String(rows[value - 1].style);
        // Type 8 is the "Standard" row, the one here without a channel map to teach or show.
        type.standard = value == 8;
        types << type;
    }
    return types;
}

// The values have gaps (2 to 8, 9 to 16), so each row carries its own instead of taking it from
// its place.
QList<TarvoReceiverWalk::TelemetryDevice> TarvoReceiverWalk::escTypes()
{
    const struct
    {
        int value;
        const char *text;
        const char *style;
    } rows[] = {
        {1, "HW V4", "background-color: rgb(255, 180, 255); color: rgb(255, 255, 255);"},
        {2, "HW V5", "background-color: rgb(210, 100, 210); color: rgb(255, 255, 255);"},
        {8, "Jive", "background-color: rgb(255, 153, 153); color: rgb(255, 255, 255);"},
        {9, "Kosmik", "background-color: rgb(255, 51, 51); color: rgb(255, 255, 255);"},
        {16, "UnSc", "background-color: rgb(51, 51, 255); color: rgb(255, 255, 255);"},
    };
    QList<TelemetryDevice> devices;
    for (const auto &row : rows) {
        TelemetryDevice device;
        device.value = row.value;
        device.text = QLatin1String(row.text);
        device.style = QLatin1String(row.style);
        devices << device;
    }
    return devices;
}

// Shows the first device with this value and returns its enables flags. An unknown value shows the
// fallback on a plain frame and returns 0, so it opens nothing. Label and frame may be null.
int TarvoReceiverWalk::showTelemetryDevice(const QList<TelemetryDevice> &devices, int value,
                                           QLabel *label, QWidget *frame,
                                           const QString &fallback)
{
    for (const TelemetryDevice &device : devices) {
        if (device.value == value) {
            if (label)
                label->setText(device.text);
            showStyle(frame, device.style);
            return device.enables;
        }
    }
    if (label)
        label->setText(fallback);
    showStyle(frame, QLatin1String(PlainFrame));
    return 0;
}

TarvoReceiverWalk::TarvoReceiverWalk(VelkorView *page, TarvoFblv50App *device, const Texts &texts)
    : QObject(nullptr)
    , m_page(page)
    , m_device(device)
    , m_texts(texts)
{
    if (page) {
        connect(page, &VelkorView::leavingView, this, &TarvoReceiverWalk::pageLeaving);
        connect(page, &VelkorView::backInView, this, &TarvoReceiverWalk::pageBack);
    }
}

TarvoReceiverWalk::~TarvoReceiverWalk() = default;

void TarvoReceiverWalk::addFunction(const Function &function)
{
    m_functions.append(function);
}

// Adds nine functions in teaching order, with points 1 to 9 and ids counted up from
// FirstChannelId: index 8 is point 9 with FirstChannelId + 8. Indexes 0 to 5 belong to the first
// page; 6, 7 and 8 are the optional functions on the second. A list that is too short gives null
// widgets, which are checked wherever they are used.
void TarvoReceiverWalk::addTarvoFunctions(const QList<QLabel *> &labels,
                                          const QList<QWidget *> &frames,
                                          const QList<QLabel *> &previews,
                                          const QList<QAbstractButton *> &skipButtons,
                                          const QList<QWidget *> &captions, QWidget *firstPage,
                                          QWidget *secondPage, const QList<QLabel *> &moreLabels)
{
    // Aux, governor and attitude control: the features they need and their
    // bits in FunctionSkipped.
    const quint16 features[] = {0, FeatureGovernor, FeatureRescueBanks};
    const quint16 bits[] = {0x8, 0x2, 0x1};
    for (int i = 0; i < 9; ++i) {
        Function function;
        function.point = quint8(i + 1);
        function.id = quint16(FirstChannelId + i);
        function.label = labels.value(i);
        function.frame = frames.value(i);
        function.previews = {previews.value(i)};
        // A second preview for each function, taken only from a list of exactly nine, so that at()
        // stays in range.
        if (moreLabels.size() == 9)
            function.previews << moreLabels.at(i);
        function.stackPage = i < 6 ? firstPage : secondPage;
        if (i >= 6) {
            function.feature = features[i - 6];
            function.skipBits = bits[i - 6];
            function.skipButton = skipButtons.value(i - 6);
            function.caption = captions.value(i - 6);
            // A standard receiver empties the governor's labels outright;
            // attitude control's previews go on telling its absence.
            function.absentOverStandard = i == 8;
        }
        addFunction(function);
    }
}

// The fallback stands for each value that is not in types and for a scan without result when codes
// are mapped.
void TarvoReceiverWalk::setReceiverTypes(const QList<ReceiverType> &types,
                                         const ReceiverType &fallback)
{
    m_types = types;
    m_fallback = fallback;
}

// Makes showReceiverType() compare bits 0 to 7 alone, so that 0x0104 counts as type 4.
void TarvoReceiverWalk::setTypeFromLowByte(bool lowByte)
{
    m_typeFromLowByte = lowByte;
}

// Marks functions already added, so it has to follow them. showChannel() then no longer shows or
// hides the button with the function's feature, though offerSkip() still acts on it.
void TarvoReceiverWalk::keepSkipButtons(quint16 skipBits)
{
    for (Function &function : m_functions) {
        if (function.skipBits & skipBits)
            function.keepSkipButton = true;
    }
}

// Decides whether offerSkip() hides a button that is not on offer or just disables it.
void TarvoReceiverWalk::setSkipButtonsHidden(bool hidden)
{
    m_hideSkipButtons = hidden;
}

// At once, advance() leaves the menu right after the last function; otherwise the walk waits there
// for one more record before it reports the end.
void TarvoReceiverWalk::setFinishOnLastFunction(bool atOnce)
{
    m_finishAtOnce = atOnce;
}

// From now on the map turns scan codes into types, and a code missing from it means that nothing
// was found. While m_codesAreTypes is set, the code is the type itself and 0 means nothing found.
void TarvoReceiverWalk::setScanCodes(const QMap<quint8, int> &codes)
{
    m_scanCodes = codes;
    m_codesAreTypes = false;
}

void TarvoReceiverWalk::setScanWidgets(QLabel *typeLabel, QWidget *typeFrame,
                                       QAbstractButton *scanButton)
{
    m_typeLabel = typeLabel;
    m_typeFrame = typeFrame;
    m_scanButton = scanButton;
}

void TarvoReceiverWalk::setFailsafeWidgets(QWidget *frame, const QList<QLabel *> &labels,
                                           QWidget *setButton)
{
    m_failsafeFrame = frame;
    m_failsafeLabels = labels;
    m_failsafeSet = setButton;
}

void TarvoReceiverWalk::setReloadIds(const QList<ushort> &ids)
{
    m_reloadIds = ids;
}

void TarvoReceiverWalk::setScanClearsLabels(bool clear)
{
    m_scanClearsLabels = clear;
}

bool TarvoReceiverWalk::isBusy() const
{
    return m_busy;
}

// For pages that move on by themselves, as TarvoPortsReceiverPage does when it opens a port step.
void TarvoReceiverWalk::setBusy(bool busy)
{
    m_busy = busy;
}

bool TarvoReceiverWalk::isTeaching() const
{
    return m_teaching;
}

// Follows the type shown last, whether it came from a scan record or from a stored value.
bool TarvoReceiverWalk::isStandardReceiver() const
{
    return m_standard;
}

bool TarvoReceiverWalk::skipRequested() const
{
    return m_skipRequest;
}

bool TarvoReceiverWalk::skipKnown() const
{
    return m_skipKnown;
}

// Counts only while skipKnown() is true; reload() withdraws that until the controller reports the
// mask again.
int TarvoReceiverWalk::skippedFunctions() const
{
    return m_skipped;
}

bool TarvoReceiverWalk::holdsMenu() const
{
    return m_holding;
}

// Steps -----------------------------------------------------------------------

void TarvoReceiverWalk::reset()
{
    // A held point is left first, so the exit request goes out before the values are asked for at
    // the end.
    abandon();
    m_skipKnown = false;
    m_skipped = 0;
    for (const Function &function : qAsConst(m_functions)) {
        showStyle(function.frame, QLatin1String(IdleFrame));
        offerSkip(function, false);
    }
    showStyle(m_failsafeFrame, QLatin1String(IdleFrame));
    if (m_failsafeSet)
        m_failsafeSet->hide();
    reload();
}

void TarvoReceiverWalk::reload()
{
    // The mask counts as unknown until it arrives again, so skip() cannot add its bits to an
    // outdated value.
    m_skipKnown = false;
    if (m_device && !m_reloadIds.isEmpty())
        m_device->requestValues(m_reloadIds, true);
}

void TarvoReceiverWalk::startScan()
{
    for (const Function &function : qAsConst(m_functions)) {
        if (function.label && m_scanClearsLabels)
            function.label->clear();
        showStyle(function.frame, QLatin1String(IdleFrame));
    }
    m_teaching = false;
    m_skipRequest = false;
    enter(ScanPoint);
    if (m_device)
        m_device->startReceiverScan();
    for (const Function &function : qAsConst(m_functions)) {
        offerSkip(function, false);
    }
    // Busy without teaching is how scanRecord() and pageLeaving() recognise a running scan.
    m_busy = true;
}

void TarvoReceiverWalk::startTeach()
{
    // Left set from a scan or an earlier run, this flag would make functionRecord() take the first
    // record for the end of the teaching.
    m_busy = false;
    m_skipRequest = false;
    for (const Function &function : qAsConst(m_functions))
        setLabels(function, QString());
    if (m_functions.isEmpty())
        return;
    // Set before the first point is entered, as functionRecord() drops records while no teaching
    // is on.
    m_teaching = true;
    enterFunction(0);
}

// Lets a page enter a point for a step of its own, such as a telemetry port. Teaching and busy
// flags stay as they are.
void TarvoReceiverWalk::enterPoint(quint8 point)
{
    enter(point);
}

void TarvoReceiverWalk::resetScan()
{
    m_busy = false;
    m_teaching = false;
    if (m_device)
        m_device->sendResetMenu(TarvoFblv50App::MenuPoint(ReceiverMenu, ScanPoint));
    // A reset request was sent in place of an enter request, but the scan point counts as held all
    // the same, so leaving the page still sends the exit.
    m_holding = true;
    m_away = false;
    m_point = ScanPoint;
    scheduleReload();
}

// Leaves m_busy to the caller, as scanRecord() and abandon() clear it themselves.
void TarvoReceiverWalk::leaveMenu()
{
    m_teaching = false;
    m_holding = false;
    m_away = false;
    if (m_device)
        m_device->sendExitMenu();
}

// Inside the menu the bits are not used, as the request concerns the function being taught.
// Outside it a reported mask of 0x10 and bits of 0x2 write 0x12; before the mask is known nothing
// is written.
void TarvoReceiverWalk::skip(quint16 bits)
{
    // Inside the menu FunctionSkipped is the controller's to change: the
    // request goes with the function's next record.
    if (m_device && m_device->isInMenu()) {
        m_skipRequest = true;
        return;
    }
    // Added to the value the controller reported, so that its other bits
    // (bank switching among them) stay as they are.
    if (m_device && m_skipKnown)
        m_device->setValue(SkippedId, m_skipped | bits);
}

void TarvoReceiverWalk::abandon()
{
    // Both flags are read before they are cleared. Held means that an exit is still to be sent;
    // either one means that a step is given up and abandoned() goes out; neither means there was
    // nothing to abandon.
    const bool held = m_holding;
    const bool away = m_away;
    m_teaching = false;
    m_busy = false;
    m_skipRequest = false;
    m_away = false;
    if (!held && !away)
        return;
    // Away, the controller is out of its menu already.
    if (held)
        leaveMenu();
    emit abandoned();
}

void TarvoReceiverWalk::pageLeaving()
{
    // Hidden with its minimised window, the page keeps its step: the
    // controller leaves the point and enters it again as the window comes
    // back. A running scan was the user's stick command, and ends.
    const bool scanning = m_busy && !m_teaching;
    if (!m_holding || scanning || !m_page || !m_page->isHiddenWithWindow()) {
        abandon();
        return;
    }
    // The point and the teaching and busy flags stay, so that pageBack() can enter the same point
    // and the walk goes on where it was.
    m_holding = false;
    m_away = true;
    if (m_device)
        m_device->sendExitMenu();
}

void TarvoReceiverWalk::pageBack()
{
    if (m_away)
        enter(m_point);
}

void TarvoReceiverWalk::enter(quint8 point)
{
    m_holding = true;
    m_away = false;
    m_point = point;
    // No point is -1, so the first waiting record of the new point brings its row into view, even
    // if the same point is entered again.
    m_rowInViewPoint = -1;
    if (m_device)
        m_device->sendEnterMenu(TarvoFblv50App::MenuPoint(ReceiverMenu, point));
}

void TarvoReceiverWalk::scheduleReload()
{
    // The walk goes with its page, and so does the timer.
    QTimer::singleShot(ReloadDelayMs, this, &TarvoReceiverWalk::reload);
}

// Records ---------------------------------------------------------------------

void TarvoReceiverWalk::showStatus(const QByteArray &status)
{
    // Function points are looked up first, then the scan and failsafe points; a point that is none
    // of these is ignored.
    const TarvoMenuStatus record(status);
    if (record.size() <= 2 || record.menuType() != ReceiverMenu)
        return;
    const quint8 point = record.menuPoint();
    for (int i = 0; i < m_functions.size(); ++i) {
        if (m_functions.at(i).point != point)
            continue;
        // A function's record without its channel says nothing.
        // The channel is a signed byte, FF (-1) while none was detected.
        if (record.has(3))
            functionRecord(i, qint8(record.pointState()));
        return;
    }
    if (point == ScanPoint) {
        scanRecord(record.pointState(), record.byteAt(4));
    } else if (point == FailsafePoint) {
        if (m_failsafeSet)
            m_failsafeSet->show();
        // Only the first failsafe record scrolls. The repeated ones would otherwise pull the page
        // back each time the user scrolled away.
        if (m_rowInViewPoint != FailsafePoint) {
            m_rowInViewPoint = FailsafePoint;
            QList<QWidget *> row{m_failsafeFrame, m_failsafeSet};
            for (QLabel *label : qAsConst(m_failsafeLabels))
                row << label;
            bringIntoView(row);
        }
        // The position takes two bytes from index 3 on. Without them the button above is shown,
        // but frame and labels keep their look.
        if (!record.has(3, 2))
            return;
        const QString position = QString::number(record.int16At(3));
        showStyle(m_failsafeFrame, QLatin1String(WaitingFrame));
        for (QLabel *label : qAsConst(m_failsafeLabels)) {
            if (label)
                label->setText(position);
        }
    }
}

// An unknown code ends the scan at once. A known one is shown with each record, yet the scan ends
// only when done carries its mark.
void TarvoReceiverWalk::scanRecord(quint8 code, quint8 done)
{
    if (m_busy && m_scanButton)
        m_scanButton->setEnabled(false);
    const bool found = m_codesAreTypes ? code != 0 : m_scanCodes.contains(code);
    if (!found) {
        // Nothing detected: the scan is over without result.
        if (m_codesAreTypes)
            showReceiverType(code);
        else
            showReceiverType(m_fallback.value);
        // The scan point stays held; the button is enabled again so that the user can start
        // another scan from here.
        m_busy = false;
        if (m_scanButton)
            m_scanButton->setEnabled(true);
        return;
    }
    const int type = m_codesAreTypes ? int(code) : m_scanCodes.value(code);
    showReceiverType(type);
    // Records that repeat after the end stop here, or receiverFound() would go out once more for
    // each.
    if (!m_busy || done != ScanDone)
        return;
    m_busy = false;
    // Shown again now that the scan is over, so that what depends on it
    // (the telemetry and failsafe buttons) follows.
    showReceiverType(type);
    if (m_standard) {
        // No channel map to teach: the setup is done.
        if (m_scanButton)
            m_scanButton->setEnabled(true);
        leaveMenu();
    } else {
        emit receiverFound();
    }
    scheduleReload();
}

void TarvoReceiverWalk::functionRecord(int index, qint8 channel)
{
    if (!m_teaching)
        return;
    // advance() set this flag after the last function when the walk does not finish at once.
    if (m_busy) {
        // The last function was taken; this record moves the page on.
        m_teaching = false;
        emit assignmentFinished();
        return;
    }
    const Function function = m_functions.at(index);
    if (channel == qint8(NoChannel)) {
        // A function without skip bits goes on waiting despite a request, which then lasts until a
        // channel is detected.
        if (function.skipBits == 0 || !m_skipRequest) {
            showWaiting(function);
            return;
        }
        // One request skips one function, so it is cleared before advance() enters the next.
        m_skipRequest = false;
        take(function, m_texts.skipped);
        advance(index, false);
        return;
    }
    // A skip requested as the stick moved belonged to this function, which
    // has its channel now.
    m_skipRequest = false;
    // Channels count from 0 in the record and from 1 on the page: 0 shows as "1", 5 as "6".
    take(function, QString::number(int(channel) + 1));
    advance(index, true);
}

void TarvoReceiverWalk::showWaiting(const Function &function)
{
    showStyle(function.frame, QLatin1String(WaitingFrame));
    if (function.label)
        function.label->setText(function.waitingText.isEmpty() ? m_texts.moveStick
                                                               : function.waitingText);
    offerSkip(function, true);
    // As with failsafe, only the first waiting record of a point scrolls.
    if (m_rowInViewPoint != function.point) {
        m_rowInViewPoint = function.point;
        bringIntoView({function.caption, function.frame, function.label, function.skipButton});
    }
}

// Remembers the row and queues a single scroll. Another call before that scroll runs replaces the
// row without queueing again, so the latest row is the one shown.
void TarvoReceiverWalk::bringIntoView(const QList<QWidget *> &row)
{
    m_rowInView.clear();
    for (QWidget *widget : row) {
        if (widget)
            m_rowInView << widget;
    }
    if (m_rowInViewQueued || m_rowInView.isEmpty())
        return;
    // Later, from the event loop, once the layouts have run the requests
    // the record's changes posted: a skip button just shown, or a label
    // grown with its text, then stands in its place, and the area knows
    // how tall its page has become. The queued call goes with the walk.
    m_rowInViewQueued = true;
    QMetaObject::invokeMethod(this, &TarvoReceiverWalk::scrollRowIntoView, Qt::QueuedConnection);
}

void TarvoReceiverWalk::scrollRowIntoView()
{
    // Cleared before the early returns below, since a flag left set would keep later rows from
    // ever being queued.
    m_rowInViewQueued = false;
    QList<QWidget *> shown;
    for (const QPointer<QWidget> &widget : qAsConst(m_rowInView)) {
        if (widget && widget->isVisible())
            shown << widget;
    }
    // The first visible widget of the row decides which area scrolls; the others count in rect
    // only if they are on the same page.
    QScrollArea *area = shown.isEmpty() ? nullptr : enclosingScrollArea(shown.first());
    if (!area)
        return;
    QWidget *page = area->widget();
    // The extent of the row in page coordinates, to be compared with the visible part. A page
    // scrolled down by 200 sits at y = -200, so its visible part begins at y = 200.
    QRect rect;
    for (QWidget *widget : qAsConst(shown)) {
        if (page->isAncestorOf(widget))
            rect |= QRect(widget->mapTo(page, QPoint()), widget->size());
    }
    // A row wholly in view stays where the user sees it.
    if (QRect(-page->pos(), area->viewport()->size()).contains(rect))
        return;
    // Each call scrolls as far as its own widget needs, so where the row does not fit as a whole,
    // the later widgets win.
    for (QWidget *widget : qAsConst(shown))
        area->ensureWidgetVisible(widget);
}

// Writes the result to the teach label alone; the previews, emptied by startTeach(), are filled
// again as the values come in through showValue().
void TarvoReceiverWalk::take(const Function &function, const QString &text)
{
    if (function.label)
        function.label->setText(text);
    showStyle(function.frame, QLatin1String(IdleFrame));
    offerSkip(function, false);
}

void TarvoReceiverWalk::advance(int index, bool taken)
{
    // Only the very next function is considered. If its feature is missing, the run ends there:
    // with aux done and no governor feature, attitude control is not taught either.
    const int next = index + 1;
    if (next < m_functions.size() && available(m_functions.at(next))) {
        enterFunction(next);
    } else if (m_finishAtOnce) {
        leaveMenu();
        // The last function can have index 0 only if the run consisted of that one function.
        if (taken && index == 0)
            reload();
        emit assignmentFinished();
    } else {
        // The controller stays in its menu, and its next function record makes functionRecord()
        // report the end.
        m_busy = true;
    }
}

void TarvoReceiverWalk::enterFunction(int index)
{
    const Function &function = m_functions.at(index);
    enter(function.point);
    if (!function.stackPage)
        return;
    // A stacked widget is the parent of its pages, so the stack is found from the page. A page
    // that sits elsewhere is left alone.
    if (auto *stack = qobject_cast<QStackedWidget *>(function.stackPage->parentWidget()))
        stack->setCurrentWidget(function.stackPage);
}

// Values ----------------------------------------------------------------------

bool TarvoReceiverWalk::showValue(ushort id, int value)
{
    // True tells the page that the id belongs to the walk, so it is not passed on to the binding
    // or the subclass.
    if (id == ReceiverTypeId) {
        showReceiverType(value);
        return true;
    }
    if (id == SkippedId) {
        m_skipKnown = true;
        m_skipped = value;
        applySkipMask();
        return true;
    }
    // A value of 65436 (0xFF9C) reads as -100. A standard receiver gets an empty text instead of a
    // position.
    if (id == FailsafeId) {
        // A signed 16-bit position, whatever the value's upper bits.
        const QString text = m_standard ? QString() : QString::number(qint16(value & 0xFFFF));
        for (QLabel *label : qAsConst(m_failsafeLabels)) {
            if (label)
                label->setText(text);
        }
        return true;
    }
    for (const Function &function : qAsConst(m_functions)) {
        if (function.id == id) {
            showChannel(function, value);
            return true;
        }
    }
    return false;
}

void TarvoReceiverWalk::showChannel(const Function &function, int value)
{
    // The cases go by precedence: standard receiver, missing function, skipped function, then the
    // plain channel. The first that applies settles the labels and the skip button.
    const bool there = available(function);
    QWidget *skipButton = function.keepSkipButton ? nullptr : function.skipButton;
    for (QWidget *widget : {function.caption, function.frame, skipButton}) {
        // Functions that need no feature exist on each device, so their widgets are not shown or
        // hidden here.
        if (widget && function.feature)
            widget->setVisible(there);
    }
    // A receiver without channel map has no channel to show, whether or
    // not the device has the function.
    if (m_standard) {
        offerSkip(function, false);
        if (function.label)
            function.label->clear();
        const QString preview
            = !there && function.absentOverStandard ? m_texts.notAvailable : QString();
        for (QLabel *label : function.previews) {
            if (label)
                label->setText(preview);
        }
        return;
    }
    if (!there) {
        // The teach label stays hidden with its frame.
        offerSkip(function, false);
        for (QLabel *label : function.previews) {
            if (label)
                label->setText(m_texts.notAvailable);
        }
        return;
    }
    const bool optional = function.skipBits != 0;
    // Skipped means that all of the function's bits are set in a known mask; until the mask has
    // arrived the channel is shown.
    if (optional && m_skipKnown && (m_skipped & function.skipBits) == function.skipBits) {
        offerSkip(function, false);
        setLabels(function, m_texts.skipped);
        return;
    }
    // Stored channels count from 0 like those in the records: 4 shows as "5".
    setLabels(function, QString::number(value + 1));
    offerSkip(function, true);
}

void TarvoReceiverWalk::applySkipMask()
{
    // A receiver without channel map has nothing to skip.
    if (m_standard)
        return;
    for (const Function &function : qAsConst(m_functions)) {
        if (function.skipBits == 0 || !available(function))
            continue;
        // With a mask of 0x0A, a function with bit 0x8 or 0x2 shows as skipped and one with 0x1
        // does not. A function no longer skipped gets its button back here, but its channel text
        // only with its next value.
        const bool skipped = (m_skipped & function.skipBits) == function.skipBits;
        if (skipped)
            setLabels(function, m_texts.skipped);
        offerSkip(function, !skipped);
    }
}

void TarvoReceiverWalk::showReceiverType(int value)
{
    if (m_typeFromLowByte)
        value &= 0xFF;
    // An unknown value takes the fallback's text, style and standard flag, while typeShown() still
    // carries the value itself.
    const ReceiverType *shown = &m_fallback;
    for (const ReceiverType &type : qAsConst(m_types)) {
        if (type.value == value) {
            shown = &type;
            break;
        }
    }
    // Set before typeShown() goes out, so that a slot asking isStandardReceiver() gets the answer
    // for the new type.
    m_standard = shown->standard;
    if (m_typeLabel)
        m_typeLabel->setText(shown->text);
    showStyle(m_typeFrame, shown->style);
    emit typeShown(value, shown->enables);
}

bool TarvoReceiverWalk::available(const Function &function) const
{
    // Feature 0 means that the function needs none; without a device only such functions count as
    // available.
    return function.feature == 0 || hasFeature(function.feature);
}

bool TarvoReceiverWalk::hasFeature(quint16 mask) const
{
    return m_device && m_device->hasFeature(mask);
}

void TarvoReceiverWalk::offerSkip(const Function &function, bool offered) const
{
    if (!function.skipButton)
        return;
    if (m_hideSkipButtons)
        function.skipButton->setVisible(offered);
    else
        function.skipButton->setEnabled(offered);
}

void TarvoReceiverWalk::setLabels(const Function &function, const QString &text)
{
    if (function.label)
        function.label->setText(text);
    for (QLabel *label : function.previews) {
        if (label)
            label->setText(text);
    }
}
