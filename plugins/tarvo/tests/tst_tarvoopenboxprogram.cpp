#include "tarvoprogramtest.h"
#include "tarvotestbench.h"

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvoprotocol.h>

#include <TQCom/tqserialcueentry.h>
#include <TQCore/restorepoint.h>
#include <TQWidgets/restorepointwidget_v2.h>
#include <TQWidgets/tqmessages.h>

#include <Velkor/velkorbackupview.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <memory>

using namespace TarvoProtocol;

namespace {

// Plays the user and the cable while a page's box is open: answers the
// boxes that come before the one a row is about (Yes, else the default),
// and once that one is up takes the line away, from inside the box's event
// loop. A box still open once the program has let the device go is
// answered too (No, else closed), so that nothing hangs, and noted.
class LinePuller : public QObject
{
public:
    LinePuller(const QString &title, std::function<void()> pull, std::function<bool()> lost)
        : m_title(title)
        , m_pull(std::move(pull))
        , m_lost(std::move(lost))
    {
        m_poll.setInterval(20);
        QObject::connect(&m_poll, &QTimer::timeout, this, &LinePuller::look);
        m_poll.start();
    }

    bool pulled() const { return m_pulled; }
    bool answeredAfterTheLoss() const { return m_answeredAfterTheLoss; }
    QString text() const { return m_text; }

private:
    static void press(QDialog *dialog, QMessageBox::StandardButton which)
    {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QAbstractButton *button = box ? box->button(which) : nullptr;
        if (!button && box)
            button = box->defaultButton();
        if (button)
            button->click();
        else
            dialog->reject();
    }

    void look()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (!m_pulled) {
            if (dialog->windowTitle() != m_title) {
                press(dialog, QMessageBox::Yes);
                return;
            }
            m_pulled = true;
            m_box = dialog;
            if (auto *box = qobject_cast<QMessageBox *>(dialog))
                m_text = box->text();
            m_pull();
            return;
        }
        if (dialog == m_box && m_lost()) {
            m_answeredAfterTheLoss = true;
            press(dialog, QMessageBox::No);
        }
    }

    QString m_title;
    std::function<void()> m_pull;
    std::function<bool()> m_lost;
    QTimer m_poll;
    QPointer<QDialog> m_box;
    bool m_pulled = false;
    bool m_answeredAfterTheLoss = false;
    QString m_text;
};

RestorePoint storedPoint(const QString &name, const QString &description)
{
    RestorePoint p(RestorePoint::Tarvo_FBL, QStringLiteral("0011223344556677889900AA"),
                   QStringLiteral("5.8.0"));
    p.setDeviceName(name);
    p.setDescription(description);
    p.addEntry(1000, 1);
    p.addEntry(1001, 2);
    return p;
}

} // namespace

// The line goes (the cable comes out, or the controller falls silent) while
// a page of the program's device window has a question or box open that it
// opened from one of its own handlers: the box closes unanswered, the
// program lives, the device window goes once those handlers have returned,
// and the connect window comes back telling what the loss cut short.
class TestTarvoOpenBoxProgram : public QObject
{
    Q_OBJECT

    std::unique_ptr<TarvoSimulator> device;
    std::unique_ptr<VelkorM> controller;
    std::unique_ptr<TQMessages::Responder> programBoxes;
    std::unique_ptr<QTemporaryDir> storage;

    QString file(const QString &name) const { return QDir(storage->path()).filePath(name); }

    static QAbstractButton *overviewButton(TarvoFblv50App *app, const char *name)
    {
        return app->statusOverview()->findChild<QAbstractButton *>(QLatin1String(name));
    }

    // The backup page's step with the restore points, its list read.
    static RestorePointWidgetV2 *openRestorePoints(DeviceWindow *window, TarvoFblv50App *app)
    {
        overviewButton(app, "pb_backupRestore")->click();
        QWidget *page = window->currentView();
        window->findChild<QPushButton *>(QStringLiteral("pb_nextStep"))->click();
        auto *panel = page ? page->findChild<RestorePointWidgetV2 *>(QStringLiteral("rpWdgt_1"))
                           : nullptr;
        if (!panel || !panel->isVisible()
            || !QTest::qWaitFor([panel] { return !panel->isReloading(); }, 20000))
            return nullptr;
        return panel;
    }

    static void editDescription(RestorePointWidgetV2 *panel)
    {
        auto *edit = panel->findChild<QPlainTextEdit *>(QStringLiteral("tedt_restorePointDescription"));
        QVERIFY(edit);
        QTest::keyClicks(edit, QStringLiteral(" edited"));
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
    }
    void init()
    {
        device = std::make_unique<TarvoSimulator>();
        storage = std::make_unique<QTemporaryDir>();
        QVERIFY(storage->isValid());
    }
    void cleanup()
    {
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
        device.reset();
        storage.reset();
        TarvoTestBench::useShortTimeouts();
    }

    void lineLostWhileABoxIsOpen_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("cable");
        QTest::addColumn<bool>("changePending");
        const QString description = QStringLiteral("Confirmation");
        const QList<QPair<const char *, QString>> boxes{
            {"description question, Home", description},
            {"description question, leaving the panel", description},
            {"description question, previous step", description},
            {"load question", QStringLiteral("Load RestorePoint data")},
            {"delete question", QStringLiteral("Confirmation")},
            {"point changed since the list was read", QStringLiteral("Load RestorePoint")},
            {"export file dialog", QStringLiteral("Export RestorePoint to file")},
            {"settings skipped", QStringLiteral("Settings skipped")},
            {"factory reset refused", QStringLiteral("Factory reset")},
            {"value refused", QStringLiteral("Value refused")},
        };
        for (const auto &box : boxes) {
            QTest::addRow("%s, cable pulled", box.first) << QString::fromLatin1(box.first) << box.second
                                                         << true << false;
            QTest::addRow("%s, controller silent", box.first)
                << QString::fromLatin1(box.first) << box.second << false << false;
        }
        QTest::newRow("description question, Home, a change unconfirmed, cable pulled")
            << "description question, Home" << description << true << true;
    }
    void lineLostWhileABoxIsOpen()
    {
        QFETCH(QString, box);
        QFETCH(QString, title);
        QFETCH(bool, cable);
        QFETCH(bool, changePending);
        // The quick trim of the elevator writes id 1332.
        constexpr quint16 elevatorTrim = 1332;
        device->setParameter(elevatorTrim, {-100, 100, 0, -4});
        QVERIFY(storedPoint(QStringLiteral("Alpha"), QStringLiteral("first"))
                    .writeToFile(storage->path(), "a.rsp"));
        if (box == QLatin1String("settings skipped")) {
            // A setting this controller does not know.
            RestorePoint foreign = storedPoint(QStringLiteral("Alpha"), QStringLiteral("first"));
            foreign.addEntry(7777, 5);
            QVERIFY(foreign.writeToFile(storage->path(), "a.rsp"));
        }
        controller = TarvoProgramTest::start(device->portName());
        QVERIFY(controller);
        controller->changeStoragePath(storage->path());
        DeviceWindow *window = TarvoProgramTest::connectLoaded(*controller, device->portName(),
                                                               TarvoFblv50App::BackupRow);
        QVERIFY(window);
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        QVERIFY(app);
        QVERIFY(app->isMenuAccessible(TarvoFblv50App::ParameterRow));
        programBoxes->clear();
        SimulatedDevice &line = device->line();

        if (changePending) {
            // A change the controller has not confirmed yet when the line
            // goes; it is not tried again before.
            TQSerialCueEntry::default_timeout = 5000;
            overviewButton(app, "pb_parameterSetup")->click();
            QWidget *trim = window->currentView()->findChild<QWidget *>(
                QStringLiteral("ab_parametersQuickTrim_elevator"));
            QVERIFY(trim);
            auto *plus = trim->findChild<QPushButton *>(QStringLiteral("pb_plus"));
            QTRY_VERIFY_WITH_TIMEOUT(plus->isEnabled(), 10000);
            device->setSilentCommands({CommandWriteValue});
            QTest::mouseClick(plus, Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return device->requestCount(CommandWriteValue) == 1; },
                                    10000));
            window->findChild<QPushButton *>(QStringLiteral("pb_home"))->click();
        }

        int pulledAt = -1;
        LinePuller puller(
            title,
            [&] {
                pulledAt = line.requestCount();
                if (cable)
                    line.hangUp();
                else
                    device->setMode(TarvoSimulator::Silent);
            },
            [&] { return controller->currentDevice() == nullptr; });

        if (box.startsWith(QLatin1String("description question"))) {
            RestorePointWidgetV2 *panel = openRestorePoints(window, app);
            QVERIFY(panel);
            editDescription(panel);
            if (box.endsWith(QLatin1String("Home"))) {
                QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("pb_home")),
                                  Qt::LeftButton);
            } else if (box.endsWith(QLatin1String("previous step"))) {
                QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("pb_previousStep")),
                                  Qt::LeftButton);
            } else {
                // The pointer comes onto the panel and leaves it for the
                // window's button row.
                QWindow *shown = window->windowHandle();
                QVERIFY(shown);
                QTest::mouseMove(shown, panel->mapTo(window, panel->rect().center()));
                QTest::mouseMove(shown, QPoint(2, 2));
            }
        } else if (box == QLatin1String("load question") || box == QLatin1String("settings skipped")) {
            RestorePointWidgetV2 *panel = openRestorePoints(window, app);
            QVERIFY(panel);
            QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("pb_loadRestorePoint")),
                              Qt::LeftButton);
        } else if (box == QLatin1String("delete question")) {
            RestorePointWidgetV2 *panel = openRestorePoints(window, app);
            QVERIFY(panel);
            QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("pb_deleteRestorePoint")),
                              Qt::LeftButton);
        } else if (box == QLatin1String("point changed since the list was read")) {
            RestorePointWidgetV2 *panel = openRestorePoints(window, app);
            QVERIFY(panel);
            QVERIFY(QFile::remove(file(QStringLiteral("a.rsp"))));
            QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("pb_loadRestorePoint")),
                              Qt::LeftButton);
        } else if (box == QLatin1String("export file dialog")) {
            RestorePointWidgetV2 *panel = openRestorePoints(window, app);
            QVERIFY(panel);
            QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("pb_exportRestorePoint")),
                              Qt::LeftButton);
        } else if (box == QLatin1String("factory reset refused")) {
            device->setAnswerStyle(TarvoSimulator::Requests::FactoryReset,
                                   TarvoSimulator::AnswerStyle::Refusal);
            overviewButton(app, "pb_backupRestore")->click();
            QWidget *page = window->currentView();
            auto *reset = page->findChild<QPushButton *>(QStringLiteral("pb_resetDevice"));
            auto *next = window->findChild<QPushButton *>(QStringLiteral("pb_nextStep"));
            for (int step = 0; reset && next && !reset->isVisible() && step < 3; ++step)
                next->click();
            QVERIFY(reset && reset->isVisible());
            QTest::mouseClick(reset, Qt::LeftButton);
            QTest::mouseClick(reset, Qt::LeftButton);
        } else {
            device->setRefusedIds({elevatorTrim});
            overviewButton(app, "pb_parameterSetup")->click();
            QWidget *trim = window->currentView()->findChild<QWidget *>(
                QStringLiteral("ab_parametersQuickTrim_elevator"));
            QVERIFY(trim);
            auto *plus = trim->findChild<QPushButton *>(QStringLiteral("pb_plus"));
            QTRY_VERIFY_WITH_TIMEOUT(plus->isEnabled(), 10000);
            QTest::mouseClick(plus, Qt::LeftButton);
        }
        QVERIFY2(QTest::qWaitFor([&] {
            return puller.pulled() && controller->deviceWindow() == nullptr;
        }, 30000), qPrintable(box));
        QVERIFY(controller->connectWindow()->isVisible());
        // The box closed with the loss: nobody had to answer it.
        QVERIFY(!puller.answeredAfterTheLoss());
        QVERIFY(!QApplication::activeModalWidget()
                || !qobject_cast<QDialog *>(QApplication::activeModalWidget()));
        if (box.startsWith(QLatin1String("description question")))
            QCOMPARE(puller.text(), QStringLiteral("You have changed the description for the "
                                                   "current RestorePoint. Do you want to save it?"));

        // What the loss cut short, as for any lost line.
        if (changePending) {
            const QString report = QStringLiteral(
                "The last change did not reach the controller, or the controller did not confirm "
                "it. Connect again and check the setting before the next flight.");
            QCOMPARE(TarvoProgramTest::connectStatus(*controller), report);
            QTRY_COMPARE_WITH_TIMEOUT(programBoxes->texts(),
                                      QStringList{QStringLiteral("Controller disconnected|") + report},
                                      10000);
        } else {
            QCOMPARE(TarvoProgramTest::connectStatus(*controller), QString());
            QVERIFY2(programBoxes->texts().isEmpty(), qPrintable(programBoxes->texts().join('\n')));
        }
        // Unanswered, the question changed nothing: the point keeps its
        // description, and nothing was written to the controller after it.
        if (box != QLatin1String("point changed since the list was read")) {
            const RestorePoint kept = RestorePoint::loadFromFile(storage->path(), QStringLiteral("a.rsp"));
            QVERIFY(kept.isValid());
            QCOMPARE(kept.description(), QStringLiteral("first"));
        }
        const QList<SYSPacket> frames = line.requests();
        QVERIFY(pulledAt >= 0);
        for (int i = pulledAt; i < frames.size(); ++i)
            QVERIFY(frames.at(i).command() != CommandWriteValue
                    || frames.at(i).subscriberTo() != SYSPacket::Application);
        // The program goes on: the connect window lists the port again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(controller->connectWindow()->isVisible());
    }
};

VELKOR_TEST_MAIN(TestTarvoOpenBoxProgram)
#include "tst_tarvoopenboxprogram.moc"
