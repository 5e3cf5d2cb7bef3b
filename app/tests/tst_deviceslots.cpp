// Each firmware line's device class names addViews(bool) and addDemoDevice()
// as slots of its own, after everything its base lists. The classes build
// from rows now, and a shell that only inherits the two would still work,
// so nothing but the class's own meta-object shows that they went missing.
//
// The same holds for the wizards that run on the shared wizard engine: a
// slot the engine serves anyway (a preset report, a button checked by
// value) works whether or not the page names it, so only the page's
// meta-object shows that its numbered slot list, typed in below, is whole.
//
// And the plugins of the families on the Tarvo protocol share their glue
// through the framework and the Tarvo probe, never through a base of their
// own: each stands straight on VelkorPlugin, then TQDataValidator, and
// lists its slots in their order.

#include <Brenic/brenicplugin.h>
#include <Brenic/brenicv50app.h>
#include <Fennic/fennicapp.h>
#include <Fennic/fennicplugin.h>
#include <Fennic/fennicwizard.h>
#include <Tarvo/tarvofblv52app.h>
#include <Tarvo/tarvofblv53app.h>
#include <Tarvo/tarvofblv57app.h>
#include <Tarvo/tarvoplugin.h>
#include <Tarvo/tarvowizardengine.h>
#include <ZR5410TQ/zr5410fblapp.h>
#include <ZR5410TQ/zr5410plugin.h>

#include <QMetaMethod>
#include <QtTest>
#include <velkortest.h>

// Lets a test column and QFETCH carry the meta-object pointer, which they store by its registered
// type.
Q_DECLARE_METATYPE(const QMetaObject *)

class TestDeviceSlots : public QObject
{
    Q_OBJECT
private slots:
    // Each _data slot supplies the rows for the slot of the same name. The rows hold addresses of
    // static meta-objects, so these tests need no app, wizard or plugin object; only pluginBases
    // creates plugins.
    void ownSlots_data();
    void ownSlots();
    void wizardSlots_data();
    void wizardSlots();
    void pluginSlots_data();
    void pluginSlots();
    void pluginBases();
};

void TestDeviceSlots::ownSlots_data()
{
    QTest::addColumn<const QMetaObject *>("meta");
    QTest::addColumn<QStringList>("own");
    // The order counts: slots are compared in the order in which the class declares them, so
    // addViews has to be declared before addDemoDevice.
    const QStringList both{QStringLiteral("addViews(bool)"), QStringLiteral("addDemoDevice()")};
    QTest::newRow("TarvoFblv52App") << &TarvoFblv52App::staticMetaObject << both;
    QTest::newRow("TarvoFblv53App") << &TarvoFblv53App::staticMetaObject << both;
    QTest::newRow("TarvoFblv57App") << &TarvoFblv57App::staticMetaObject << both;
    QTest::newRow("Brenicv54App") << &Brenicv54App::staticMetaObject << both;
    QTest::newRow("Brenicv56App") << &Brenicv56App::staticMetaObject << both;
    QTest::newRow("Brenicv57App") << &Brenicv57App::staticMetaObject << both;
    QTest::newRow("Fennicv50App") << &Fennicv50App::staticMetaObject << both;
    QTest::newRow("FennicV58App") << &FennicV58App::staticMetaObject << both;
    QTest::newRow("CoraxT7v50App") << &CoraxT7v50App::staticMetaObject << both;
    QTest::newRow("ZR5410FblV50App") << &ZR5410FblV50App::staticMetaObject << both;
}

void TestDeviceSlots::ownSlots()
{
    QFETCH(const QMetaObject *, meta);
    QFETCH(QStringList, own);
    QStringList listed;
    // methodOffset() is the index of the first method the class declares itself, while
    // methodCount() includes the inherited ones. With 40 inherited methods and the two slots, the
    // loop visits 40 and 41. If the class only inherited them, the loop would not run and the
    // empty list would fail below.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // The loop also meets signals and invokable methods. A signal counts as public, so adding
        // one to such a class fails here, as does moving one of the slots out of the protected
        // section.
        QCOMPARE(method.access(), QMetaMethod::Protected);
        listed << QString::fromLatin1(method.methodSignature());
    }
    QCOMPARE(listed, own);
}

// Signatures must be typed as Qt normalizes them: no blank after a comma, a const reference as the
// plain type, unsigned short as ushort. A different spelling fails even if the slot is there.
void TestDeviceSlots::wizardSlots_data()
{
    QTest::addColumn<const QMetaObject *>("meta");
    QTest::addColumn<QStringList>("listed");
    // The page's own and its shared page class's, in declaration order
    // from slot 0; the engine's come before them.
    const QStringList overrides{QStringLiteral("init()"),
                                QStringLiteral("updateMenuStatus(QByteArray)"),
                                QStringLiteral("resizeEvent(QResizeEvent*)"),
                                QStringLiteral("update(QVariant)"),
                                QStringLiteral("valueChanged(ushort,int)"),
                                QStringLiteral("definitionChanged(ushort,int,int,int)"),
                                QStringLiteral("nextStep()"),
                                QStringLiteral("previousStep()"),
                                QStringLiteral("updatePreset(QPair<int,int>,int)"),
                                QStringLiteral("on_stackedWidget_currentChanged(int)")};
    // Ten shared entries and forty more make fifty, the same for both wizards below. The (int) and
    // (int,bool) forms are separate slots with separate places in the list, so dropping or moving
    // one shifts the numbers of all that follow.
    const QStringList fennic = overrides + QStringList{
        QStringLiteral("on_pb_setupA_plus_clicked()"),
        QStringLiteral("on_pb_setupA_minus_clicked()"),
        QStringLiteral("on_ab_setupB_valueChanged(int)"),
        QStringLiteral("on_btnGrpSetupTarvoOverviewB_buttonClicked(QAbstractButton*)"),
        QStringLiteral("on_ab_setupC_valueChanged(int)"),
        QStringLiteral("on_btnGrpSetupTarvoOverviewC_buttonClicked(QAbstractButton*)"),
        QStringLiteral("on_ab_setupD_valueChanged(int)"),
        QStringLiteral("on_btnGrpSetupTarvoOverviewD_buttonClicked(QAbstractButton*)"),
        QStringLiteral("on_ab_setupEF_servo_left_valueChanged(int)"),
        QStringLiteral("on_ab_setupEF_servo_right_valueChanged(int)"),
        QStringLiteral("on_ab_setupEF_servo_left_valueChanged(int,bool)"),
        QStringLiteral("on_ab_setupEF_servo_right_valueChanged(int,bool)"),
        QStringLiteral("on_btnGrpSetupTarvoOverviewEF_buttonClicked(QAbstractButton*)"),
        QStringLiteral("on_ab_setupEF_servo_center_valueChanged(int)"),
        QStringLiteral("on_ab_setupEF_servo_center_valueChanged(int,bool)"),
        QStringLiteral("on_ab_setupG_valueChanged(int)"),
        QStringLiteral("on_btnGrpSetupTarvoOverviewG_buttonClicked(QAbstractButton*)"),
        QStringLiteral("on_ab_setupH_ch1_valueChanged(int)"),
        QStringLiteral("on_ab_setupH_ch2_valueChanged(int)"),
        QStringLiteral("on_ab_setupH_ch3_valueChanged(int)"),
        QStringLiteral("on_ab_setupH_ch1_valueChanged(int,bool)"),
        QStringLiteral("on_ab_setupH_ch2_valueChanged(int,bool)"),
        QStringLiteral("on_ab_setupH_ch3_valueChanged(int,bool)"),
        QStringLiteral("on_btnGrpSetupTarvoOverviewI_ch1_buttonClicked(QAbstractButton*)"),
        QStringLiteral("on_btnGrpSetupTarvoOverviewI_ch2_buttonClicked(QAbstractButton*)"),
        QStringLiteral("on_btnGrpSetupTarvoOverviewI_ch3_buttonClicked(QAbstractButton*)"),
        QStringLiteral("on_ab_setupJ_valueChanged(int)"),
        QStringLiteral("on_ab_setupJ_valueChanged(int,bool)"),
        QStringLiteral("on_btnGrpSetupTarvoOverviewJ_buttonClicked(QAbstractButton*)"),
        QStringLiteral("on_ab_setupK_pitch_negativ_valueChanged(int)"),
        QStringLiteral("on_ab_setupK_pitch_positiv_valueChanged(int)"),
        QStringLiteral("on_ab_setupK_pitch_negativ_valueChanged(int,bool)"),
        QStringLiteral("on_ab_setupK_pitch_positiv_valueChanged(int,bool)"),
        QStringLiteral("on_btnGrpSetupTarvoOverviewK_buttonClicked(QAbstractButton*)"),
        QStringLiteral("on_ab_setupL_valueChanged(int)"),
        QStringLiteral("on_ab_setupL_valueChanged(int,bool)"),
        QStringLiteral("on_btnGrpSetupTarvoOverviewM_aileron_buttonClicked(QAbstractButton*)"),
        QStringLiteral("on_btnGrpSetupTarvoOverviewM_elevator_buttonClicked(QAbstractButton*)"),
        QStringLiteral("checkButtonPresetUsed(QButtonGroup*const,int)"),
        QStringLiteral("on_btnExitWizard_clicked()")};
    QTest::newRow("Fennicv50Wizard") << &Fennicv50Wizard::staticMetaObject << fennic;
    QTest::newRow("FennicV58Wizard") << &FennicV58Wizard::staticMetaObject << fennic;
    // Ten shared entries and seventeen more make twenty-seven. The EF slots stand in another order
    // than in the list above, with center ahead of the (int,bool) forms, so this list cannot be
    // made by leaving entries out of the other.
    QTest::newRow("CoraxT7v50Wizard")
        << &CoraxT7v50Wizard::staticMetaObject
        << overrides + QStringList{
               QStringLiteral("on_ab_setupEF_servo_left_valueChanged(int)"),
               QStringLiteral("on_ab_setupEF_servo_right_valueChanged(int)"),
               QStringLiteral("on_ab_setupEF_servo_center_valueChanged(int)"),
               QStringLiteral("on_ab_setupEF_servo_left_valueChanged(int,bool)"),
               QStringLiteral("on_ab_setupEF_servo_right_valueChanged(int,bool)"),
               QStringLiteral("on_ab_setupEF_servo_center_valueChanged(int,bool)"),
               QStringLiteral("on_ab_setupH_ch1_valueChanged(int)"),
               QStringLiteral("on_ab_setupH_ch2_valueChanged(int)"),
               QStringLiteral("on_ab_setupH_ch3_valueChanged(int)"),
               QStringLiteral("on_ab_setupH_ch1_valueChanged(int,bool)"),
               QStringLiteral("on_ab_setupH_ch2_valueChanged(int,bool)"),
               QStringLiteral("on_ab_setupH_ch3_valueChanged(int,bool)"),
               QStringLiteral("on_ab_setupK_pitch_negativ_valueChanged(int)"),
               QStringLiteral("on_ab_setupK_pitch_positiv_valueChanged(int)"),
               QStringLiteral("on_ab_setupK_pitch_negativ_valueChanged(int,bool)"),
               QStringLiteral("on_ab_setupK_pitch_positiv_valueChanged(int,bool)"),
               QStringLiteral("on_btnExitWizard_clicked()")};
}

void TestDeviceSlots::wizardSlots()
{
    QFETCH(const QMetaObject *, meta);
    QFETCH(QStringList, listed);
    QStringList found;
    // Starts behind the engine's last method, not at the page's own methodOffset(), so that slots
    // of a page class between the two are included. If the engine had 70 methods, the
    // CoraxT7v50Wizard entries would be 70 to 96.
    for (int i = TarvoWizardEngine::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // Beyond the engine only slots may follow. A signal or invokable method would take a
        // number in the same sequence and shift the slots after it.
        QCOMPARE(method.methodType(), QMetaMethod::Slot);
        found << QString::fromLatin1(method.methodSignature());
    }
    QCOMPARE(found, listed);
}

// There is no column for the expected slots, because all four plugins have to match one and the
// same list.
void TestDeviceSlots::pluginSlots_data()
{
    QTest::addColumn<const QMetaObject *>("meta");
    QTest::newRow("TarvoPlugin") << &TarvoPlugin::staticMetaObject;
    QTest::newRow("BrenicPlugin") << &BrenicPlugin::staticMetaObject;
    QTest::newRow("FennicPlugin") << &FennicPlugin::staticMetaObject;
    QTest::newRow("ZR5410Plugin") << &ZR5410Plugin::staticMetaObject;
}

void TestDeviceSlots::pluginSlots()
{
    QFETCH(const QMetaObject *, meta);
    // The meta-object knows only the first base, the one that leads to QObject. Comparing it with
    // VelkorPlugin rules out a shared plugin class in between.
    QCOMPARE(meta->superClass(), &VelkorPlugin::staticMetaObject);
    // The framework's slots, which the probing runs on, then the plugin's
    // own discovery; the validator's operation is no slot.
    const QStringList listed{QStringLiteral("discoverDevices(bool)"),
                             QStringLiteral("discoverDevices()"),
                             QStringLiteral("transmissionComplete(QByteArray,const TQSerialCueEntry*)"),
                             QStringLiteral("transmissionFailure(const TQSerialCueEntry*,QString)"),
                             QStringLiteral("discoverDevices(bool)")};
    QStringList found;
    // Starts behind QObject's methods, so the framework's slots are checked together with the
    // plugin's own. discoverDevices(bool) therefore appears twice: once from the framework and
    // once, at the end, from the plugin's own declaration.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // Signals and invokable methods are passed over here, not refused; the count at the end
        // covers those the plugin itself might add.
        if (method.methodType() != QMetaMethod::Slot)
            continue;
        // Every slot from the framework down to the plugin has to be public, unlike the protected
        // slots of the app classes above.
        QCOMPARE(method.access(), QMetaMethod::Public);
        found << QString::fromLatin1(method.methodSignature());
    }
    QCOMPARE(found, listed);
    // The plugin's own part of its meta-object is its discovery alone.
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 1);
}

namespace {

// Whether Plugin's bases stand as VelkorPlugin first, TQDataValidator second.
template <class Plugin>
bool basesInOrder()
{
    // A plugin that loses one of the two bases stops the build here, before any address is
    // compared.
    static_assert(std::is_base_of_v<VelkorPlugin, Plugin>);
    static_assert(std::is_base_of_v<TQDataValidator, Plugin>);
    // The places of the bases are read from a real object, so each plugin must be constructible
    // without arguments and with nothing else set up.
    Plugin plugin;
    // static_cast moves the pointer to the base's part of the object, and the char pointers make
    // the plain addresses comparable. With the plugin at 1000, VelkorPlugin at 1000 and
    // TQDataValidator at 1016 the answer is true; with the bases swapped, VelkorPlugin would no
    // longer stand at 1000 and the answer would be false.
    const auto *whole = reinterpret_cast<const char *>(&plugin);
    const auto *first = reinterpret_cast<const char *>(static_cast<VelkorPlugin *>(&plugin));
    const auto *second = reinterpret_cast<const char *>(static_cast<TQDataValidator *>(&plugin));
    return first == whole && second > first;
}

} // namespace

// The second base leaves no trace in the meta-object, so its place can only be seen in the
// object's layout. One check for each plugin makes the failing line name the culprit.
void TestDeviceSlots::pluginBases()
{
    QVERIFY(basesInOrder<TarvoPlugin>());
    QVERIFY(basesInOrder<BrenicPlugin>());
    QVERIFY(basesInOrder<FennicPlugin>());
    QVERIFY(basesInOrder<ZR5410Plugin>());
}

VELKOR_TEST_CORE_MAIN(TestDeviceSlots)
#include "tst_deviceslots.moc"
