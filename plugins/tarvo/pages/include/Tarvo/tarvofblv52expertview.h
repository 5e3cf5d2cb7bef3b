#pragma once

#include <Tarvo/tarvo_global.h>

#include <Velkor/velkorstepstack.h>
#include <Velkor/velkorview.h>

#include <QPointer>

class TarvoFblv50App;
class VelkorParameterBinding;

namespace Ui {
class TarvoFblv52ExpertWidget;
}

// The "Expert setup" page of firmware 5.2 and later: the nine loop gains of
// each parameter bank, four of the tail loop and five of the swashplate
// loop, one step per bank. A device with parameter banks (feature 0x4)
// offers all three banks, one without them bank 1 only; the steps are
// listed afresh whenever the device announces its features.
//
// Every change of a value button is written at once (writeValue, no burst);
// what the device reports is shown with the buttons' signals blocked.
// The form's texts are the controller's own terms and are not translated.
class TARVO_EXPORT TarvoFblv52ExpertView : public VelkorView
{
    Q_OBJECT
public:
    static constexpr quint16 BanksFeature = 0x4;

    explicit TarvoFblv52ExpertView(TarvoFblv50App *device);
    ~TarvoFblv52ExpertView() override;

    using VelkorView::update;

public slots:
    void valueChanged(ushort id, int value) override;
    void definitionChanged(ushort id, int min, int max, int def) override;
    void nextStep() override;
    void previousStep() override;
    void update(const QVariant &data) override;

private slots:
    void updateProperty(const QString &text);
    void on_stkbtn_expert_parameters_bank_1_clicked();
    void on_stkbtn_expert_parameters_bank_2_clicked();
    void on_stkbtn_expert_parameters_bank_3_clicked();

private:
    bool hasBanks() const;

    Q_DISABLE_COPY(TarvoFblv52ExpertView)
    QPointer<TarvoFblv50App> m_device;
    Ui::TarvoFblv52ExpertWidget *ui;
    VelkorParameterBinding *m_binding;
    VelkorStepStack m_steps;
};
