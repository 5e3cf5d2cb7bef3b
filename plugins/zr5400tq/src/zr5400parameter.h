#pragma once

#include "zr5400build.h"
#include "zr5400presetlist.h"

#include <Velkor/velkorview.h>

#include <QHash>
#include <QList>
#include <QVariant>

class QAbstractButton;
class QWidget;
class VelkorParameterBinding;
class VelkorViewModel;
class ZR5400App;

namespace Ui {
class ZR5400ParameterWidget;
}

// The parameter page (compiled as PelParameter in the Pellar build): the
// controller's flight parameters section by section, each a list of the
// presets its LED shows and, behind "Edit custom setup", the custom values.
// A choice or a custom value is written at once; what the device reports is
// shown at once, never written back.
//
// Sections 0 to 6 are the flight parameters; the ZR5400TQ build adds the
// governor section (7 "Nitro Governor", then throttle response, spool-up
// and bailout), listed and reachable only on a device of the governor
// variant. The Pellar build has neither its pages nor its slots.
//
// The form's slots hand the user's signals to one VelkorParameterBinding
// (PageSlots), which holds the table of ids and widgets.
class ZR5400Parameter : public VelkorView
{
    Q_OBJECT
#if !defined(ZR5400_BUILD_PELLAR)
    // Whether the governor section is listed (a device of the governor
    // variant).
    Q_PROPERTY(bool hasGovernorSection READ hasGovernorSection CONSTANT)
#endif
public:
#if defined(ZR5400_BUILD_PELLAR)
    explicit ZR5400Parameter(ZR5400App *device);
#else
    ZR5400Parameter(ZR5400App *device, int variant);
#endif
    ~ZR5400Parameter() override;

#if !defined(ZR5400_BUILD_PELLAR)
    bool hasGovernorSection() const;
#endif

public slots:
    void nextStep() override;
    void previousStep() override;
    void update(const QVariant &data) override;
    void valueChanged(ushort id, int value) override;
    void definitionChanged(ushort id, int min, int max, int def) override;

private slots:
    void on_btnGrp_controlStyle_buttonClicked(QAbstractButton *button);
    void on_btnGrp_speed_buttonClicked(QAbstractButton *button);
    void on_btnGrp_rate_buttonClicked(QAbstractButton *button);
    void on_btnGrp_deadzone_buttonClicked(QAbstractButton *button);
    void on_btnGrp_cyclic_buttonClicked(QAbstractButton *button);
    void on_btnGrp_pitch_buttonClicked(QAbstractButton *button);
    void on_btnGrp_doriVud_buttonClicked(QAbstractButton *button);
    void on_btnGrp_doriVudCustom_buttonClicked(QAbstractButton *button);
    void on_ab_parametersControlStyle_aileronRate_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorRate_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_aileronExpo_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorExpo_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_collectiveExpo_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderRate_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderExpo_bank_1_valueChanged(int value);
    void on_ab_speedFlight_valueChanged(int value);
    void on_ab_rudderConsistency_valueChanged(int value);
    void on_ab_stickDeadzone_valueChanged(int value);
    void on_ab_cyclicResponse_valueChanged(int value);
    void on_ab_pitchBoost_valueChanged(int value);
    void on_ab_doriVud_pitch_valueChanged(int value);
    void on_ab_doriVud_cyclic_valueChanged(int value);
    void on_cb_controlStyleAdvanced_1_clicked(bool checked);
    void on_cb_speedFlight_clicked(bool checked);
    void on_cb_rudderConsistency_clicked(bool checked);
    void on_cb_stickDeadzone_clicked(bool checked);
    void on_cb_doriVud_clicked(bool checked);
    void on_cb_cyclicCustom_clicked(bool checked);
    void on_cb_customPitchBoost_clicked(bool checked);
#if !defined(ZR5400_BUILD_PELLAR)
    void on_btnGrp_governor_buttonClicked(QAbstractButton *button);
    void on_btngrp_spoolUp_buttonClicked(QAbstractButton *button);
    void on_btngrp_bailout_buttonClicked(QAbstractButton *button);
    void on_btnGrp_throttleResponse_buttonClicked(QAbstractButton *button);
    void on_ab_govGearRatio_valueChanged(int value);
    void on_ab_prescaler_valueChanged(int value);
    void on_ab_spoolUp_custom_valueChanged(int value);
    void on_ab_bailout_custom_valueChanged(int value);
    void on_ab_throttleResponse_custom_valueChanged(int value);
    void on_cb_govThrottleResponse_advanced_clicked(bool checked);
    void on_cb_govSpoolUp_advanced_clicked(bool checked);
    void on_cb_govBailout_advanced_clicked(bool checked);
#endif

private:
    Q_DISABLE_COPY(ZR5400Parameter)
    void setUp(ZR5400App *device, bool governor);
    int lastSection() const;

    Ui::ZR5400ParameterWidget *ui;
    VelkorParameterBinding *m_binding;
    ZR5400PresetList m_presets;
    VelkorViewModel *m_steps;
    bool m_hasGovernorSection = false;
    // The rows of the ids a controller may lack, enabled once it defines
    // them.
    QHash<quint16, QList<QWidget *>> m_optionalRows;
};
