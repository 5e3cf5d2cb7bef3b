#include <Tarvo/tarvofblv52expertview.h>

#include "ui_tarvofblv52expertview.h"

#include <Tarvo/tarvofblv50app.h>

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorproperties.h>
#include <Velkor/velkorviewmodel.h>

#include <QApplication>

namespace {

// Bank 1's ids; bank b adds (b - 1) x 1000.
constexpr quint16 TailP = 10101;
constexpr quint16 TailI = 10102;
constexpr quint16 TailD = 10103;
constexpr quint16 TailAsymmetry = 10120;
constexpr quint16 SwashP = 10001;
constexpr quint16 SwashI = 10002;
constexpr quint16 SwashD = 10003;
constexpr quint16 SwashIDrain = 10006;
constexpr quint16 SwashDDynamic = 10007;
constexpr quint16 BankStride = 1000;

} // namespace

TarvoFblv52ExpertView::TarvoFblv52ExpertView(TarvoFblv50App *device)
    : VelkorView(device)
    , m_device(device)
    , ui(new Ui::TarvoFblv52ExpertWidget)
    , m_binding(new VelkorParameterBinding(
          [this](quint16 id, qint32 value) {
              if (m_device)
                  m_device->writeValue(id, value, false);
          },
          this))
{
    ui->setupUi(this);
    qApp->installEventFilter(this);
    menuLayers = new VelkorViewModel(this);
    if (device)
        connect(device, &VelkorDevice::propertyChanged, this,
                &TarvoFblv52ExpertView::updateProperty);
    helpStack[0] = ui->stk_content_expert_parameters_bank_1;
    helpStack[1] = ui->stk_content_expert_parameters_bank_2;
    helpStack[2] = ui->stk_content_expert_parameters_bank_3;
    m_steps.setStack(this, ui->stackedWidget);

    const struct
    {
        TQAppButton *tailP, *tailI, *tailD, *tailSym;
        TQAppButton *swashP, *swashI, *swashD, *swashIDrain, *swashDDyn;
    } banks[] = {
        {ui->ab_expert_tail_P_1, ui->ab_expert_tail_I_1, ui->ab_expert_tail_D_1,
         ui->ab_expert_tail_Sym_1, ui->ab_expert_swash_P_1, ui->ab_expert_swash_I_1,
         ui->ab_expert_swash_D_1, ui->ab_expert_swash_I_Drain_1, ui->ab_expert_swash_D_Dyn_1},
        {ui->ab_expert_tail_P_2, ui->ab_expert_tail_I_2, ui->ab_expert_tail_D_2,
         ui->ab_expert_tail_Sym_2, ui->ab_expert_swash_P_2, ui->ab_expert_swash_I_2,
         ui->ab_expert_swash_D_2, ui->ab_expert_swash_I_Drain_2, ui->ab_expert_swash_D_Dyn_2},
        {ui->ab_expert_tail_P_3, ui->ab_expert_tail_I_3, ui->ab_expert_tail_D_3,
         ui->ab_expert_tail_Sym_3, ui->ab_expert_swash_P_3, ui->ab_expert_swash_I_3,
         ui->ab_expert_swash_D_3, ui->ab_expert_swash_I_Drain_3, ui->ab_expert_swash_D_Dyn_3},
    };
    for (int bank = 0; bank < 3; ++bank) {
        const quint16 offset = quint16(bank * BankStride);
        const auto &b = banks[bank];
        m_binding->addButton(TailP + offset, b.tailP);
        m_binding->addButton(TailI + offset, b.tailI);
        m_binding->addButton(TailD + offset, b.tailD);
        m_binding->addButton(TailAsymmetry + offset, b.tailSym);
        m_binding->addButton(SwashP + offset, b.swashP);
        m_binding->addButton(SwashI + offset, b.swashI);
        m_binding->addButton(SwashD + offset, b.swashD);
        m_binding->addButton(SwashIDrain + offset, b.swashIDrain);
        m_binding->addButton(SwashDDynamic + offset, b.swashDDyn);
    }
}

TarvoFblv52ExpertView::~TarvoFblv52ExpertView()
{
    delete ui;
}

bool TarvoFblv52ExpertView::hasBanks() const
{
    return m_device && m_device->hasFeature(BanksFeature);
}

void TarvoFblv52ExpertView::updateProperty(const QString &text)
{
    if (text != QLatin1String(VelkorProperty::FeatureString))
        return;
    // Listed afresh: a second announcement must not list a bank twice.
    menuLayers->clear();
    const QLabel *titles[] = {ui->lbl_expert_parameters_bank_1, ui->lbl_expert_parameters_bank_2,
                              ui->lbl_expert_parameters_bank_3};
    const int banks = hasBanks() ? 3 : 1;
    for (int i = 0; i < banks; ++i)
        menuLayers->appendItem(new VelkorViewItem(this, titles[i]->text()));
    if (!hasBanks())
        ui->stackedWidget->setCurrentIndex(0);
}

void TarvoFblv52ExpertView::valueChanged(ushort id, int value)
{
    m_binding->showValue(id, value);
}

void TarvoFblv52ExpertView::definitionChanged(ushort id, int min, int max, int def)
{
    m_binding->showDefinition(id, min, max, def);
}

void TarvoFblv52ExpertView::nextStep()
{
    if (hasBanks())
        m_steps.nextStep();
}

void TarvoFblv52ExpertView::previousStep()
{
    m_steps.previousStep();
}

void TarvoFblv52ExpertView::update(const QVariant &data)
{
    if (hasBanks())
        m_steps.update(data);
}

void TarvoFblv52ExpertView::on_stkbtn_expert_parameters_bank_1_clicked()
{
    stkbutton_advanced_clicked(ui->stk_expert_parameters_bank_1);
}

void TarvoFblv52ExpertView::on_stkbtn_expert_parameters_bank_2_clicked()
{
    stkbutton_advanced_clicked(ui->stk_expert_parameters_bank_2);
}

void TarvoFblv52ExpertView::on_stkbtn_expert_parameters_bank_3_clicked()
{
    stkbutton_advanced_clicked(ui->stk_expert_parameters_bank_3);
}
