#pragma once

// For tests that run the program's own objects (they link VelkorMObjects):
// the program started with the simulated controller's port listed, and
// connected to it as the user connects.

#include "connectwindow.h"
#include "devicewindow.h"
#include "orchestrator.h"
#include "portlistentry.h"
#include "velkorm.h"

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvostatusoverview.h>
#include <Tarvo/tarvofblv50app.h>

#include <tarvosimulator.h>

#include <TQCom/tqcomport.h>
#include <TQWidgets/tqmessages.h>

#include <Velkor/velkorupdateview.h>

#include <dvnetClient/dvnetdata.h>
#include <dvnetClient/dvnetonlinecontentminimized.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace TarvoProgramTest {

// The row of the port in the program's port list, or -1.
inline int portIndex(const QString &portName)
{
    const QList<PortListEntry> list = Orchestrator::instance()->portList();
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).name() == portName)
            return i;
    return -1;
}

// Starts the program and waits until it lists the port; null when it does
// not.
inline std::unique_ptr<VelkorM> start(const QString &portName)
{
    TQCOMPort::setExtraPorts({portName});
    auto controller = std::make_unique<VelkorM>();
    if (!QTest::qWaitFor([&] { return portIndex(portName) >= 0; }, 10000))
        return nullptr;
    return controller;
}

// Ends the program started by start(): its windows, deleted later by Qt,
// are gone too before the test lets the simulated controller go.
inline void stop(std::unique_ptr<VelkorM> &controller)
{
    controller.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Connects the port and waits for the device window; null when none comes.
// The program deletes the window when the device is lost: a caller holds
// it in a QPointer across any wait.
inline DeviceWindow *connectAndWait(VelkorM &controller, const QString &portName)
{
    controller.connectDevice(portIndex(portName));
    if (!QTest::qWaitFor([&] { return controller.deviceWindow() != nullptr; }, 30000))
        return nullptr;
    return qobject_cast<DeviceWindow *>(controller.deviceWindow());
}

// Connects the port, then waits until the overview has loaded the
// parameter image and the controller's status lets the user onto the page
// of the row; the window, or null when any of it does not happen (a lost
// line deletes the window, the device and its overview).
inline DeviceWindow *connectLoaded(VelkorM &controller, const QString &portName, int row)
{
    const QPointer<DeviceWindow> window = connectAndWait(controller, portName);
    const QPointer<TarvoFblv50App> app =
        window ? qobject_cast<TarvoFblv50App *>(window->device()) : nullptr;
    if (!app)
        return nullptr;
    const QPointer<TarvoStatusOverview> overview = app->statusOverview();
    const auto gone = [&] { return !window || !app || !overview; };
    const bool loaded = QTest::qWaitFor([&] {
        return gone()
               || (overview->expectedCount() > 0
                   && overview->loadedCount() >= overview->expectedCount()
                   && overview->showsOverview() && app->isMenuAccessible(row));
    }, 20000);
    if (gone()) {
        qWarning("connectLoaded: the device was lost during its load");
        return nullptr;
    }
    return loaded ? window.data() : nullptr;
}

// The connect window's status line.
inline QString connectStatus(const VelkorM &controller)
{
    auto *label =
        controller.connectWindow()->findChild<QLabel *>(QStringLiteral("discoveryResult"));
    return label ? label->text() : QString();
}

// Hands the update page a firmware file as its panel does once the user
// has picked it and the service has sent it; false when the panel has no
// such signal.
inline bool deliverFirmware(VelkorUpdateView *page, const QByteArray &file)
{
    const DVNetDataDescriptor descriptor = DVNetDataDescriptor::commonData(
        1, dvn::TarvoDevice, dvn::Firmware, QStringLiteral("Firmware"),
        QStringLiteral("firmware.bin"), 0, QDateTime(), QDateTime());
    return QMetaObject::invokeMethod(page->contentPanel(), "contentReady",
                                     Q_ARG(DVNetDataDescriptor, descriptor),
                                     Q_ARG(QByteArray, file));
}

// The overview's backup button, the page's steps up to the reset, and
// the reset pressed twice, as the user does; false when any of it is
// not there.
inline bool pressFactoryReset(DeviceWindow *window, TarvoFblv50App *app)
{
    auto *backup = app->statusOverview()->findChild<QAbstractButton *>(
        QStringLiteral("pb_backupRestore"));
    if (!backup || !backup->isEnabled())
        return false;
    backup->click();
    QWidget *page = window->currentView();
    auto *button = page->findChild<QPushButton *>(QStringLiteral("pb_resetDevice"));
    auto *next = window->findChild<QPushButton *>(QStringLiteral("pb_nextStep"));
    for (int step = 0; button && next && !button->isVisible() && step < 3; ++step)
        next->click();
    if (!button || !button->isVisible())
        return false;
    button->click();
    if (button->text() != QLatin1String("Yes, reset now!"))
        return false;
    button->click();
    return true;
}

// The status line of the update page's firmware panel.
inline QString updateStatus(const VelkorUpdateView *page)
{
    auto *label = page->contentPanel()->findChild<QLabel *>(QStringLiteral("lbl_update_status"));
    return label ? label->text() : QString();
}

// What the user sees of a failed update: one turn of the event loop after
// the device reported 999 (its own handling of the failure has returned),
// whether the program still shows the device window with the update page
// and the failure on it; and when that window goes, whether the failure
// was still on it and had stood there for the 2 s the user is given to
// read it.
class UpdateFailureWatch : public QObject
{
public:
    // How long the failure stays on screen before the window goes. Qt's
    // coarse timers may fire up to 5 % early, reckoned from the event
    // loop's idea of the time when they were started, which may stand a
    // few ms behind the clock.
    static constexpr int ShownMs = 2000;
    static constexpr int ShownMsAtLeast = ShownMs - ShownMs / 20 - 5;

    UpdateFailureWatch(const VelkorM &controller, VelkorDevice *device, VelkorUpdateView *page)
        : m_page(page)
    {
        // The page is held so that its deletion is seen: a failure may take
        // the device and its pages with it before the look.
        const QPointer<VelkorUpdateView> watched(page);
        QObject::connect(device, &VelkorDevice::updateProgress, &m_scope,
                         [this, &controller, watched](int progress) {
                             if (progress != 999 || m_seen || !watched)
                                 return;
                             m_sinceFailure.start();
                             auto *window = qobject_cast<DeviceWindow *>(controller.deviceWindow());
                             m_window = window;
                             watched->installEventFilter(this);
                             if (window) {
                                 window->installEventFilter(this);
                                 QObject::connect(window, &QObject::destroyed, &m_scope,
                                                  [this] { windowGone(nullptr); });
                             }
                             QTimer::singleShot(0, &m_scope, [this, watched] {
                                 auto *shown = qobject_cast<DeviceWindow *>(m_window.data());
                                 m_shown = watched && shown && shown->isVisible()
                                           && shown->currentView() == watched && showsFailure();
                                 m_seen = true;
                             });
                         });
    }
    // Waits for the failure; false when it does not come.
    bool waitForFailure(int timeoutMs = 30000)
    {
        return QTest::qWaitFor([this] { return m_seen; }, timeoutMs);
    }
    bool failureShown() const { return m_shown; }
    // Once the window has gone: whether the failure stood on its page, in
    // the window, until the page went, ShownMs after the failure.
    bool failureStoodItsTime() const
    {
        return m_gone && m_shownAtTheEnd && m_goneAfterMs >= ShownMsAtLeast;
    }
    qint64 shownForMs() const { return m_gone ? m_goneAfterMs : -1; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The page goes first (the window lets its device's pages go), or
        // the window with it. A window on its way out is no device window
        // any more.
        if (event->type() == QEvent::Hide && (watched == m_page.data() || watched == m_window.data()))
            windowGone(qobject_cast<DeviceWindow *>(m_window.data()));
        return false;
    }

private:
    bool showsFailure() const
    {
        const auto *page = qobject_cast<const VelkorUpdateView *>(m_page.data());
        return page && updateStatus(page) == QLatin1String("Error :-(");
    }
    void windowGone(DeviceWindow *window)
    {
        if (m_gone)
            return;
        m_gone = true;
        m_goneAfterMs = m_sinceFailure.elapsed();
        m_shownAtTheEnd = window && window->isVisible() && showsFailure();
    }

    QObject m_scope;
    QPointer<QObject> m_window;
    QPointer<QObject> m_page;
    QElapsedTimer m_sinceFailure;
    bool m_seen = false;
    bool m_shown = false;
    bool m_gone = false;
    bool m_shownAtTheEnd = false;
    qint64 m_goneAfterMs = -1;
};

// Answers the boxes of the program's own windows (connect and device
// window) with OK while it lives; the pages' boxes stay real boxes, for a
// MessageBoxCatcher to read.
inline std::unique_ptr<TQMessages::Responder> answerProgramBoxes()
{
    auto responder = std::make_unique<TQMessages::Responder>(QMessageBox::Ok);
    responder->setFilter([](const TQMessages::Message &message) {
        return qobject_cast<ConnectWindow *>(message.parent.data())
            || qobject_cast<DeviceWindow *>(message.parent.data());
    });
    return responder;
}

// Whether the program, with every plugin of the build queued, opens a
// simulated Tarvo controller as a Tarvo device: a running one with its
// pages, one in its bootloader for recovery. The program ends before the
// controller.
inline bool opensTarvo(bool bootloader)
{
    TarvoSimulator tarvo;
    if (bootloader)
        tarvo.setMode(TarvoSimulator::Bootloader);
    bool opened = false;
    {
        std::unique_ptr<VelkorM> controller = start(tarvo.portName());
        DeviceWindow *window = controller ? connectAndWait(*controller, tarvo.portName()) : nullptr;
        auto *app = window ? qobject_cast<TarvoFblv50App *>(window->device()) : nullptr;
        opened = app && app->isRecovery() == bootloader;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return opened;
}

} // namespace TarvoProgramTest
