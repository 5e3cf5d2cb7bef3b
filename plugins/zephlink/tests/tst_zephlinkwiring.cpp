#include "tarvoprogramtest.h"
#include "zephlinktestbench.h"

#include <tarvotestbench.h>

#include "connectwindow.h"

#include <Zephlink/zephlinkapp.h>
#include <Zephlink/zephlinkoverview.h>

#include <TQWidgets/tqmessages.h>

#include <velkortest.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <memory>

// Which command each widget of the adapter's settings page sends, on the
// page as the program shows it: one connected program for the whole table.
// Each row acts once on the page and asserts the exact commands the adapter
// received before the barrier: a set command and the one save that follows
// its acknowledgement, or nothing at all.
class TestZephlinkWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<ZephlinkSimulator> adapter;
    std::unique_ptr<VelkorM> controller;
    std::unique_ptr<TQMessages::Responder> programBoxes;
    ZephlinkApp *device = nullptr;
    ZephlinkOverview *page = nullptr;

    template <typename T>
    T *child(const char *name) const
    {
        return page ? page->findChild<T *>(QLatin1String(name)) : nullptr;
    }

    // Acts on the page as a user does.
    bool act(const QString &action, const QString &value)
    {
        if (action == QLatin1String("name")) {
            typeInto(child<QLineEdit>("edt_deviceName"), value);
            return true;
        }
        if (action == QLatin1String("time")) {
            // Leaving the field only shows "Save".
            typeInto(child<QLineEdit>("ledt_timeout"), value);
            return child<QPushButton>("pb_saveTimeout")->isVisible();
        }
        if (action == QLatin1String("time+save")) {
            typeInto(child<QLineEdit>("ledt_timeout"), value);
            auto *save = child<QPushButton>("pb_saveTimeout");
            if (!save->isVisible())
                return false;
            QTest::mouseClick(save, Qt::LeftButton);
            return !save->isVisible();
        }
        if (action == QLatin1String("pin button")) {
            QTest::mouseClick(child<QPushButton>("pb_changePinCode"), Qt::LeftButton);
            const bool open = child<QFrame>("frm_changePin")->isVisible();
            // Closed again for the next row, without sending.
            QTest::mouseClick(child<QDialogButtonBox>("btnbx_pincodeChange")->button(QDialogButtonBox::Cancel),
                              Qt::LeftButton);
            return open;
        }
        if (action == QLatin1String("pin+ok") || action == QLatin1String("pin+cancel")) {
            QTest::mouseClick(child<QPushButton>("pb_changePinCode"), Qt::LeftButton);
            typeInto(child<QLineEdit>("ldt_pinCode"), value);
            auto *box = child<QDialogButtonBox>("btnbx_pincodeChange");
            const auto button = action == QLatin1String("pin+ok") ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel;
            QTest::mouseClick(box->button(button), Qt::LeftButton);
            return !child<QFrame>("frm_changePin")->isVisible();
        }
        return false;
    }

    // What the adapter received from index from of its log until the last
    // barrier, without the keep-alive's pings.
    QStringList sentSince(int from) const
    {
        QStringList sent = beforeBarrier(*adapter).mid(from);
        sent.removeAll(QStringLiteral("AT+ZLKVERS?"));
        return sent;
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
        // The page's fixed default PIN, not one a user stored.
        QSettings settings(QStringLiteral("dorvane"), QStringLiteral("VelkorM"));
        settings.remove(QStringLiteral("Zephlink/default_pin"));
        settings.sync();

        adapter = std::make_unique<ZephlinkSimulator>();
        adapter->setName(QStringLiteral("Heli 3"));
        adapter->setOffTime(120);
        controller = TarvoProgramTest::start(adapter->portName());
        QVERIFY(controller);
        DeviceWindow *window = TarvoProgramTest::connectAndWait(*controller, adapter->portName());
        QVERIFY(window);
        device = qobject_cast<ZephlinkApp *>(window->device());
        page = qobject_cast<ZephlinkOverview *>(window->currentView());
        QVERIFY(device && page);
        QVERIFY(QTest::qWaitFor([&] {
            return child<QLineEdit>("edt_deviceName")->text() == QLatin1String("Heli 3")
                   && child<QLineEdit>("ledt_timeout")->text() == QLatin1String("120");
        }, 15000));
    }

    void cleanupTestCase()
    {
        page = nullptr;
        device = nullptr;
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        adapter.reset();
    }

    // The rows run in order on one page; each starts from what the rows
    // before left on the adapter (name "Heli 3", switch-off time 120 at
    // first).
    void commandOfEachWidget_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("edt_deviceName: a new name")
            << "name" << "Heli 7" << QStringList{"AT+ZLKNAMEHeli 7", "AT+ZLKSAVE"};
        QTest::newRow("edt_deviceName: the name it holds") << "name" << "Heli 7" << QStringList();
        QTest::newRow("edt_deviceName: emptied") << "name" << "" << QStringList();
        QTest::newRow("edt_deviceName: back to the old name")
            << "name" << "Heli 3" << QStringList{"AT+ZLKNAMEHeli 3", "AT+ZLKSAVE"};
        QTest::newRow("ledt_timeout: edited, not saved") << "time" << "45" << QStringList();
        QTest::newRow("pb_saveTimeout: the time it holds") << "time+save" << "120" << QStringList();
        QTest::newRow("pb_saveTimeout: 45 s")
            << "time+save" << "45" << QStringList{"AT+ZLKOFFTIME45", "AT+ZLKSAVE"};
        QTest::newRow("pb_saveTimeout: 7 s becomes 20 s")
            << "time+save" << "7" << QStringList{"AT+ZLKOFFTIME20", "AT+ZLKSAVE"};
        QTest::newRow("pb_saveTimeout: 999 s becomes 300 s")
            << "time+save" << "999" << QStringList{"AT+ZLKOFFTIME300", "AT+ZLKSAVE"};
        QTest::newRow("pb_saveTimeout: never")
            << "time+save" << "0" << QStringList{"AT+ZLKOFFTIME0", "AT+ZLKSAVE"};
        QTest::newRow("pb_changePinCode: opens only") << "pin button" << "" << QStringList();
        QTest::newRow("btnbx_pincodeChange: OK")
            << "pin+ok" << "4711" << QStringList{"AT+ZLKPIN4711", "AT+ZLKSAVE"};
        QTest::newRow("btnbx_pincodeChange: OK with leading zeros")
            << "pin+ok" << "0815" << QStringList{"AT+ZLKPIN815", "AT+ZLKSAVE"};
        QTest::newRow("btnbx_pincodeChange: OK on the default PIN")
            << "pin+ok" << "" << QStringList{"AT+ZLKPIN1234", "AT+ZLKSAVE"};
        QTest::newRow("btnbx_pincodeChange: Cancel") << "pin+cancel" << "4711" << QStringList();
    }
    void commandOfEachWidget()
    {
        QFETCH(QString, action);
        QFETCH(QString, value);
        QFETCH(QStringList, sent);
        QVERIFY(page);
        // Whatever earlier rows queued is done before the row acts.
        QVERIFY(passBarrier(device));
        const int from = adapter->commands().size();
        const int saves = adapter->saveCount();
        QVERIFY(act(action, value));
        // The save is queued when the set command's acknowledgement is in:
        // wait for it before the barrier, which then shows nothing followed.
        if (!sent.isEmpty())
            QVERIFY(QTest::qWaitFor([&] { return adapter->saveCount() == saves + 1; }, 10000));
        QVERIFY(passBarrier(device));
        QCOMPARE(sentSince(from), sent);
        QCOMPARE(adapter->saveCount(), saves + (sent.isEmpty() ? 0 : 1));
    }
};

VELKOR_TEST_MAIN(TestZephlinkWiring)
#include "tst_zephlinkwiring.moc"
