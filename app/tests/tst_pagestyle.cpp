// The program's style sheet on the device pages, as the user meets them in
// the device window (a demo device of the family): opening a page and going
// Home restyle neither the page nor the overview, though both change parent
// (the window takes the shown page out of its scroll area and puts the next
// one in), while the sheet's rules still reach every page, also after the
// user chose another font size or colour scheme.
#include "devicewindow.h"
#include "programstyle.h"
#include "velkorm.h"

#include <Velkor/velkordevice.h>
#include <Velkor/velkorview.h>

#include <TQWidgets/tqmessages.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <memory>

#include <velkortest.h>

namespace {

// Counts the style changes delivered to the widgets watched.
class StyleChanges : public QObject
{
public:
    QList<QPointer<QWidget>> watched;
    int count = 0;

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange) {
            for (const QPointer<QWidget> &widget : qAsConst(watched))
                if (widget == object)
                    ++count;
        }
        return false;
    }
};

// A label of the page that the sheet's plain rule sizes (not a header).
QLabel *plainLabel(const QWidget *page)
{
    const QList<QLabel *> labels = page->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->property("subclass").toString().isEmpty() && label->styleSheet().isEmpty()
            && !label->text().isEmpty())
            return label;
    }
    return nullptr;
}

} // namespace

class TestPageStyle : public QObject
{
    Q_OBJECT

    std::unique_ptr<VelkorM> controller;
    std::unique_ptr<TQMessages::Responder> boxes;

private slots:
    void init()
    {
        // No online service: the update page tells the user so, in a box.
        QSettings().setValue(QStringLiteral("dvNetClient/serviceHost"), QString());
        boxes = std::make_unique<TQMessages::Responder>(QMessageBox::Ok);
    }
    void cleanup()
    {
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        boxes.reset();
    }

    void openingAndHomeRestyleNoPage_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("buttons");
        const QStringList tarvo = {"pb_radioSetup", "pb_heliSetup", "pb_parameterSetup", "pb_governorSetup",
                                   "pb_backupRestore", "pb_analyze", "pb_firmwareUpdate"};
        QTest::newRow("Tarvo") << int(VelkorM::DemoTarvo) << tarvo;
        QTest::newRow("Fennic") << int(VelkorM::DemoFennic)
                                << QStringList{"pb_radioSetup", "pb_heliSetup", "pb_parameterSetup",
                                               "pb_backupRestore", "pb_analyze", "pb_firmwareUpdate"};
        QTest::newRow("ZR5400TQ") << int(VelkorM::DemoZR5400)
                                  << QStringList{"pb_heliSetup", "pb_parameterSetup", "pb_backupRestore",
                                                 "pb_firmwareUpdate"};
    }
    void openingAndHomeRestyleNoPage()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, buttons);
        controller = std::make_unique<VelkorM>();
        QVERIFY(qApp->styleSheet().isEmpty());
        QVERIFY(programStyleSheet().contains(QStringLiteral("font-size: 13px")));
        controller->toggleDemoActive(VelkorM::DEMOMODE(mode));
        controller->connectDevice(-1);
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() != nullptr; }, 20000));
        auto *window = qobject_cast<DeviceWindow *>(controller->deviceWindow());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        VelkorView *overview = window->device()->overrideView();
        auto *home = window->findChild<QPushButton *>(QStringLiteral("pb_home"));
        QVERIFY(overview && home);
        QCOMPARE(window->currentView(), overview);

        StyleChanges changes;
        qApp->installEventFilter(&changes);
        for (const QString &name : qAsConst(buttons)) {
            auto *button = overview->findChild<QAbstractButton *>(name);
            QVERIFY2(button && button->isEnabled(), qPrintable(name));
            for (int visit = 1; visit <= 2; ++visit) {
                const QByteArray where = name.toLatin1() + " visit " + QByteArray::number(visit);
                button->click();
                VelkorView *page = window->currentView();
                QVERIFY2(page && page != overview, where);
                changes.watched = {page, overview};
                changes.count = 0;
                QCoreApplication::processEvents();
                home->click();
                QCOMPARE(window->currentView(), overview);
                QCoreApplication::processEvents();
                QVERIFY2(changes.count == 0, where + " restyled " + QByteArray::number(changes.count) + " times");
                // The sheet's rules reach the page: its plain texts are of
                // the sheet's size, its ground of the sheet's colour.
                button->click();
                QCOMPARE(window->currentView(), page);
                if (QLabel *label = plainLabel(page))
                    QVERIFY2(label->font().pixelSize() == 13, where + " " + label->objectName().toLatin1());
                QVERIFY2(page->palette().color(QPalette::Window) == QColor(0x32, 0x32, 0x32), where);
                home->click();
            }
        }
        qApp->removeEventFilter(&changes);
    }

    // Another size and scheme chosen while a device's pages exist: they,
    // and the device window, take the new sheet.
    void pagesTakeAnotherSheet()
    {
        controller = std::make_unique<VelkorM>();
        controller->toggleDemoActive(VelkorM::DemoBrenic);
        controller->connectDevice(-1);
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() != nullptr; }, 20000));
        auto *window = qobject_cast<DeviceWindow *>(controller->deviceWindow());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        VelkorView *overview = window->device()->overrideView();
        auto *button = overview->findChild<QAbstractButton *>(QStringLiteral("pb_radioSetup"));
        QVERIFY(button);
        button->click();
        VelkorView *page = window->currentView();
        QLabel *label = plainLabel(page);
        QVERIFY(label);
        QCOMPARE(label->font().pixelSize(), 13);
        QCOMPARE(window->palette().color(QPalette::Window), QColor(0x32, 0x32, 0x32));

        controller->switchStyle(2, 1);
        QCOMPARE(label->font().pixelSize(), 17);
        QCOMPARE(page->palette().color(QPalette::Window), QColor(0xff, 0xfb, 0xf5));
        QCOMPARE(window->palette().color(QPalette::Window), QColor(0xff, 0xfb, 0xf5));
        auto *home = window->findChild<QPushButton *>(QStringLiteral("pb_home"));
        home->click();
        QCOMPARE(overview->palette().color(QPalette::Window), QColor(0xff, 0xfb, 0xf5));
        if (QLabel *overviewLabel = plainLabel(overview))
            QCOMPARE(overviewLabel->font().pixelSize(), 17);
        controller->switchStyle(0, 0);
    }
};

VELKOR_TEST_MAIN(TestPageStyle)
#include "tst_pagestyle.moc"
