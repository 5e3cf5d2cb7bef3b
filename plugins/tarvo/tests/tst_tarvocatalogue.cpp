#include <Tarvo/tarvocatalogue.h>
#include <Tarvo/tarvofblv50backuprestoreview.h>
#include <Tarvo/tarvofblv50debugview.h>
#include <Tarvo/tarvofblv50parameterview.h>
#include <Tarvo/tarvofblv52parameterview.h>
#include <Tarvo/tarvogovernorpage.h>

#include <Velkor/velkorparameterbinding.h>

#include <TQCore/tqdatapreset.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QSet>
#include <QtTest>

#include <functional>

// The family's catalogue: the names, the ids read at connect, the preset
// ids and the restore-point range, which the device, the pages, the preset
// tool and the simulated controller all read.

class TestTarvoCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void setupRangeHoldsItsIds();
    void everyBankHasTheSameOffsets();
    void idsFollowNames();
    void connectIds();
    void everyIdIsNamedOnce();
    void presetIdsHoldEveryBuiltInPreset();
    void pagesAskOnlyForCatalogueIds();
    void restoredRange_data();
    void restoredRange();
    void valueLimits_data();
    void valueLimits();
    void everyPresetIdHasALimit();
    void limitsHoldWhatThePagesShow();
};

void TestTarvoCatalogue::names_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("first pointer cell") << 0 << "DeviceIDPtrHPtr_0_0";
    QTest::newRow("last pointer cell") << 5 << "DeviceIDPtrHPtr_1_2";
    QTest::newRow("gyro deadband") << 10 << "GyroDeadbandHPtr_1_1";
    QTest::newRow("gyro sensitivity") << 15 << "GyroSensiHPtr_0_0";
    QTest::newRow("last matrix cell") << 41 << "ACCSensiHPtr_2_2";
    QTest::newRow("key pointer") << 42 << "KeyPtr_0";
    QTest::newRow("identity pointer") << 71 << "IdentityPtr_11";
    QTest::newRow("device id") << 77 << "DeviceID_5";
    QTest::newRow("calibration") << 89 << "CalFree_11";
    QTest::newRow("checksum") << 91 << "ChecksumHi";
    QTest::newRow("gap after checksum") << 92 << "";
    QTest::newRow("application type") << 106 << "applicationType";
    QTest::newRow("before setup") << 999 << "";
    QTest::newRow("sensor swap") << 1000 << "SensorSwap";
    QTest::newRow("swash reverse") << 1113 << "SwashReverse_3";
    QTest::newRow("channel map") << 2025 << "RXChannelMap_15";
    QTest::newRow("amp gain") << 5010 << "TelemetryAmpGain";
    QTest::newRow("tail gain") << 10100 << "TailGain";
    QTest::newRow("after asymmetry") << 10121 << "";
    QTest::newRow("bank 2") << 11100 << "TailGain_Fm2";
    QTest::newRow("bank 3") << 12120 << "TailAsymmetry_Fm3";
    QTest::newRow("throttle stick bank 3") << 12850 << "ThrottleStick_Fm3";
    QTest::newRow("beyond the banks") << 13000 << "";
}

void TestTarvoCatalogue::names()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QCOMPARE(eepParameterName(quint16(id)), name);
}

void TestTarvoCatalogue::setupRangeHoldsItsIds()
{
    int named = 0;
    for (int id = 1000; id <= 5010; ++id)
        named += eepParameterName(quint16(id)).isEmpty() ? 0 : 1;
    QCOMPARE(named, 82);
}

void TestTarvoCatalogue::everyBankHasTheSameOffsets()
{
    int offsets = 0;
    for (int offset = 0; offset < 1000; ++offset) {
        const QString name = eepParameterName(quint16(10000 + offset));
        QCOMPARE(eepParameterName(quint16(11000 + offset)).isEmpty(), name.isEmpty());
        if (name.isEmpty())
            continue;
        ++offsets;
        QCOMPARE(eepParameterName(quint16(11000 + offset)), name + QStringLiteral("_Fm2"));
        QCOMPARE(eepParameterName(quint16(12000 + offset)), name + QStringLiteral("_Fm3"));
    }
    QCOMPARE(offsets, 38);
}

void TestTarvoCatalogue::idsFollowNames()
{
    for (int id = 0; id < 13000; ++id) {
        const QString name = eepParameterName(quint16(id));
        if (!name.isEmpty())
            QCOMPARE(eepParameterId(name), id);
    }
    QCOMPARE(eepParameterId(QStringLiteral("NoSuchParameter")), -1);
    QCOMPARE(eepParameterId(QString()), -1);
}

void TestTarvoCatalogue::connectIds()
{
    const QList<quint16> ids = TarvoCatalogue::connectIds();
    QCOMPARE(ids.size(), 180);
    QCOMPARE(ids.first(), quint16(1000));
    QCOMPARE(ids.at(65), quint16(5010));
    QCOMPARE(ids.at(66), quint16(10000));
    QCOMPARE(ids.last(), quint16(12413));
    QCOMPARE(QSet<quint16>(ids.begin(), ids.end()).size(), 180);
}

void TestTarvoCatalogue::everyIdIsNamedOnce()
{
    const QList<quint16> ids = TarvoCatalogue::ids();
    QCOMPARE(QSet<quint16>(ids.begin(), ids.end()).size(), ids.size());
    // The connect ids first, in their order, then the further preset ids.
    QCOMPARE(ids.mid(0, 180), TarvoCatalogue::connectIds());
    QCOMPARE(ids.size(), 188);
    for (quint16 id : ids) {
        QVERIFY2(!eepParameterName(id).isEmpty(), qPrintable(QString::number(id)));
        QVERIFY(TarvoCatalogue::contains(id));
    }
    QVERIFY(!TarvoCatalogue::contains(999));
    QVERIFY(!TarvoCatalogue::contains(10121));
}

void TestTarvoCatalogue::presetIdsHoldEveryBuiltInPreset()
{
    const QList<quint16> presetIds = TarvoCatalogue::presetIds();
    QCOMPARE(presetIds.size(), 72);
    for (quint16 id : presetIds) {
        QVERIFY(TarvoCatalogue::presetMaySet(id));
        QVERIFY(TarvoCatalogue::contains(id));
    }
    // The presets the build made from their sources set nothing else.
    QSet<quint16> set;
    const QStringList presets = TarvoFblv50BackupRestoreView::builtInPresets();
    QCOMPARE(presets.size(), 6);
    for (const QString &path : presets) {
        TQDataPreset preset;
        QVERIFY2(preset.reloadPresetFromFile(path), qPrintable(path));
        const QList<quint16> ids = preset.getDataMap()->keys();
        set.unite(QSet<quint16>(ids.begin(), ids.end()));
    }
    QCOMPARE(set, QSet<quint16>(presetIds.begin(), presetIds.end()));
}

// The simulated controller answers only the catalogue's ids, so the page
// tests catch a page asking for another; the ids the pages name are
// checked here as well.
void TestTarvoCatalogue::pagesAskOnlyForCatalogueIds()
{
    QList<quint16> ids = TarvoFblv50DebugView::shownIds();
    using Governor = TarvoGovernorPage;
    ids << Governor::BankSwitchId << Governor::GovTypeId << Governor::DividerId
        << Governor::GearRatioId << Governor::ThrottleLowId << Governor::ThrottleHighId
        << Governor::RampupSlowId << Governor::RampupFastId << Governor::BailoutId
        << Governor::GainId << Governor::ResponseId;
    for (int bank = 0; bank < TarvoCatalogue::BankCount; ++bank)
        ids << quint16(Governor::FeedForwardThrustId + bank * Governor::BankStride)
            << quint16(Governor::FeedForwardCyclicId + bank * Governor::BankStride);
    for (quint16 id : qAsConst(ids))
        QVERIFY2(TarvoCatalogue::contains(id), qPrintable(QString::number(id)));
}

void TestTarvoCatalogue::restoredRange_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("preset");
    QTest::newRow("device cell") << 106 << false << false;
    QTest::newRow("first setup id") << 1000 << true << true;
    QTest::newRow("last of bank 1") << 10999 << true << true;
    QTest::newRow("bank 2") << 11000 << true << false;
    QTest::newRow("last of bank 3") << 12850 << true << false;
    QTest::newRow("beyond bank 3") << 12851 << false << false;
}

void TestTarvoCatalogue::restoredRange()
{
    QFETCH(int, id);
    QTEST(TarvoCatalogue::isRestored(id), "restored");
    QTEST(TarvoCatalogue::presetMaySet(id), "preset");
}

// What a value may hold, as the controller means it: the directions and
// the servo ratios as the wizards' Parts give them (1 or -1; tenths of a
// percent, 1000 = 100 %), the governor's slow ramp as its page shows it,
// the rescue pitch in tenths of a degree, the attitude page's choices.
void TestTarvoCatalogue::valueLimits_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("allowed");
    for (int id : {1002, 1110, 1111, 1112, 1113, 1310, 1311, 1312, 1313}) {
        const QByteArray name = QByteArray::number(id);
        QTest::newRow(name + " normal") << id << 1 << true;
        QTest::newRow(name + " inverted") << id << -1 << true;
        QTest::newRow(name + " 0") << id << 0 << false;
        QTest::newRow(name + " 2") << id << 2 << false;
    }
    for (int id : {1180, 1181, 1182, 1183}) {
        const QByteArray name = QByteArray::number(id);
        QTest::newRow(name + " 100 %") << id << 1000 << true;
        QTest::newRow(name + " not in use") << id << 0 << true;
        QTest::newRow(name + " a tenth") << id << 100 << false;
        QTest::newRow(name + " above 100 %") << id << 1001 << false;
    }
    QTest::newRow("softstart off") << 3020 << 0 << true;
    QTest::newRow("softstart as the page writes it") << 3020 << 200 << true;
    QTest::newRow("slow ramp below the page's 50") << 3020 << 20 << false;
    QTest::newRow("hover pitch 3 degrees") << 10410 << 30 << true;
    QTest::newRow("hover pitch 0.3 degrees") << 10410 << 3 << false;
    QTest::newRow("hover pitch of bank 3") << 12410 << 500 << false;
    QTest::newRow("attitude mode 3D with pitch") << 10401 << 5 << true;
    QTest::newRow("attitude mode beyond the six") << 11401 << 6 << false;
    QTest::newRow("every attitude option") << 12402 << 0xE4 << true;
    QTest::newRow("an attitude bit no box carries") << 10402 << 0x01 << false;
    QTest::newRow("negative options") << 10402 << -4 << false;
    QTest::newRow("swashplate rate at the dial's top") << 1100 << 333 << true;
    QTest::newRow("swashplate rate above it") << 1100 << 334 << false;
    QTest::newRow("no parameter") << 999 << 0 << false;
    QTest::newRow("no bank parameter") << 10121 << 0 << false;
}

void TestTarvoCatalogue::valueLimits()
{
    QFETCH(int, id);
    QFETCH(int, value);
    QTEST(TarvoCatalogue::valueLimit(quint16(id)).allows(value), "allowed");
}

// Every id a built-in preset may set has its limit, in every bank.
void TestTarvoCatalogue::everyPresetIdHasALimit()
{
    using Limit = TarvoCatalogue::ValueLimit;
    for (quint16 id : TarvoCatalogue::presetIds()) {
        QList<quint16> banked{id};
        if (id >= TarvoCatalogue::BankBase)
            banked << quint16(id + TarvoCatalogue::BankStride)
                   << quint16(id + 2 * TarvoCatalogue::BankStride);
        for (quint16 each : qAsConst(banked))
            QVERIFY2(TarvoCatalogue::valueLimit(each).kind != Limit::Unknown,
                     qPrintable(QString::number(each)));
    }
    QCOMPARE(TarvoCatalogue::valueLimit(999).kind, Limit::Unknown);
    QCOMPARE(TarvoCatalogue::valueLimit(13000).kind, Limit::Unknown);
}

// The catalogue's choices and option sets are the parameter pages': every
// button of a group a page binds carries a value the limit allows, and an
// option set's limit holds exactly the bits of the pages' boxes.
void TestTarvoCatalogue::limitsHoldWhatThePagesShow()
{
    using Form = VelkorParameterForm;
    struct Bound
    {
        QWidget *page;
        QString widget;
        quint16 id;
        Form::GroupKind kind;
        int bit;
    };
    // Every group a form binds, in each bank where it stands per bank.
    QList<Bound> bounds;
    const std::function<void(QWidget *, const Form &, const Form &)> collect =
        [&](QWidget *page, const Form &top, const Form &form) {
            for (const Form *part : form.parts)
                collect(page, top, *part);
            for (const Form::Group &group : form.groups) {
                const QString pattern = QLatin1String(group.widget);
                if (!pattern.contains(QLatin1String("%1"))) {
                    bounds.append({page, pattern, group.id, group.kind, group.bit});
                    continue;
                }
                for (int bank = top.firstBank; bank <= top.lastBank; ++bank)
                    bounds.append({page, pattern.arg(bank),
                                   quint16(group.id + (bank - 1) * top.bankStride), group.kind,
                                   group.bit});
            }
        };
    TarvoFblv50ParameterView v51(nullptr);
    TarvoFblv52ParameterView v52(nullptr);
    const Form &v51Form = TarvoCatalogue::parameterForm(TarvoCatalogue::ParameterPage::V51);
    const Form &v52Form = TarvoCatalogue::parameterForm(TarvoCatalogue::ParameterPage::V52);
    collect(&v51, v51Form, v51Form);
    collect(&v52, v52Form, v52Form);
    // Rotor rotation, the bank switch, and mode and options in three banks,
    // on both pages.
    QCOMPARE(bounds.size(), 16);
    // The forms are built when the pages are first shown.
    v51.show();
    v52.show();
    // The bits of each option set's boxes, on both pages together.
    QMap<quint16, int> options;
    for (const Bound &bound : qAsConst(bounds)) {
        const TarvoCatalogue::ValueLimit limit = TarvoCatalogue::valueLimit(bound.id);
        const QString where = bound.widget + QStringLiteral(" (%1)").arg(bound.id);
        if (bound.kind == Form::Flag) {
            QVERIFY2(bound.page->findChild<QAbstractButton *>(bound.widget), qPrintable(where));
            QVERIFY2(limit.allows(bound.bit), qPrintable(where));
            continue;
        }
        auto *group = bound.page->findChild<QButtonGroup *>(bound.widget);
        QVERIFY2(group && !group->buttons().isEmpty(), qPrintable(where));
        int carried = 0;
        for (QAbstractButton *button : group->buttons()) {
            const int value = button->property("value").toInt();
            carried |= value;
            QVERIFY2(limit.allows(value),
                     qPrintable(where + QLatin1Char(' ') + button->objectName()));
        }
        if (bound.kind == Form::Flags)
            options[bound.id] |= carried;
    }
    // The 5.1 page has no deactivate box, the later page has all four.
    QCOMPARE(options.size(), 3);
    for (auto it = options.constBegin(); it != options.constEnd(); ++it)
        QCOMPARE(it.value(), TarvoCatalogue::valueLimit(it.key()).mask);
}

VELKOR_TEST_MAIN(TestTarvoCatalogue)
#include "tst_tarvocatalogue.moc"
