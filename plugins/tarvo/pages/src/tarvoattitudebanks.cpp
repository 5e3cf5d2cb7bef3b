#include <Tarvo/tarvoattitudebanks.h>

#include <Tarvo/tarvofblv50app.h>

#include <QByteArray>
#include <QLatin1String>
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
