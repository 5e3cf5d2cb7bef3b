/*
 * Connects points B to L of the parameter menu with the device: eleven combo boxes, seven custom
 * numbers and one dialog for the custom Riza-Ruv. The constructor registers the tables with
 * m_points, which then does nearly all the work: incoming values go to show(), box changes to
 * choose() and the buttons of single numbers to editCustom(). The Riza-Ruv dialog takes its own
 * path, as it edits four ids together and writes them to the device in one setValues() call.
 */
#include <Tarvo/parameter.h>

#include <Tarvo/customdorivud.h>
#include <Tarvo/tarvofblapp.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkordevice.h>

#include "ui_parameter.h"

#include <QPointer>

namespace {

// The parameters of the older firmware's parameter menu: each point's
// choice and, where it has one, its custom value.
// A plain enum: lupdate loses the texts of a file whose enum names its
// underlying type.
enum ParameterId {
    StickDeadband = 161,
    StickDeadbandCustom = 162,
    Stability = 213,
    StabilityCustom = 214,
    RateConsistency = 218,
    RateConsistencyCustom = 219,
    RizaRuv = 225,
    RizaRuvDirection = 226,
    RizaRuvCollective = 227,
    RizaRuvCyclic = 228,
    RizaRuvAsymmetry = 229,
    ControlStyle = 234,
    CyclicResponse = 243,
    CyclicResponseCustom = 244,
    PitchBoost = 245,
    PitchBoostCustom = 246,
    FastRampUp = 252,
    SlowRampUp = 253,
    ThrottleResponse = 254,
    // The ramp-up ids are crossed: slow is 253 with custom value 261, fast is 252 with 262. No
    // fixed offset leads from a choice to its custom value.
    SlowRampUpCustom = 261,
    FastRampUpCustom = 262,
    AttitudeMode = 265
};

// How the custom Riza-Ruv's direction is stored.
constexpr int StoredInverse = -1;
constexpr int StoredNormal = 1;

} // namespace

Parameter::Parameter(VelkorDevice *device)
    : VelkorView(device)
    , m_device(qobject_cast<TarvoFblApp *>(device))
    , ui(std::make_unique<Ui::ParameterWidget>())
    , m_points(this, m_device)
{
    // setupUi() creates the widgets used below and connects the on_... slots by object name. A
    // slot renamed on its own still compiles but is no longer called.
    ui->setupUi(this);
    setIcon(QIcon(QStringLiteral(":/Tarvo/Resources/png/mid/hammer_64.png")));
    TarvoMenuPoints::usePlainPopups({ui->parameterB_id, ui->parameterC_id, ui->parameterD_id,
                                     ui->parameterE_id, ui->parameterF_id, ui->parameterG_id,
                                     ui->parameterH_id, ui->parameterI_id, ui->parameterJ_id,
                                     ui->parameterK_id, ui->parameterL_id});

    // The direction, cyclic, collective and asymmetry of the custom Riza-Ruv are requested too,
    // although no point or custom row holds them: the dialog refuses to open while one of their
    // values is missing from the device's image.
    m_points.setRequestIds({ControlStyle, Stability, StabilityCustom, RateConsistency,
                            RateConsistencyCustom, StickDeadband, StickDeadbandCustom, RizaRuv,
                            RizaRuvDirection, RizaRuvCyclic, RizaRuvCollective, RizaRuvAsymmetry,
                            CyclicResponse, CyclicResponseCustom, PitchBoost, PitchBoostCustom,
                            ThrottleResponse, SlowRampUp, SlowRampUpCustom, FastRampUp,
                            FastRampUpCustom, AttitudeMode});
    // Each point here is one id whose value is the item index, as single() gets no offset. The
    // order of the items in the form therefore has to match the device's numbering: value 2 shows
    // the third item.
    const QPair<QComboBox *, quint16> points[] = {
        {ui->parameterB_id, ControlStyle},   {ui->parameterC_id, Stability},
        {ui->parameterD_id, RateConsistency}, {ui->parameterE_id, StickDeadband},
        {ui->parameterF_id, RizaRuv},        {ui->parameterG_id, CyclicResponse},
        {ui->parameterH_id, PitchBoost},     {ui->parameterI_id, ThrottleResponse},
        {ui->parameterJ_id, SlowRampUp},     {ui->parameterK_id, FastRampUp},
        {ui->parameterL_id, AttitudeMode}};
    for (const auto &point : points)
        m_points.addPoint(TarvoMenuPoints::Point::single(point.first, point.second));

    struct CustomRow
    {
        quint16 id;
        QAbstractButton *button;
        QComboBox *box;
        const char *caption;
    };
    // Each row ties a custom id to its button and to the box of the same point. Point F is absent,
    // because its custom setting spans four ids and is edited in on_customDoriVud_clicked().
    const CustomRow customs[] = {
        {StabilityCustom, ui->stabilityCustomVal, ui->parameterC_id,
         "Custom Speed Flight Stability"},
        {RateConsistencyCustom, ui->rateConsistencyCustomVal, ui->parameterD_id,
         "Custom Rudder Rate Consistency"},
        {StickDeadbandCustom, ui->stickDeadbandCustomVal, ui->parameterE_id,
         "Custom Stick Dead Band"},
        {CyclicResponseCustom, ui->cyclicResponseCustomVal, ui->parameterG_id,
         "Custom Cyclic Response"},
        {PitchBoostCustom, ui->pitchBoostCustomVal, ui->parameterH_id, "Custom Pitch Boost"},
        {SlowRampUpCustom, ui->govSlowRampUpCustomVal, ui->parameterJ_id,
         "Custom Governor Slow Rampup"},
        {FastRampUpCustom, ui->govFastRampUpCustomVal, ui->parameterK_id,
         "Custom Governor Fast Rampup"}};
    const QString itemFormat = tr("%1 (Custom Value)");
    for (const CustomRow &row : customs) {
        // A new struct for each row keeps fields from leaking into the next one. Unit, divisor and
        // decimals stay at their defaults, so these numbers are shown raw and without a unit.
        TarvoMenuPoints::Custom custom;
        custom.id = row.id;
        custom.button = row.button;
        custom.box = row.box;
        custom.itemFormat = itemFormat;
        custom.caption = QString::fromLatin1(row.caption);
        m_points.addCustom(custom);
    }

    // The casts give the braces one element type; with combo boxes and buttons mixed the list type
    // could not be deduced. Boxes and their custom buttons are gated separately, so a new governor
    // control needs its own entry here.
    for (QWidget *governed : {static_cast<QWidget *>(ui->parameterI_id),
                              static_cast<QWidget *>(ui->parameterJ_id),
                              static_cast<QWidget *>(ui->govSlowRampUpCustomVal),
                              static_cast<QWidget *>(ui->parameterK_id),
                              static_cast<QWidget *>(ui->govFastRampUpCustomVal)})
        m_points.addGated(governed, TarvoProtocol::FeatureGovernor);
    m_points.addGated(ui->parameterL_id, TarvoProtocol::FeatureRescueBanks);
    m_points.reportRefusals();

    if (m_device)
        connect(m_device, &TarvoFblApp::valueChanged, this, &Parameter::valueChanged);
    if (device)
        menuLayers = device->viewModel();
}

Parameter::~Parameter() = default;

void Parameter::init()
{
    m_points.init();
}

void Parameter::valueChanged(ushort id, int value)
{
    // The result is dropped because the page has no handling of its own for an id that show() does
    // not know.
    m_points.show(id, value);
}

void Parameter::on_parameterB_id_currentIndexChanged(int index)
{
    m_points.choose(ui->parameterB_id, index);
}

void Parameter::on_parameterC_id_currentIndexChanged(int index)
{
    m_points.choose(ui->parameterC_id, index);
}

void Parameter::on_stabilityCustomVal_clicked()
{
    m_points.editCustom(StabilityCustom);
}

void Parameter::on_parameterD_id_currentIndexChanged(int index)
{
    m_points.choose(ui->parameterD_id, index);
}

void Parameter::on_rateConsistencyCustomVal_clicked()
{
    m_points.editCustom(RateConsistencyCustom);
}

void Parameter::on_parameterE_id_currentIndexChanged(int index)
{
    m_points.choose(ui->parameterE_id, index);
}

void Parameter::on_stickDeadbandCustomVal_clicked()
{
    m_points.editCustom(StickDeadbandCustom);
}

void Parameter::on_parameterF_id_currentIndexChanged(int index)
{
    m_points.choose(ui->parameterF_id, index);
}

// Edits the custom Riza-Ruv as a unit: limits first, then the current values, then the dialog,
// then one write. If a limit or a value is missing the method ends before a dialog opens, so the
// user cannot edit against unknown limits.
void Parameter::on_customDoriVud_clicked()
{
    // Cyclic, collective and asymmetry: each with its range.
    const quint16 described[3] = {RizaRuvCyclic, RizaRuvCollective, RizaRuvAsymmetry};
    // One row per id of described. Columns 0 and 1 serve as the dialog's minimum and maximum;
    // column 2 is not used, as the start values come from editableValues() below.
    int range[3][3];
    for (int i = 0; i < 3; ++i) {
        if (!m_device
            || !m_device->getDefinition(described[i], range[i][0], range[i][1], range[i][2]))
            return;
    }
    // v follows the order of the ids in the call: direction, cyclic, collective, asymmetry. range
    // has no row for the direction, so values[] drops v[0] to line up with it: range[0] belongs to
    // v[1]. A change of either order has to be made in both places.
    QVector<int> v;
    if (!m_points.editableValues({RizaRuvDirection, RizaRuvCyclic, RizaRuvCollective,
                                  RizaRuvAsymmetry},
                                 v))
        return;
    // Any stored direction other than -1 opens as Normal, and accepting then writes 1.
    const int direction = v[0];
    const int values[3] = {v[1], v[2], v[3]};
    // exec() runs its own event loop, in which the page can be deleted and the dialog, its child,
    // with it. Both pointers turn null then, and the check after exec() returns before a member is
    // touched.
    const QPointer<Parameter> self(this);
    const QPointer<CustomDoriVud> dialog = new CustomDoriVud(
        direction == StoredInverse ? CustomDoriVud::Inverse : CustomDoriVud::Normal,
        range[0][0], range[0][1], values[0], range[1][0], range[1][1], values[1], range[2][0],
        range[2][1], values[2], this);
    const int result = dialog->exec();
    if (!self || !dialog)
        return;
    // The answers are collected before the dialog is deleted, whether accepted or not. QMap sorts
    // by key, so going through it gives 226, 227, 228, 229: collective comes before cyclic,
    // whatever the order of the inserts.
    QMap<quint16, qint32> written;
    written.insert(RizaRuvDirection,
                   dialog->direction() == CustomDoriVud::Inverse ? StoredInverse : StoredNormal);
    written.insert(RizaRuvCyclic, dialog->cyclicValue());
    written.insert(RizaRuvCollective, dialog->collectiveValue());
    written.insert(RizaRuvAsymmetry, dialog->asymmetryValue());
    delete dialog;
    if (result == QDialog::Accepted && m_device)
        m_device->setValues(written);
}

void Parameter::on_parameterG_id_currentIndexChanged(int index)
{
    m_points.choose(ui->parameterG_id, index);
}

void Parameter::on_cyclicResponseCustomVal_clicked()
{
    m_points.editCustom(CyclicResponseCustom);
}

void Parameter::on_parameterH_id_currentIndexChanged(int index)
{
    m_points.choose(ui->parameterH_id, index);
}

void Parameter::on_pitchBoostCustomVal_clicked()
{
    m_points.editCustom(PitchBoostCustom);
}

void Parameter::on_parameterI_id_currentIndexChanged(int index)
{
    m_points.choose(ui->parameterI_id, index);
}

void Parameter::on_parameterJ_id_currentIndexChanged(int index)
{
    m_points.choose(ui->parameterJ_id, index);
}

void Parameter::on_govSlowRampUpCustomVal_clicked()
{
    // Point J uses two ids: 253 selects the item of the box, while 261, edited here, supplies the
    // number shown in its item 0. Point K does the same with 252 and 262.
    m_points.editCustom(SlowRampUpCustom);
}

void Parameter::on_parameterK_id_currentIndexChanged(int index)
{
    m_points.choose(ui->parameterK_id, index);
}

void Parameter::on_govFastRampUpCustomVal_clicked()
{
    m_points.editCustom(FastRampUpCustom);
}

void Parameter::on_parameterL_id_currentIndexChanged(int index)
{
    // Like B and I, point L has no custom number: the index of the item is all it writes.
    m_points.choose(ui->parameterL_id, index);
}
