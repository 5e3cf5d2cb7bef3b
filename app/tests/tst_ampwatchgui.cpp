#include <Ampwatch/ampwatchgui.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <velkortest.h>

class TestAmpwatchGui : public QObject
{
    Q_OBJECT
private slots:
    void saysNotAvailableAndGoesBack()
    {
        QWidget parent;
        auto *gui = new AmpwatchGui(&parent);
        QCOMPARE(gui->parentWidget(), &parent);
        auto *label = gui->findChild<QLabel *>(QStringLiteral("lbl_notAvailable"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Flight logs are not available in this build."));

        QSignalSpy closed(gui, &AmpwatchGui::closeAmpwatchGui);
        auto *back = gui->findChild<QPushButton *>(QStringLiteral("pb_back"));
        QVERIFY(back);
        back->click();
        QCOMPARE(closed.count(), 1);
    }

    void keepsStoragePath()
    {
        AmpwatchGui gui;
        QVERIFY(gui.storagePath().isEmpty());
        gui.changeStoragePath(QStringLiteral("/tmp/logs"));
        QCOMPARE(gui.storagePath(), QStringLiteral("/tmp/logs"));
        auto *label = gui.findChild<QLabel *>(QStringLiteral("lbl_storagePath"));
        QVERIFY(label->text().contains(QStringLiteral("/tmp/logs")));
    }
};

VELKOR_TEST_MAIN(TestAmpwatchGui)
#include "tst_ampwatchgui.moc"
