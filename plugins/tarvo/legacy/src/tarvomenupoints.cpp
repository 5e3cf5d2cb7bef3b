/*
 * Keeps the boxes and custom value buttons of a menu page in step with the device's parameters.
 * The page registers its points, custom values and gated widgets first and then calls init().
 * Reported values enter through show(); choose() and editCustom() turn the user's actions into
 * writes, which pass write() and the page's own check. Refused writes come in through refused(),
 * which shares m_readBack and m_refusalShown with show() so that a group of refusals gets a single
 * message.
 */
#include <Tarvo/tarvomenupoints.h>

#include <Tarvo/number.h>
#include <Tarvo/tarvofblapp.h>

#include <TQWidgets/tqmessages.h>

#include <Velkor/velkorparameterbinding.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QListView>
#include <QSignalBlocker>

TarvoMenuPoints::TarvoMenuPoints(QWidget *page, TarvoFblApp *device)
    : QObject(page)
    , m_page(page)
    , m_device(device)
{
    if (device)
        connect(device, &VelkorDevice::writeRefused, this, &TarvoMenuPoints::refused);
}

void TarvoMenuPoints::usePlainPopups(std::initializer_list<QComboBox *> boxes)
{
    for (QComboBox *box : boxes)
        box->setView(new QListView(box));
}

// Signals are blocked because the page's slots would take the change for a choice of the user and
// write it back to the device. An index the box does not have clears the selection: 7 in a box of
// three items shows nothing.
void TarvoMenuPoints::showIndex(QComboBox *box, int index)
{
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

// The ids also count as the page's own, so that a refusal is reported even for one without a box.
void TarvoMenuPoints::setRequestIds(const QList<quint16> &ids)
{
    m_requestIds = ids;
    addOwnIds(ids);
}

void TarvoMenuPoints::addPoint(const Point &point)
{
    m_points << point;
    addOwnIds(point.ids);
}

void TarvoMenuPoints::addCustom(const Custom &custom)
{
    m_customs << custom;
    m_own.insert(custom.id);
}

void TarvoMenuPoints::addGated(QWidget *widget, quint16 mask)
{
    m_gated.append({widget, mask});
}

void TarvoMenuPoints::addOwnIds(const QList<quint16> &ids)
{
    for (quint16 id : ids)
        m_own.insert(id);
}

void TarvoMenuPoints::setWriteCheck(const WriteCheck &check)
{
    m_check = check;
}

// Until this is called the text is empty, which refused() takes as a sign to stay silent.
void TarvoMenuPoints::reportRefusals()
{
    m_refusedTitle = VelkorParameterBinding::refusedTitle();
    m_refusedText = VelkorParameterBinding::refusedText();
}

// Call it after the registrations: ids and gated widgets added later are not covered. Without a
// device the gated widgets stay as they are.
void TarvoMenuPoints::init()
{
    if (!m_device)
        return;
    m_device->requestDefinitions(m_requestIds);
    for (const auto &gated : qAsConst(m_gated)) {
        if (gated.first)
            gated.first->setEnabled(m_device->hasFeature(gated.second));
    }
}

// Returns whether a point or custom value of the page uses the id.
bool TarvoMenuPoints::show(quint16 id, int value)
{
    // Once the last refused id has been read back, the next refusal may show a message again.
    if (m_readBack.remove(id) && m_readBack.isEmpty())
        m_refusalShown = false;
    bool known = false;
    for (const Point &point : qAsConst(m_points)) {
        if (!point.ids.contains(id))
            continue;
        known = true;
        if (point.ids.size() == 1 && point.choices.isEmpty()) {
            // The value as received, not as the image may hold it.
            showIndex(point.box, value - point.offset);
        } else {
            showPoint(point);
        }
    }
    for (const Custom &custom : qAsConst(m_customs)) {
        if (custom.id != id)
            continue;
        known = true;
        // Item 0 of the box stands for the custom value, and its text carries the number, as in
        // "165 Hz (Custom Value)". The selection does not change.
        const QString text = customText(custom, value);
        if (custom.box && custom.box->count() > 0)
            custom.box->setItemText(0, custom.itemFormat.arg(text));
        custom.button->setText(
            (custom.buttonFormat.isEmpty() ? QStringLiteral("%1") : custom.buttonFormat).arg(text));
    }
    return known;
}

// Looks for the item whose values equal those the device image holds for the point's ids, in the
// same order. While one of them is unknown the box stays as it is.
void TarvoMenuPoints::showPoint(const Point &point)
{
    QVector<int> values;
    for (quint16 id : point.ids) {
        int value = 0;
        if (!imageValue(id, value))
            return;
        values << value;
    }
    for (int item = 0; item < point.choices.size(); ++item) {
        if (point.choices.at(item) == values) {
            showIndex(point.box, item);
            return;
        }
    }
    // With KeepShown an unlisted combination leaves the last item standing; otherwise the point
    // names the item to show.
    if (point.unmatched != KeepShown)
        showIndex(point.box, point.unmatched);
}

// False means that the box has no point or the index no item, as with -1 for a cleared box. True
// does not promise a write, since write() may still hold it back.
bool TarvoMenuPoints::choose(QComboBox *box, int index)
{
    const Point *point = pointOf(box);
    if (!point || index < 0)
        return false;
    if (point->choices.isEmpty()) {
        write(point->ids.constFirst(), index + point->offset);
        return true;
    }
    if (index >= point->choices.size())
        return false;
    const QVector<int> &values = point->choices.at(index);
    for (int i = 0; i < point->ids.size() && i < values.size(); ++i)
        write(point->ids.at(i), values.at(i));
    return true;
}

// Needs a connected device that knows both the value and its definition, which gives the dialog
// its range.
bool TarvoMenuPoints::editCustom(quint16 id)
{
    const Custom *custom = nullptr;
    for (const Custom &c : qAsConst(m_customs)) {
        if (c.id == id)
            custom = &c;
    }
    int min = 0, max = 0, def = 0, value = 0;
    if (!custom || !isConnected() || !m_device->getDefinition(id, min, max, def)
        || !m_device->getValue(id, value))
        return false;
    // The page may go while the dialog is open (its device lost).
    const QPointer<QObject> self(this);
    // A copy, because the pointer leads into m_customs, which goes with this object if the page is
    // destroyed during the dialog.
    const Custom shown = *custom;
    if (!Number::edit(m_page, shown.caption, min, max, value, shown.unit, shown.divisor,
                      shown.decimals)
        || !self)
        return false;
    write(id, value);
    return true;
}

// The way out for choices and edits alike. A check that returns true has settled the matter
// itself.
void TarvoMenuPoints::write(quint16 id, int value)
{
    if (!m_device)
        return;
    if (m_check && m_check(id, value))
        return;
    m_device->setValue(id, value);
}

// A value of 250 with divisor 10 and one decimal gives "25.0".
QString TarvoMenuPoints::customText(const Custom &custom, int value)
{
    if (custom.divisor == 1.0 && custom.decimals == 0)
        return QString::number(value);
    return QString::number(value / custom.divisor, 'f', custom.decimals);
}

bool TarvoMenuPoints::imageValue(quint16 id, int &value) const
{
    return m_device && m_device->getValue(id, value);
}

// On false the list may be empty or partly filled, so use it only after true.
bool TarvoMenuPoints::editableValues(const QList<quint16> &ids, QVector<int> &values) const
{
    values.clear();
    if (!isConnected())
        return false;
    for (quint16 id : ids) {
        int value = 0;
        if (!imageValue(id, value))
            return false;
        values << value;
    }
    return true;
}

bool TarvoMenuPoints::isConnected() const
{
    return m_device && m_device->state() == VelkorDevice::Connected;
}

void TarvoMenuPoints::refused(quint16 id)
{
    if (!m_own.contains(id) || m_refusedText.isEmpty())
        return;
    // The device reads a refused value back after the answers already on
    // their way: the refusals of one choice (a point of several ids) all
    // come before the first value read back, and get one box.
    m_readBack.insert(id);
    if (m_refusalShown)
        return;
    m_refusalShown = true;
    // Not from inside the device's answer handling: the box's event loop
    // may see the device go, which must not happen under its handler.
    QMetaObject::invokeMethod(
        this,
        [this] {
            TQMessages::show(m_page, QMessageBox::Warning, m_refusedTitle, m_refusedText);
        },
        Qt::QueuedConnection);
}

// The pointer leads into m_points and must not be kept across an addPoint().
const TarvoMenuPoints::Point *TarvoMenuPoints::pointOf(const QComboBox *box) const
{
    for (const Point &point : m_points) {
        if (point.box == box)
            return &point;
    }
    return nullptr;
}
