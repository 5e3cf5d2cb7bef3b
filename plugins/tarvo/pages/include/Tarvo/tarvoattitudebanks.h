#pragma once

#include <Tarvo/tarvo_global.h>

#include <QtGlobal>

class QObject;
class QWidget;
class TarvoFblv50App;

// The attitude control of banks 1 to 3 on the parameter pages of the
// families that run on the Tarvo classes: which of a bank's widgets its
// attitude mode enables. Their forms name a bank's widgets alike
// ("frm_parameterAttCtrl_boost_bank_<b>", ...), so the page hands in its
// form once and the rule finds them. Bank 1's hover pitch sits beside its
// live test and is usable in every mode; the automatic deactivation exists
// on the newer forms only and is left out where the form lacks it.
//
// By mode: 0 off, 1 angular (tilt frame and maximum tilt), 2 to 5 the
// rescue and trainer modes (boost frame and hover pitch); the collective
// lock belongs to modes 3 and 5, levelling before a turn to modes 2 and 3.
// A mode outside 0 to 5 follows the same comparisons.
//
// Also the control-style presets of the banks in the controller's
// parameter menu, which every such page reads when it is initialised.
class TARVO_EXPORT TarvoAttitudeBanks
{
public:
    static constexpr int BankCount = 3;

    // Bank b (1 to 3) keeps its attitude mode at 9000 + 1000 x b + 401.
    static constexpr quint16 modeId(int bank) { return quint16(9000 + 1000 * bank + 401); }
    // The bank whose attitude mode id is, or 0.
    static int bankOfMode(quint16 id);

    // The control-style preset point of bank 1 to 3 in the parameter menu
    // (0 for another bank), and whether a point is one of them.
    static quint8 stylePresetPoint(int bank);
    static bool isStylePresetPoint(int point);
    // Asks the device which preset each bank's control style holds.
    static void readStylePresets(TarvoFblv50App *device, quint8 parameterMenu);

    // Finds each bank's widgets among the children of page, whose form is
    // set up.
    void bindForm(const QObject *page);
    // Enables bank's widgets for mode. With holdTilt the tilt frame keeps
    // its state: a live test that locked it applies the mode again when it
    // ends.
    void applyMode(int bank, int mode, bool holdTilt = false) const;
    // The two frames alone; a bank outside 1 to 3 changes nothing.
    void enableBoost(bool enable, int bank) const;
    void enableTilt(bool enable, int bank) const;

private:
    struct Bank
    {
        QWidget *boost = nullptr;
        QWidget *tilt = nullptr;
        QWidget *maxTilt = nullptr;
        QWidget *collectiveLock = nullptr;
        QWidget *levelBeforeTurn = nullptr;
        QWidget *hoverPitch = nullptr;
        QWidget *autoDeactivate = nullptr;
    };

    const Bank *bank(int bank) const;

    Bank m_banks[BankCount];
};
