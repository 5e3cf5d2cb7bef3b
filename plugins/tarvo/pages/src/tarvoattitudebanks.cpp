#include <Tarvo/tarvoattitudebanks.h>

#include <Tarvo/tarvofblv50app.h>

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorstepstack.h>
#include <Velkor/velkorview.h>
#include <Velkor/velkorviewmodel.h>

#include <QAbstractButton>
#include <QByteArray>
#include <QCoreApplication>
#include <QLatin1String>
#include <QStackedWidget>
#include <QWidget>

namespace {

// The control-style presets of banks 1 to 3 in the controller's menu.
constexpr quint8 StylePresetPoints[TarvoAttitudeBanks::BankCount] = {1, 22, 25};

QByteArray bankName(const char *base, int bank)
{
    return QByteArray(base) + "_bank_" + QByteArray::number(bank);
}

// A widget every form has: a missing one is a fault of the form.
QWidget *formWidget(const QObject *page, const char *base, int bank)
{
    const QByteArray name = bankName(base, bank);
    QWidget *widget = page->findChild<QWidget *>(QLatin1String(name));
    Q_ASSERT_X(widget, "TarvoAttitudeBanks", name.constData());
    return widget;
}

void enable(QWidget *widget, bool on)
{
    if (widget)
        widget->setEnabled(on);
}

} // namespace

int TarvoAttitudeBanks::bankOfMode(quint16 id)
{
    for (int b = 1; b <= BankCount; ++b) {
        if (id == modeId(b))
            return b;
    }
    return 0;
}

quint8 TarvoAttitudeBanks::stylePresetPoint(int bank)
{
    return bank >= 1 && bank <= BankCount ? StylePresetPoints[bank - 1] : 0;
}

bool TarvoAttitudeBanks::isStylePresetPoint(int point)
{
    for (quint8 p : StylePresetPoints) {
        if (point == p)
            return true;
    }
    return false;
}

void TarvoAttitudeBanks::readStylePresets(TarvoFblv50App *device, quint8 parameterMenu)
{
    if (!device)
        return;
    for (quint8 point : StylePresetPoints)
        device->getPresetForMenuPoint(TarvoFblv50App::MenuPoint(parameterMenu, point));
}

void TarvoAttitudeBanks::bindForm(const QObject *page)
{
    for (int b = 1; b <= BankCount; ++b) {
        Bank &w = m_banks[b - 1];
        w.boost = formWidget(page, "frm_parameterAttCtrl_boost", b);
        w.tilt = formWidget(page, "frm_parameterAttCtrl_tilt", b);
        w.maxTilt = formWidget(page, "ab_parameterAttCtrl_maxTilt", b);
        w.collectiveLock = formWidget(page, "cb_parameterAttCtrl_collectiveLock", b);
        w.levelBeforeTurn = formWidget(page, "cb_parameterAttCtrl_levelBeforeTurn", b);
        w.hoverPitch = b > 1 ? formWidget(page, "ab_parameterAttCtrl_rescuePitch", b) : nullptr;
        w.autoDeactivate = page->findChild<QWidget *>(
            QLatin1String(bankName("cb_parameterAttCtrl_auto_deactivate", b)));
    }
}

const TarvoAttitudeBanks::Bank *TarvoAttitudeBanks::bank(int bank) const
{
    return bank >= 1 && bank <= BankCount ? &m_banks[bank - 1] : nullptr;
}

void TarvoAttitudeBanks::applyMode(int bank, int mode, bool holdTilt) const
{
    const Bank *w = this->bank(bank);
    if (!w)
        return;
    enable(w->boost, mode > 1);
    if (!holdTilt)
        enable(w->tilt, mode == 1);
    enable(w->autoDeactivate, mode > 1);
    enable(w->collectiveLock, mode == 3 || mode == 5);
    enable(w->levelBeforeTurn, mode == 2 || mode == 3);
    enable(w->maxTilt, mode == 1);
    enable(w->hoverPitch, mode > 1);
}

void TarvoAttitudeBanks::enableBoost(bool on, int bank) const
{
    if (const Bank *w = this->bank(bank))
        enable(w->boost, on);
}

void TarvoAttitudeBanks::enableTilt(bool on, int bank) const
{
    if (const Bank *w = this->bank(bank))
        enable(w->tilt, on);
}

void TarvoHoverPitchTest::bindForm(VelkorView *page, TarvoFblv50App *device,
                                   const TarvoAttitudeBanks *attitude, const Setup &setup)
{
    m_page = page;
    m_device = device;
    m_attitude = attitude;
    m_setup = setup;
    m_button = page->findChild<QAbstractButton *>(
        QLatin1String("pb_parameterAttCtrl_rescuePitch_bank_1"));
    Q_ASSERT_X(m_button, "TarvoHoverPitchTest", "pb_parameterAttCtrl_rescuePitch_bank_1");
    for (int b = 1; b <= TarvoAttitudeBanks::BankCount; ++b) {
        QWidget **frames = m_frames[b - 1];
        frames[0] = formWidget(page, "frm_parameterAttCtrl_mode", b);
        frames[1] = formWidget(page, "frm_parameterAttCtrl_features", b);
        frames[2] = formWidget(page, "frm_parameterAttCtrl_tilt", b);
    }
}

bool TarvoHoverPitchTest::running() const
{
    return m_button && m_point == qMakePair(int(m_setup.menu), int(m_setup.point));
}

bool TarvoHoverPitchTest::holdsTilt(int bank) const
{
    return bank == 1 && m_setup.frames == Frames::LockedThenByMode && running();
}

QString TarvoHoverPitchTest::text(const char *source) const
{
    return m_setup.context ? QCoreApplication::translate(m_setup.context, source) : QString::fromUtf8(source);
}

void TarvoHoverPitchTest::toggle()
{
    if (!m_button)
        return;
    if (running()) {
        stop();
        return;
    }
    if (m_device)
        m_device->sendEnterMenu(TarvoFblv50App::MenuPoint(m_setup.menu, m_setup.point));
    m_point = qMakePair(int(m_setup.menu), int(m_setup.point));
    m_button->setText(text(m_setup.exitText));
    if (m_setup.frames != Frames::Untouched)
        enableFrames(false, 1);
    emit m_page->blockCurrentView(true);
}

void TarvoHoverPitchTest::stop()
{
    if (!running())
        return;
    // Marked ended first, so that the mode applied below is no longer held.
    m_point.first = 0;
    if (m_setup.frames != Frames::Untouched) {
        enable(m_frames[0][0], true);
        enable(m_frames[0][1], true);
        int mode = 0;
        if (m_setup.frames == Frames::LockedThenByMode && m_attitude && m_device
            && m_device->getValue(TarvoAttitudeBanks::modeId(1), mode))
            m_attitude->applyMode(1, mode);
        else
            enable(m_frames[0][2], true);
    }
    m_button->setText(text(m_setup.testText));
    emit m_page->blockCurrentView(false);
    if (m_device)
        m_device->sendExitMenu();
}

void TarvoHoverPitchTest::enableFrames(bool on, int bank) const
{
    if (!m_button || bank < 1 || bank > TarvoAttitudeBanks::BankCount)
        return;
    for (QWidget *frame : m_frames[bank - 1])
        enable(frame, on);
}

void TarvoParameterBanks::bindForm(VelkorView *page, TarvoFblv50App *device,
                                   VelkorParameterBinding *binding, VelkorStepStack *steps,
                                   const Page &setup)
{
    m_page = page;
    m_device = device;
    m_binding = binding;
    m_steps = steps;
    m_setup = setup;
    const auto widgets = [page](const VelkorParameterForm::Rows<const char *> &names) {
        QList<QWidget *> found;
        for (const char *name : names) {
            QWidget *widget = page->findChild<QWidget *>(QLatin1String(name));
            Q_ASSERT_X(widget, "TarvoParameterBanks", name);
            found << widget;
        }
        return found;
    };
    m_bankWidgets = widgets(setup.bankWidgets);
    m_shownFrames = widgets(setup.shownFrames);
    m_switchBox = page->findChild<QAbstractButton *>(QLatin1String(setup.switchBox));
    Q_ASSERT_X(m_switchBox, "TarvoParameterBanks", setup.switchBox);
    m_attitude.bindForm(page);
    m_hoverTest.bindForm(page, device, &m_attitude, setup.hoverTest);
}

void TarvoParameterBanks::init(TarvoFblv50App *device, quint8 parameterMenu)
{
    m_hoverTest.stop();
    TarvoAttitudeBanks::readStylePresets(device, parameterMenu);
}

bool TarvoParameterBanks::hasBanks() const
{
    return m_device && m_device->hasFeature(BanksFeature);
}

void TarvoParameterBanks::valueChanged(quint16 id, int value)
{
    if (!m_binding || !m_binding->showValue(id, value))
        return;
    if (id == SwitchId) {
        switchReported(value);
        return;
    }
    if (const int bank = TarvoAttitudeBanks::bankOfMode(id))
        m_attitude.applyMode(bank, value, m_hoverTest.holdsTilt(bank));
}

void TarvoParameterBanks::switchReported(int value) const
{
    const bool on = (value & SwitchBit) != 0;
    setBanksEnabled(on);
    if (m_setup.shownWithBit) {
        const int both = SwitchBit | m_setup.shownWithBit;
        for (QWidget *frame : m_shownFrames)
            frame->setVisible((value & both) == both);
    }
    if (m_setup.steps == Steps::Own || !m_steps)
        return;
    // Next follows what the device holds (a refused switch comes back).
    applyStepLimits();
    if (!m_page->isVisible() || !hasBanks())
        return;
    if (m_setup.steps == Steps::ReportButtons) {
        m_steps->reportButtons();
        return;
    }
    const int current = m_steps->current();
    if (current >= 0)
        emit m_page->nextButtonVisible(current
                                       < (on ? m_setup.stepCount - 1 : m_setup.lastStepWhileOff));
}

void TarvoParameterBanks::setBanksEnabled(bool on) const
{
    for (QWidget *widget : m_bankWidgets)
        widget->setEnabled(on);
}

void TarvoParameterBanks::applyStepLimits(bool nextToLast) const
{
    if (m_setup.steps == Steps::Own || !m_steps)
        return;
    const bool banks = hasBanks();
    const bool switching = m_switchBox && m_switchBox->isChecked();
    m_steps->setStepLimit(banks ? m_setup.stepCount : m_setup.stepsWithoutBanks);
    m_steps->setNextLimit(banks && !switching && !nextToLast ? m_setup.lastStepWhileOff : -1);
}

void listParameterSteps(VelkorView *page, const QStringList &titles, QStackedWidget *stack,
                        QWidget *horizon, bool banks)
{
    page->menuLayers->clear();
    for (const QString &title : titles)
        page->menuLayers->appendItem(new VelkorViewItem(page, title));
    if (horizon)
        horizon->setEnabled(banks);
    if (stack && stack->currentIndex() >= titles.size())
        stack->setCurrentIndex(0);
}
