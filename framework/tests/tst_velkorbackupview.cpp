#include <Velkor/velkorbackupview.h>
#include <Velkor/velkorprotocol.h>
#include <Velkor/velkorviewmodel.h>
#include <Velkor/virtualeep.h>

#include <TQCom/tqcomport.h>
#include <TQCom/tqserialcueentry.h>
#include <TQCore/tqdatapreset.h>
#include <TQWidgets/restorepointwidget_v2.h>

#include <testbench.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include <filesizelimit.h>
#include <velkortest.h>

namespace {

// The page with its message boxes answered by the test.
class BackupPage : public VelkorBackupView
{
public:
    using VelkorBackupView::VelkorBackupView;

    struct Message
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };
    QList<Message> messages;
    QMessageBox::StandardButton answer = QMessageBox::Yes;

protected:
    QMessageBox::StandardButton showMessage(QMessageBox::Icon icon, const QString &title,
                                            const QString &text,
                                            QMessageBox::StandardButtons buttons) override
    {
        messages.append({icon, title, text});
        return buttons.testFlag(answer) ? answer : QMessageBox::Ok;
    }
};

TQDataPreset *preset(const QString &name, const QMap<quint16, qint32> &values,
                     const QString &description = QString())
{
    auto *p = new TQDataPreset;
    p->setName(name);
    p->setDescrition(description);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        p->addData(it.key(), it.value());
    return p;
}

using Values = QMap<quint16, qint32>;

QList<int> ints(const QSignalSpy &spy)
{
    return firstArguments<int>(spy);
}

} // namespace

class TestVelkorBackupView : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestBench> bench;
    // A write of the device's own to an id no page uses, answered, is the
    // barrier: the port serves in order, so what the line holds then is
    // everything sent before it, the barrier's write last.
    bool passBarrier()
    {
        constexpr quint16 BarrierId = 77;
        device->define(BarrierId, 0, 100, 0);
        QSignalSpy values(device, &TestDevice::valueChanged);
        device->setValue(BarrierId, 9);
        return values.wait(5000);
    }
    bool onlyTheBarrierSent() const
    {
        const QList<SYSPacket> sent = line->requests();
        return sent.size() == 1 && sent.first().payload() == TestDeviceProtocol::writePayload(77, 9);
    }

    SimulatedDevice *line = nullptr;
    TestDevice *device = nullptr;
    BackupPage *page = nullptr;

    // The simulated firmware leaves writes of these ids unanswered.
    void setSilent(const QSet<quint16> &ids) { bench->answerWrites(ids); }

    QPushButton *button(const char *name) const { return page->findChild<QPushButton *>(QLatin1String(name)); }
    QLabel *label(const char *name) const { return page->findChild<QLabel *>(QLatin1String(name)); }

    // The panel's file work (the page's saves and deletions run on its
    // thread) and the reads after it are done.
    bool panelSettled() const
    {
        auto *panel = page->findChild<RestorePointWidgetV2 *>(QStringLiteral("rpWdgt_1"));
        return QTest::qWaitFor([panel] { return !panel->isReloading(); }, 10000);
    }

    int writeRequests() const
    {
        int count = 0;
        for (const SYSPacket &request : line->requests())
            count += request.command() == TestDeviceProtocol::CommandWriteValue;
        return count;
    }

private slots:
    void initTestCase()
    {
        TQSerialCueEntry::default_retries = 2;
        TQSerialCueEntry::default_timeout = 150;
    }

    void init()
    {
        bench = std::make_unique<TestBench>();
        QVERIFY(bench->isOpen());
        line = bench->line.get();
        device = bench->plugin->createDevice(bench->port.get());
        QVERIFY(device);
        device->setProperty("serial", QStringLiteral("00112233445566778899AABB"));
        device->setProperty("firmwareVersion", QStringLiteral("5.8.1"));
        device->setProperty("deviceName", QStringLiteral("Goblin"));
        for (quint16 id = 1; id <= 60; ++id)
            device->define(id, 0, 1000, 0);
        device->define(200, -100, 100, 0);
        page = new BackupPage(device);
        device->appendView(page);
        QObject::connect(device, &TestDevice::valueChanged, page, &VelkorBackupView::valueChanged);
        QObject::connect(device, &VelkorDevice::storagePathChanged, page,
                         &VelkorBackupView::changeStoragePath);
    }

    void cleanup()
    {
        delete device; // and its page
        device = nullptr;
        page = nullptr;
        bench.reset();
    }

    void startsOnThePresets()
    {
        QCOMPARE(page->windowTitle(), QStringLiteral("VelkorBackupView"));
        QCOMPARE(page->presetsTitle(), QStringLiteral("Heli specific presets"));
        QCOMPARE(page->backupTitle(), QStringLiteral("Backup / Restore settings"));
        QCOMPARE(page->resetTitle(), QStringLiteral("Factory reset"));
        QVERIFY(label("lbl_reallyReset")->isHidden());
        QCOMPARE(button("pb_resetDevice")->text(), QStringLiteral("Reset"));
        QVERIFY(page->menuLayers);
        QCOMPARE(page->menuLayers->QObject::parent(), page);
        QCOMPARE(page->findChild<QStackedWidget *>(QStringLiteral("stkWdgt_backupRestore"))->currentIndex(), 0);
    }

    void stackTakesTheShownPagesWidth()
    {
        // A long text on the restore-point page (a translation, say) widens
        // that page only: the preset and reset pages keep their own width,
        // so their wrapped texts stay inside the window.
        auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("stkWdgt_backupRestore"));
        QPushButton *import = button("pb_importRestorePoint");
        QVERIFY(import);
        import->setText(QString(QLatin1Char('W')).repeated(200));
        const int wide = import->sizeHint().width();
        for (int step : {0, 2}) {
            page->update(step);
            QVERIFY2(stack->minimumSizeHint().width() < wide, qPrintable(QString::number(step)));
            QVERIFY2(stack->sizeHint().width() < wide, qPrintable(QString::number(step)));
        }
        page->update(1);
        QVERIFY(stack->minimumSizeHint().width() >= wide);
        // The reset button grows with a longer text beyond its 120 pixels.
        page->update(2);
        button("pb_resetDevice")->setText(QString(QLatin1Char('W')).repeated(40));
        QVERIFY(button("pb_resetDevice")->sizeHint().width() > 120);
        QVERIFY(button("pb_resetDevice")->maximumWidth() > 120);
    }

    void steps()
    {
        QSignalSpy previous(page, &VelkorView::previousButtonVisible);
        QSignalSpy next(page, &VelkorView::nextButtonVisible);
        QSignalSpy layer(page, &VelkorView::menuLayerUpdated);
        auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("stkWdgt_backupRestore"));
        page->update(1);
        QCOMPARE(stack->currentIndex(), 1);
        QCOMPARE(previous.takeLast().at(0).toBool(), true);
        QCOMPARE(next.takeLast().at(0).toBool(), true);
        page->nextStep();
        page->previousStep();
        QCOMPARE(ints(layer), QList<int>({2, 0}));
        page->update(2);
        QCOMPARE(next.takeLast().at(0).toBool(), false);
        layer.clear();
        page->nextStep();
        QCOMPARE(layer.count(), 0);
        page->update(3);
        QCOMPARE(stack->currentIndex(), 2);
        QCOMPARE(next.count(), 0);
    }

    void presetSelectionUsesTheFirstOfEqualNames()
    {
        page->addPreset(preset(QStringLiteral("Goblin 700"), {{1, 1}}, QStringLiteral("first")));
        page->addPreset(preset(QStringLiteral("Goblin 700"), {{2, 2}}, QStringLiteral("second")));
        page->addPreset(preset(QStringLiteral("Logo 600"), {{3, 3}}, QStringLiteral("third")));
        auto *combo = page->findChild<QComboBox *>(QStringLiteral("cb_heliPresets"));
        QCOMPARE(combo->count(), 3);
        combo->setCurrentIndex(2);
        QCOMPARE(label("txt_heliPreset")->text(), QStringLiteral("third"));
        combo->setCurrentIndex(1);
        QCOMPARE(label("txt_heliPreset")->text(), QStringLiteral("first"));

        QSignalSpy loading(page, &VelkorBackupView::showLoadingScreen);
        button("pb_loadPreset")->click();
        QCOMPARE(ints(loading), QList<int>({1}));
        QTRY_VERIFY(!page->isWriting());
        QCOMPARE(line->requests().first().payload(), TestDeviceProtocol::writePayload(1, 1));
    }

    void presetWrittenAndConfirmed()
    {
        QMap<quint16, qint32> values;
        for (quint16 id = 1; id <= 58; ++id)
            values.insert(id, id * 3);
        page->addPreset(preset(QStringLiteral("Goblin 700"), values));
        QSignalSpy loading(page, &VelkorBackupView::showLoadingScreen);
        QSignalSpy confirmed(page, &VelkorBackupView::loadingValueChanged);
        QSignalSpy overview(page, &VelkorView::backToOverview);
        button("pb_loadPreset")->click();
        QCOMPARE(ints(loading), QList<int>({58}));
        QCOMPARE(overview.count(), 1);
        QVERIFY(!button("pb_loadPreset")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(button("pb_loadPreset")->isEnabled(), 20000);
        QCOMPARE(confirmed.count(), 59);
        QCOMPARE(confirmed.at(56).at(0).toInt(), 57);
        QCOMPARE(confirmed.at(57).at(0).toInt(), 58);
        QCOMPARE(confirmed.at(58).at(0).toInt(), 58);
        QVERIFY(!page->isWriting());
        QVERIFY(page->messages.isEmpty());
        QCOMPARE(device->parameterImage()->entry(58).value(false), 174);
    }

    void onlyIdsOfTheMapCount()
    {
        setSilent({1, 2});
        page->addPreset(preset(QStringLiteral("p"), {{1, 1}, {2, 2}}));
        QSignalSpy confirmed(page, &VelkorBackupView::loadingValueChanged);
        button("pb_loadPreset")->click();
        page->valueChanged(30, 1);
        page->valueChanged(30, 1);
        page->valueChanged(VelkorProtocol::ResetAckId, VelkorProtocol::ResetAckValue);
        QCOMPARE(confirmed.count(), 0);
        page->valueChanged(1, 1);
        page->valueChanged(1, 1); // a repeated report is one confirmation
        QCOMPARE(ints(confirmed), QList<int>({1}));
        QVERIFY(page->isWriting());
        page->valueChanged(2, 2);
        QVERIFY(!page->isWriting());
    }

    void valuesCheckedAgainstTheImage()
    {
        page->addPreset(preset(QStringLiteral("p"),
                               {{1, 5}, {2, 1001}, {200, -101}, {200 + 1, 5}, {999, 1}}));
        QSignalSpy loading(page, &VelkorBackupView::showLoadingScreen);
        button("pb_loadPreset")->click();
        QCOMPARE(page->messages.size(), 1);
        QCOMPARE(page->messages.at(0).icon, QMessageBox::Warning);
        QVERIFY(page->messages.at(0).text.startsWith(QStringLiteral("4 of 5 settings were not written")));
        QCOMPARE(ints(loading), QList<int>({1}));
        QTRY_VERIFY(!page->isWriting());
        QCOMPARE(writeRequests(), 1);
        QCOMPARE(device->parameterImage()->entry(2).value(true), 0);
    }

    void nothingWrittenWhenAllAreSkipped()
    {
        page->addPreset(preset(QStringLiteral("p"), {{999, 1}, {1, -1}}));
        QSignalSpy loading(page, &VelkorBackupView::showLoadingScreen);
        QSignalSpy overview(page, &VelkorView::backToOverview);
        button("pb_loadPreset")->click();
        QCOMPARE(page->messages.size(), 1);
        QVERIFY(page->messages.at(0).text.startsWith(QStringLiteral("2 of 2")));
        QCOMPARE(loading.count(), 0);
        QCOMPARE(overview.count(), 0);
        QVERIFY(!page->isWriting());
        QVERIFY(button("pb_loadPreset")->isEnabled());
        QVERIFY(passBarrier());
        QVERIFY(onlyTheBarrierSent());
    }

    void timeOutEndsTheWrite()
    {
        // The port would report the unanswered write only after a long
        // while; the page gives up first.
        setSilent({2});
        const int timeout = TQSerialCueEntry::default_timeout;
        TQSerialCueEntry::default_timeout = 2500;
        page->setWriteTimeout(700);
        page->addPreset(preset(QStringLiteral("p"), {{1, 1}, {2, 2}}));
        QSignalSpy confirmed(page, &VelkorBackupView::loadingValueChanged);
        button("pb_loadPreset")->click();
        TQSerialCueEntry::default_timeout = timeout;
        QTRY_VERIFY_WITH_TIMEOUT(!page->messages.isEmpty(), 8000);
        QVERIFY(page->messages.at(0).text.contains(QStringLiteral("values in time")));
        QVERIFY(!page->isWriting());
        QVERIFY(button("pb_loadPreset")->isEnabled());
        QCOMPARE(page->messages.at(0).icon, QMessageBox::Warning);
        QCOMPARE(page->messages.at(0).title, QStringLiteral("Writing settings failed"));
        QVERIFY(page->messages.at(0).text.contains(QStringLiteral("1 of 2")));
        QCOMPARE(ints(confirmed), QList<int>({1}));
    }

    void failedRequestEndsTheWrite()
    {
        setSilent({1});
        page->setWriteTimeout(60000);
        page->addPreset(preset(QStringLiteral("p"), {{1, 1}}));
        button("pb_loadPreset")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!page->messages.isEmpty(), 5000);
        QVERIFY(!page->isWriting());
        QVERIFY(button("pb_loadPreset")->isEnabled());
        QVERIFY(page->messages.at(0).text.contains(QStringLiteral("0 of 1")));
        QVERIFY(page->messages.at(0).text.contains(QStringLiteral("before the transfer failed")));
    }

    void keptValuesEndTheWriteWithTheirNames_data()
    {
        QTest::addColumn<Values>("kept");
        QTest::addColumn<QList<quint16>>("refused");
        QTest::addColumn<QString>("names");
        // The firmware answers a refused write with the value it keeps.
        QTest::newRow("read back another value") << Values{{2, 5}}
                                                 << QList<quint16>() << "2";
        // The device says it refused; its read-back, whatever it holds, is
        // no confirmation.
        QTest::newRow("refused") << Values() << QList<quint16>{3} << "3";
        QTest::newRow("both") << Values{{12, 0}} << QList<quint16>{3} << "3, 12";
        Values many;
        for (quint16 id = 1; id <= 12; ++id)
            many.insert(id, 999);
        QTest::newRow("many") << many << QList<quint16>() << "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, and 2 more";
    }

    void keptValuesEndTheWriteWithTheirNames()
    {
        QFETCH(Values, kept);
        QFETCH(QList<quint16>, refused);
        QFETCH(QString, names);
        QMap<quint16, qint32> values;
        for (quint16 id = 1; id <= 20; ++id)
            values.insert(id, id * 10);
        bench->answerWrites({}, kept);
        page->setWriteTimeout(60000);
        page->addPreset(preset(QStringLiteral("p"), values));
        QSignalSpy confirmed(page, &VelkorBackupView::loadingValueChanged);
        QSignalSpy abandoned(page, &VelkorBackupView::writeAbandoned);
        button("pb_loadPreset")->click();
        // The device's answer to a refused write, which follows, reports
        // the value the device holds: here the very value sent.
        for (quint16 id : refused)
            emit device->writeRefused(id);
        QTRY_VERIFY_WITH_TIMEOUT(!page->isWriting(), 20000);
        const int good = values.size() - kept.size() - refused.size();
        QCOMPARE(ints(confirmed).isEmpty() ? 0 : ints(confirmed).last(), good);
        QVERIFY(!ints(confirmed).contains(values.size()));
        QCOMPARE(abandoned.count(), 1);
        QCOMPARE(page->messages.size(), 1);
        QCOMPARE(page->messages.at(0).icon, QMessageBox::Warning);
        QCOMPARE(page->messages.at(0).title, QStringLiteral("Writing settings failed"));
        const QString text = page->messages.at(0).text;
        QVERIFY2(text.contains(QStringLiteral("confirmed %1 of 20 values").arg(good)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(":\n") + names + QLatin1Char('\n')), qPrintable(text));
        // The page is usable again: another write starts.
        QVERIFY(button("pb_loadPreset")->isEnabled());
        bench->answerWrites();
        button("pb_loadPreset")->click();
        QVERIFY(page->isWriting());
        QTRY_VERIFY_WITH_TIMEOUT(!page->isWriting(), 20000);
        QCOMPARE(page->messages.size(), 1);
    }

    void pageGoesWithItsDeviceWhileItsWarningIsOpen()
    {
        // The page's own message boxes this time. While the user reads that
        // the write failed, the device goes (its line pulled) and takes its
        // pages along: the box must go with the page, not crash the program.
        auto *plain = new VelkorBackupView(device);
        device->appendView(plain);
        QObject::connect(device, &TestDevice::valueChanged, plain, &VelkorBackupView::valueChanged);
        const QPointer<VelkorBackupView> guard(plain);
        setSilent({1});
        const int timeout = TQSerialCueEntry::default_timeout;
        TQSerialCueEntry::default_timeout = 5000;
        plain->setWriteTimeout(300);
        plain->addPreset(preset(QStringLiteral("p"), {{1, 1}}));
        QString shown;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !device)
                return;
            shown = box->text();
            delete device;
            device = nullptr;
            page = nullptr;
        });
        poll.start();
        plain->findChild<QPushButton *>(QStringLiteral("pb_loadPreset"))->click();
        TQSerialCueEntry::default_timeout = timeout;
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 10000);
        QVERIFY2(shown.contains(QStringLiteral("values in time")), qPrintable(shown));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void twoPressFactoryReset()
    {
        QSignalSpy overview(page, &VelkorView::backToOverview);
        button("pb_resetDevice")->click();
        QCOMPARE(button("pb_resetDevice")->text(), QStringLiteral("Yes, reset now!"));
        QVERIFY(!label("lbl_reallyReset")->isHidden());
        QVERIFY(page->isResetArmed());
        QCOMPARE(overview.count(), 0);
        QVERIFY(passBarrier());
        QVERIFY(onlyTheBarrierSent());
        line->clearRecord();

        button("pb_resetDevice")->click();
        QCOMPARE(overview.count(), 1);
        QCOMPARE(button("pb_resetDevice")->text(), QStringLiteral("Reset"));
        QVERIFY(label("lbl_reallyReset")->isHidden());
        QVERIFY(!page->isResetArmed());
        QVERIFY(page->isResetPending());
        QVERIFY(line->waitForRequests(1, 3000));
        QCOMPARE(int(line->requests().first().command()), int(TestDeviceProtocol::CommandFactoryReset));
        QCOMPARE(line->requests().first().payload(), TestDeviceProtocol::factoryResetGuard());
        QTRY_VERIFY_WITH_TIMEOUT(!page->isResetPending(), 5000);
    }

    void acknowledgementDoesNotDisarm()
    {
        button("pb_resetDevice")->click();
        page->valueChanged(VelkorProtocol::ResetAckId, VelkorProtocol::ResetAckValue);
        QVERIFY(page->isResetArmed());
        QVERIFY(!page->isResetPending());
        QCOMPARE(button("pb_resetDevice")->text(), QStringLiteral("Yes, reset now!"));
    }

    void restorePointOfAnotherDeviceWarns_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("foreign");
        QTest::newRow("own") << "00112233445566778899AABB" << "5.8.1" << false;
        QTest::newRow("other device") << "FF112233445566778899AABB" << "5.8.1" << true;
        QTest::newRow("other firmware") << "00112233445566778899AABB" << "5.7.0" << true;
    }

    void restorePointOfAnotherDeviceWarns()
    {
        QFETCH(QString, serial);
        QFETCH(QString, firmware);
        QFETCH(bool, foreign);
        RestorePoint point(RestorePoint::Tarvo_FBL, serial, firmware);
        point.addEntry(1, 3);
        point.addEntry(2, 4);
        page->answer = QMessageBox::No;
        QSignalSpy loading(page, &VelkorBackupView::showLoadingScreen);
        auto *panel = page->findChild<RestorePointWidgetV2 *>(QStringLiteral("rpWdgt_1"));
        emit panel->loadRestorePointClicked(point);
        QCOMPARE(page->messages.size(), 1);
        const BackupPage::Message message = page->messages.at(0);
        QCOMPARE(message.title, QStringLiteral("Load RestorePoint data"));
        QVERIFY(message.text.startsWith(QStringLiteral("Are you sure you want to load 2 settings from this RestorePoint?")));
        QCOMPARE(message.icon, foreign ? QMessageBox::Critical : QMessageBox::Question);
        QCOMPARE(message.text.contains(QStringLiteral("Warning: The settings are from a different firmware version or even another device!")), foreign);
        QCOMPARE(loading.count(), 0);

        page->answer = QMessageBox::Yes;
        emit panel->loadRestorePointClicked(point);
        QCOMPARE(ints(loading), QList<int>({2}));
        QVERIFY(!panel->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(panel->isEnabled(), 5000);
        QCOMPARE(device->parameterImage()->entry(2).value(false), 4);
    }

    void invalidRestorePointIsIgnored()
    {
        auto *panel = page->findChild<RestorePointWidgetV2 *>(QStringLiteral("rpWdgt_1"));
        emit panel->loadRestorePointClicked(RestorePoint());
        QVERIFY(page->messages.isEmpty());
        QVERIFY(!page->isWriting());
    }

    void createRestorePointWritesAFile()
    {
        QTemporaryDir dir;
        emit device->storagePathChanged(dir.path());
        QCOMPARE(page->storagePath(), dir.path());
        device->setValue(5, 77);
        auto *panel = page->findChild<RestorePointWidgetV2 *>(QStringLiteral("rpWdgt_1"));
        emit panel->createRestorePointClicked();
        QVERIFY(panelSettled());
        QVERIFY(page->messages.isEmpty());
        const QList<RestorePoint> points = RestorePoint::loadAll(dir.path());
        QCOMPARE(points.size(), 1);
        const RestorePoint point = points.first();
        QCOMPARE(point.deviceName(), QStringLiteral("Goblin"));
        QVERIFY(point.description().startsWith(QStringLiteral("Test Device Restore Point\nGoblin\nSerial Nr.: 00112233445566778899AABB\nFirmware: 5.8.1\nDate: ")));
        QCOMPARE(point.entries()->value(5), 77);

        page->answer = QMessageBox::Yes;
        RestorePoint doomed = point;
        emit panel->deleteRestorePointClicked(doomed);
        QVERIFY(panelSettled());
        QVERIFY(RestorePoint::loadAll(dir.path()).isEmpty());
    }

    void createRestorePointFailureIsReported()
    {
        QTemporaryDir dir;
        const QString notADirectory = dir.filePath(QStringLiteral("file"));
        QFile file(notADirectory);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        page->changeStoragePath(notADirectory);
        auto *panel = page->findChild<RestorePointWidgetV2 *>(QStringLiteral("rpWdgt_1"));
        emit panel->createRestorePointClicked();
        QVERIFY(panelSettled());
        QCOMPARE(page->messages.size(), 1);
        QCOMPARE(page->messages.at(0).icon, QMessageBox::Critical);
        QCOMPARE(page->messages.at(0).title, QStringLiteral("Creating RestorePoint failed"));
        QCOMPARE(page->messages.at(0).text, QStringLiteral("Make sure the VelkorM app has write privileges!"));
    }

    void restorePointSaveOnAFullDiskIsReported_data()
    {
        QTest::addColumn<bool>("update");
        QTest::newRow("create") << false;
        QTest::newRow("description change") << true;
    }

    void restorePointSaveOnAFullDiskIsReported()
    {
        // The disk takes the first 64 bytes of the file and then refuses
        // the rest, as a disk that fills up during the save.
        QFETCH(bool, update);
        QTemporaryDir dir;
        emit device->storagePathChanged(dir.path());
        auto *panel = page->findChild<RestorePointWidgetV2 *>(QStringLiteral("rpWdgt_1"));
        RestorePoint stored;
        if (update) {
            emit panel->createRestorePointClicked();
            QVERIFY(panelSettled());
            QVERIFY(page->messages.isEmpty());
            const QList<RestorePoint> points = RestorePoint::loadAll(dir.path());
            QCOMPARE(points.size(), 1);
            stored = points.first();
        }
        const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        page->answer = QMessageBox::Yes;
        {
            const FileSizeLimit fullDisk(64);
            QVERIFY(fullDisk.isActive());
            if (update) {
                RestorePoint changed = stored;
                changed.setDescription(QStringLiteral("new text the disk has no room for"));
                emit panel->restorePointUpdated(changed);
            } else {
                emit panel->createRestorePointClicked();
            }
            // The disk stays full until the save has failed.
            QVERIFY(panelSettled());
        }
        QVERIFY(!page->messages.isEmpty());
        const BackupPage::Message box = page->messages.constLast();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, update ? QStringLiteral("Updating RestorePoint failed")
                                   : QStringLiteral("Creating RestorePoint failed"));
        QCOMPARE(box.text, QStringLiteral("Make sure the VelkorM app has write privileges!"));
        // No new or half-written file, and the stored point as it was.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
        const QList<RestorePoint> after = RestorePoint::loadAll(dir.path());
        QCOMPARE(after.size(), update ? 1 : 0);
        if (update) {
            QCOMPARE(after.first().description(), stored.description());
            QCOMPARE(*after.first().entries(), *stored.entries());
        }
    }
};

VELKOR_TEST_MAIN(TestVelkorBackupView)
#include "tst_velkorbackupview.moc"
