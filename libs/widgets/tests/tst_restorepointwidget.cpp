#include <TQWidgets/restorepointwidget_v2.h>
#include <TQWidgets/tqmessages.h>

#include "imagecheck.h"
#include "restorepointfiles.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <slowdisk.h>
#include <velkortest.h>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The panel with its dialogs answered by the test.
class Panel : public RestorePointWidgetV2
{
public:
    QString saveAnswer;
    QString openAnswer;
    QStringList asked;
    QString openDirectory;
    QStringList messages;

protected:
    QString askSaveFileName(const QString &caption, const QString &filter) override
    {
        asked << caption << filter;
        return saveAnswer;
    }
    QString askOpenFileName(const QString &caption, const QString &directory, const QString &filter) override
    {
        asked << caption << filter;
        openDirectory = directory;
        return openAnswer;
    }

private:
    // The panel's boxes reach the test while the panel lives.
    TQMessages::Responder m_user{[this](const TQMessages::Message &message) {
        if (message.icon != QMessageBox::Warning || message.parent != this)
            qFatal("unexpected box: %s", qPrintable(message.title));
        messages << message.title + QLatin1String(": ") + message.text;
        return QMessageBox::Ok;
    }};
};

template <typename T>
T *child(QWidget &panel, const char *name)
{
    return panel.findChild<T *>(QLatin1String(name));
}

QComboBox *list(QWidget &panel)
{
    return child<QComboBox>(panel, "cb_restorePointList");
}

QPlainTextEdit *editor(QWidget &panel)
{
    return child<QPlainTextEdit>(panel, "tedt_restorePointDescription");
}

QStringList shownNames(QWidget &panel)
{
    QStringList names;
    for (int i = 0; i < list(panel)->count(); ++i)
        names << list(panel)->itemText(i).section(QLatin1Char(' '), 0, 0);
    return names;
}

// Lets the panel's queued reload run, and its read end.
void settle(RestorePointWidgetV2 &panel)
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(QTest::qWaitFor([&panel] { return !panel.isReloading(); }));
}

// QSignalSpy cannot keep the reference argument of restorePointUpdated.
class Updates : public QList<RestorePoint>
{
public:
    explicit Updates(RestorePointWidgetV2 &panel)
    {
        QObject::connect(&panel, &RestorePointWidgetV2::restorePointUpdated, &panel,
                         [this](RestorePoint &point) { append(point); });
    }
};

void leave(QWidget &panel)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&panel, &event);
}

void type(QWidget &panel, const QString &text)
{
    editor(panel)->selectAll();
    QTest::keyClicks(editor(panel), text);
}

} // namespace

class TestRestorePointWidget : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir storage;

    void fillStorage()
    {
        QVERIFY(storage.isValid());
        for (const QString &name : Files::fileNames(storage.path()))
            QFile::remove(QDir(storage.path()).filePath(name));
        QVERIFY(Files::write(storage.path(), QStringLiteral("a.rsp"), Files::point(QStringLiteral("beta"))).isValid());
        QVERIFY(Files::write(storage.path(), QStringLiteral("b.rsp"),
                             Files::point(QStringLiteral("Alpha"), RestorePoint::Tarvo_FBL, QStringLiteral("OTHER"),
                                          QStringLiteral("5.1.0")))
                    .isValid());
        QVERIFY(Files::write(storage.path(), QStringLiteral("c.rsp"), Files::point(QStringLiteral("alpha"))).isValid());
        QVERIFY(Files::write(storage.path(), QStringLiteral("d.rsp"),
                             Files::point(QStringLiteral("multirotor"), RestorePoint::Tarvo_MR))
                    .isValid());
    }

    void openStorage(Panel &panel)
    {
        panel.changeStoragePath(storage.path());
        panel.reload();
        settle(panel);
    }

private slots:
    void init()
    {
        fillStorage();
    }

    void form()
    {
        Panel panel;
        QCOMPARE(panel.objectName(), QStringLiteral("RestorePointWidgetV2Form"));
        QCOMPARE(panel.profile(), RestorePoint::Tarvo_FBL);
        QVERIFY(panel.uniqueIdentifier().isNull());
        QVERIFY(panel.firmwareVersion().isNull());
        QVERIFY(!child<QPushButton>(panel, "pb_loadRestorePoint")->isEnabled());
        QVERIFY(!child<QPushButton>(panel, "pb_deleteRestorePoint")->isEnabled());
        QVERIFY(!child<QPushButton>(panel, "pb_exportRestorePoint")->isEnabled());
        QVERIFY(child<QPushButton>(panel, "pb_importRestorePoint")->isEnabled());
        QVERIFY(child<QPushButton>(panel, "pb_createRestorePoint")->isEnabled());
        QCOMPARE(child<QPushButton>(panel, "pb_createRestorePoint")->text(), QStringLiteral("Create Restorepoint"));
        QVERIFY(RestorePointWidgetV2::defaultStoragePath().endsWith(QLatin1String("/RestorePoints/")));
    }

    void listsEveryPointOfItsProfileInNameOrder()
    {
        // Shown: a panel no one sees reads no folder.
        Panel panel;
        panel.show();
        panel.changeStoragePath(storage.path());
        panel.setUniqueIdentifier(QStringLiteral("0011223344556677889900AA"));
        panel.setFirmwareVersion(QStringLiteral("5.3.1"));
        settle(panel);
        QCOMPARE(shownNames(panel), (QStringList{"Alpha", "alpha", "beta"}));
        QCOMPARE(panel.uniqueIdentifier(), QStringLiteral("0011223344556677889900AA"));

        panel.setProfile(RestorePoint::Tarvo_MR);
        settle(panel);
        QCOMPARE(shownNames(panel), QStringList{"multirotor"});
        QCOMPARE(panel.property("profile").value<RestorePoint::Profile>(), RestorePoint::Tarvo_MR);
    }

    void badFilesNeverAppear_data()
    {
        QTest::addColumn<Files::Damage>("damage");
        QTest::newRow("garbage") << Files::Damage::Garbage;
        QTest::newRow("truncated") << Files::Damage::Truncated;
        QTest::newRow("tampered") << Files::Damage::Tampered;
        QTest::newRow("unknown version") << Files::Damage::UnknownVersion;
        QTest::newRow("empty") << Files::Damage::Empty;
    }

    void badFilesNeverAppear()
    {
        QFETCH(Files::Damage, damage);
        QTemporaryDir scratch;
        QVERIFY(Files::writeBytes(QDir(storage.path()).filePath(QStringLiteral("bad.rsp")),
                                  Files::damaged(scratch.path(), damage)));
        Panel panel;
        openStorage(panel);
        QCOMPARE(shownNames(panel), (QStringList{"Alpha", "alpha", "beta"}));
    }

    void defaultStoragePathUntilChanged()
    {
        const QString defaultPath = RestorePointWidgetV2::defaultStoragePath();
        QVERIFY(Files::write(defaultPath, QStringLiteral("x.rsp"), Files::point(QStringLiteral("fromDefault"))).isValid());
        Panel panel;
        panel.show();
        settle(panel);
        QCOMPARE(shownNames(panel), QStringList{"fromDefault"});
        panel.changeStoragePath(storage.path());
        QCOMPARE(shownNames(panel), QStringList{"fromDefault"});
        panel.reload(true);
        settle(panel);
        QCOMPARE(shownNames(panel).size(), 3);
        QVERIFY(QFile::remove(QDir(defaultPath).filePath(QStringLiteral("x.rsp"))));
    }

    void settingProfileIdentifierAndFirmwareReloadsOnce()
    {
        Panel panel;
        panel.show();
        panel.changeStoragePath(storage.path());
        QSignalSpy resets(list(panel)->model(), &QAbstractItemModel::modelReset);
        panel.setProfile(RestorePoint::Tarvo_FBL);
        panel.setUniqueIdentifier(QStringLiteral("A"));
        panel.setFirmwareVersion(QStringLiteral("5.3.1"));
        settle(panel);
        // The reload queued at construction and the three setters: one reload.
        QCOMPARE(resets.count(), 1);
        QCOMPARE(list(panel)->count(), 3);

        panel.setProfile(RestorePoint::Tarvo_MR);
        panel.setUniqueIdentifier(QStringLiteral("B"));
        panel.setFirmwareVersion(QStringLiteral("5.3.2"));
        settle(panel);
        QCOMPARE(resets.count(), 2);

        // A reload asked for directly makes the queued one unnecessary.
        panel.setProfile(RestorePoint::Tarvo_FBL);
        panel.reload();
        settle(panel);
        QCOMPARE(resets.count(), 3);
    }

    void hiddenPanelReadsNoFolderUntilShown()
    {
        // The owner sets the storage path after the queued reload would
        // have read the default folder: a panel not on screen reads none.
        const QString defaultPath = RestorePointWidgetV2::defaultStoragePath();
        QVERIFY(Files::write(defaultPath, QStringLiteral("x.rsp"), Files::point(QStringLiteral("fromDefault"))).isValid());
        Panel panel;
        settle(panel);
        QCOMPARE(list(panel)->count(), 0);
        panel.changeStoragePath(storage.path());
        panel.show();
        settle(panel);
        QCOMPARE(shownNames(panel), (QStringList{"Alpha", "alpha", "beta"}));
        QVERIFY(QFile::remove(QDir(defaultPath).filePath(QStringLiteral("x.rsp"))));
    }

    void selectionShowsTheDescription()
    {
        Panel panel;
        openStorage(panel);
        list(panel)->setCurrentIndex(2);
        QCOMPARE(editor(panel)->toPlainText(), QStringLiteral("about beta"));
        QCOMPARE(panel.getDescription(), QStringLiteral("about beta"));
        QVERIFY(child<QPushButton>(panel, "pb_loadRestorePoint")->isEnabled());
        QVERIFY(child<QPushButton>(panel, "pb_exportRestorePoint")->isEnabled());
        list(panel)->setCurrentIndex(-1);
        QVERIFY(editor(panel)->toPlainText().isEmpty());
        QVERIFY(!child<QPushButton>(panel, "pb_loadRestorePoint")->isEnabled());
        QVERIFY(!child<QPushButton>(panel, "pb_deleteRestorePoint")->isEnabled());
    }

    void buttonsHandTheSelectedPointToTheOwner()
    {
        Panel panel;
        openStorage(panel);
        list(panel)->setCurrentIndex(1);
        QSignalSpy create(&panel, &RestorePointWidgetV2::createRestorePointClicked);
        QSignalSpy load(&panel, &RestorePointWidgetV2::loadRestorePointClicked);
        QList<RestorePoint> removed;
        connect(&panel, &RestorePointWidgetV2::deleteRestorePointClicked, this,
                [&removed](RestorePoint &point) { removed << point; });
        QTest::mouseClick(child<QPushButton>(panel, "pb_createRestorePoint"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(panel, "pb_loadRestorePoint"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(panel, "pb_deleteRestorePoint"), Qt::LeftButton);
        QCOMPARE(create.count(), 1);
        QCOMPARE(load.count(), 1);
        QCOMPARE(load.first().at(0).value<RestorePoint>().filename(), QStringLiteral("c.rsp"));
        // The owner writes what it is handed to the controller: the whole point.
        QCOMPARE(*load.first().at(0).value<RestorePoint>().entries(), (QMap<quint16, qint32>{{17, 42}}));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().filename(), QStringLiteral("c.rsp"));
        // The panel deletes nothing itself.
        QCOMPARE(Files::fileNames(storage.path()).size(), 4);
    }

    void editedDescriptionIsCommittedWhenTheMouseLeaves()
    {
        Panel panel;
        openStorage(panel);
        Updates updated(panel);
        leave(panel);
        QCOMPARE(updated.size(), 0);
        panel.setDescription(QStringLiteral("shown, not typed"));
        leave(panel);
        QCOMPARE(updated.size(), 0);

        type(panel, QStringLiteral("new words"));
        leave(panel);
        leave(panel);
        QCOMPARE(updated.size(), 1);
        const RestorePoint point = updated.first();
        QCOMPARE(point.description(), QStringLiteral("new words"));
        QCOMPARE(point.filename(), QStringLiteral("b.rsp"));
        QCOMPARE(*point.entries(), (QMap<quint16, qint32>{{17, 42}}));
    }

    void editedDescriptionIsCommittedBeforeTheSelectionChanges()
    {
        Panel panel;
        openStorage(panel);
        list(panel)->setCurrentIndex(0);
        Updates updated(panel);
        type(panel, QStringLiteral("typed for Alpha"));
        list(panel)->setCurrentIndex(2);
        QCOMPARE(updated.size(), 1);
        const RestorePoint point = updated.first();
        QCOMPARE(point.deviceName(), QStringLiteral("Alpha"));
        QCOMPARE(point.description(), QStringLiteral("typed for Alpha"));
        QCOMPARE(editor(panel)->toPlainText(), QStringLiteral("about beta"));
        leave(panel);
        QCOMPARE(updated.size(), 1);

        // A reload replaces the selection too.
        type(panel, QStringLiteral("typed for beta"));
        panel.reload();
        QCOMPARE(updated.size(), 2);
        QCOMPARE(updated.last().deviceName(), QStringLiteral("beta"));
    }

    void editedDescriptionIsCommittedWhenHidden()
    {
        Panel panel;
        panel.changeStoragePath(storage.path());
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.reload();
        settle(panel);
        Updates updated(panel);
        type(panel, QStringLiteral("before hiding"));
        panel.hide();
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.first().description(), QStringLiteral("before hiding"));
    }

    void deletingDropsAPendingEdit()
    {
        Panel panel;
        openStorage(panel);
        Updates updated(panel);
        type(panel, QStringLiteral("soon gone"));
        QTest::mouseClick(child<QPushButton>(panel, "pb_deleteRestorePoint"), Qt::LeftButton);
        panel.reload();
        settle(panel);
        leave(panel);
        QCOMPARE(updated.size(), 0);
    }

    void exportsTheSelectedPoint()
    {
        QTemporaryDir target;
        Panel panel;
        openStorage(panel);
        list(panel)->setCurrentIndex(2);
        panel.saveAnswer = QDir(target.path()).filePath(QStringLiteral("mine.rsp"));
        QTest::mouseClick(child<QPushButton>(panel, "pb_exportRestorePoint"), Qt::LeftButton);
        settle(panel);
        QCOMPARE(panel.asked, (QStringList{"Export RestorePoint to file", "RestorePoints (*.rsp)"}));
        QVERIFY(panel.messages.isEmpty());
        const RestorePoint exported = RestorePoint::importFromFile(panel.saveAnswer);
        QVERIFY(exported.isValid());
        QCOMPARE(exported.deviceName(), QStringLiteral("beta"));
        QCOMPARE(*exported.entries(), (QMap<quint16, qint32>{{17, 42}}));

        panel.saveAnswer.clear();
        QTest::mouseClick(child<QPushButton>(panel, "pb_exportRestorePoint"), Qt::LeftButton);
        QVERIFY(panel.messages.isEmpty());
    }

    void failedExportIsShown()
    {
        Panel panel;
        openStorage(panel);
        panel.saveAnswer = QDir(storage.path()).filePath(QStringLiteral("missing/folder/x.rsp"));
        QTest::mouseClick(child<QPushButton>(panel, "pb_exportRestorePoint"), Qt::LeftButton);
        settle(panel);
        QCOMPARE(panel.messages.size(), 1);
        QVERIFY(panel.messages.first().startsWith(QLatin1String("Export RestorePoint: ")));
        QVERIFY(panel.messages.first().contains(QLatin1String("x.rsp")));
    }

    void pointChangedSinceTheListIsNotHandedOn_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("change");
        for (const char *action : {"load", "export", "description"}) {
            for (const char *change : {"tampered, size and times kept", "removed", "another point"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(action, change))) << action << change;
        }
    }

    void pointChangedSinceTheListIsNotHandedOn()
    {
        // The list shows a.rsp as "beta"; then the file changes behind the
        // panel's back, and the user acts on the point the list shows.
        QFETCH(QString, action);
        QFETCH(QString, change);
        QTemporaryDir target;
        Panel panel;
        panel.show();
        openStorage(panel);
        list(panel)->setCurrentIndex(2);
        QCOMPARE(editor(panel)->toPlainText(), QStringLiteral("about beta"));
        const QString file = QDir(storage.path()).filePath(QStringLiteral("a.rsp"));
        if (change == QLatin1String("removed")) {
            QVERIFY(QFile::remove(file));
        } else if (change == QLatin1String("another point")) {
            QVERIFY(Files::write(storage.path(), QStringLiteral("a.rsp"), Files::point(QStringLiteral("beta2"))).isValid());
        } else {
            struct stat before {};
            QCOMPARE(::stat(QFile::encodeName(file).constData(), &before), 0);
            QByteArray bytes = Files::readBytes(file);
            const int at = bytes.lastIndexOf(QByteArray("\0b\0e\0t\0a", 8));
            QVERIFY(at > 0);
            bytes[at + 1] = 'B';
            QVERIFY(Files::writeBytes(file, bytes));
            const timespec times[2] = {before.st_atim, before.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
            QCOMPARE(QFileInfo(file).size(), qint64(before.st_size));
        }

        QSignalSpy load(&panel, &RestorePointWidgetV2::loadRestorePointClicked);
        Updates updated(panel);
        panel.saveAnswer = QDir(target.path()).filePath(QStringLiteral("out.rsp"));
        if (action == QLatin1String("load")) {
            QTest::mouseClick(child<QPushButton>(panel, "pb_loadRestorePoint"), Qt::LeftButton);
        } else if (action == QLatin1String("export")) {
            QTest::mouseClick(child<QPushButton>(panel, "pb_exportRestorePoint"), Qt::LeftButton);
        } else {
            type(panel, QStringLiteral("new words"));
            leave(panel);
        }
        QCOMPARE(load.count(), 0);
        QCOMPARE(updated.size(), 0);
        QVERIFY(!QFile::exists(panel.saveAnswer));
        QCOMPARE(panel.messages.size(), 1);
        QVERIFY2(panel.messages.first().contains(QDir::toNativeSeparators(file)), qPrintable(panel.messages.first()));
        QVERIFY2(panel.messages.first().contains(QLatin1String("changed, damaged or removed")),
                 qPrintable(panel.messages.first()));

        // The list is read again: it shows what the folder holds now.
        settle(panel);
        QCOMPARE(shownNames(panel), change == QLatin1String("another point")
                                        ? (QStringList{"Alpha", "alpha", "beta2"})
                                        : (QStringList{"Alpha", "alpha"}));
    }

    void panelGoneWhileReading()
    {
        // Deleted with its read under way, as a page whose device goes: the
        // worker ends on its own and hands nothing to the panel.
        QTemporaryDir many;
        for (int i = 0; i < 300; ++i)
            QVERIFY(Files::write(many.path(), QStringLiteral("%1.rsp").arg(i), Files::point(QStringLiteral("p%1").arg(i)))
                        .isValid());
        for (int round = 0; round < 2; ++round) {
            auto panel = std::make_unique<Panel>();
            panel->changeStoragePath(many.path());
            panel->reload();
            QVERIFY(panel->isReloading());
            if (round == 1)
                QVERIFY(QTest::qWaitFor([&] { return list(*panel)->count() > 0; }));
            panel.reset();
            QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
            QCoreApplication::processEvents();
        }
    }

    void fileWorkOnASlowDiskKeepsThePanelAnswering_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("export") << "export";
        QTest::newRow("import") << "import";
    }

    void fileWorkOnASlowDiskKeepsThePanelAnswering()
    {
        // The disk takes its time to sync the file: the window keeps
        // answering (its timer fires) while the panel waits, and the outcome
        // comes once the disk is done.
        QFETCH(QString, action);
        QTemporaryDir elsewhere;
        const QString picked = QDir(elsewhere.path()).filePath(QStringLiteral("picked.rsp"));
        QVERIFY(Files::write(elsewhere.path(), QStringLiteral("picked.rsp"), Files::point(QStringLiteral("imported")))
                    .isValid());
        Panel panel;
        panel.show();
        openStorage(panel);
        list(panel)->setCurrentIndex(2);
        SlowDisk disk;
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, &panel, [&ticks] { ++ticks; });
        ticker.start(5);
        panel.saveAnswer = QDir(elsewhere.path()).filePath(QStringLiteral("out.rsp"));
        panel.openAnswer = picked;
        QTest::mouseClick(child<QPushButton>(panel, action == QLatin1String("export") ? "pb_exportRestorePoint"
                                                                                     : "pb_importRestorePoint"),
                          Qt::LeftButton);
        QVERIFY(disk.waitUntilHeld());
        QVERIFY(!disk.heldTheWindow());
        const int before = ticks;
        QVERIFY(QTest::qWaitFor([&] { return ticks >= before + 10; }));
        QVERIFY(disk.isHeld());
        QVERIFY(panel.isReloading());
        QCOMPARE(list(panel)->count(), 3);
        QVERIFY(!QFile::exists(panel.saveAnswer));

        disk.letGo();
        settle(panel);
        QVERIFY(panel.messages.isEmpty());
        if (action == QLatin1String("export")) {
            QCOMPARE(RestorePoint::importFromFile(panel.saveAnswer).deviceName(), QStringLiteral("beta"));
        } else {
            QCOMPARE(list(panel)->count(), 4);
            QVERIFY(shownNames(panel).contains(QStringLiteral("imported")));
        }
    }

    void importStartsInTheStorageFolder_data()
    {
        QTest::addColumn<bool>("storagePathSet");
        QTest::newRow("storage path") << true;
        QTest::newRow("default path") << false;
    }

    void importStartsInTheStorageFolder()
    {
        QFETCH(bool, storagePathSet);
        Panel panel;
        if (storagePathSet)
            panel.changeStoragePath(storage.path());
        QTest::mouseClick(child<QPushButton>(panel, "pb_importRestorePoint"), Qt::LeftButton);
        QCOMPARE(panel.openDirectory,
                 storagePathSet ? storage.path() : RestorePointWidgetV2::defaultStoragePath());
    }

    void importDialogOpensInTheStorageFolder()
    {
        // The toolkit's own dialog, as the user gets it: it shows the
        // storage folder, where the points are, not the working folder.
        RestorePointWidgetV2 panel;
        panel.changeStoragePath(storage.path());
        QVERIFY(QDir(storage.path()).canonicalPath() != QDir::current().canonicalPath());
        QString shown;
        QString caption;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, &panel, [&] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QFileDialog *>(window);
                if (!dialog || !dialog->isVisible())
                    continue;
                shown = dialog->directory().canonicalPath();
                caption = dialog->windowTitle();
                dialog->reject();
                look.stop();
            }
        });
        look.start(0);
        const QStringList before = Files::fileNames(storage.path());
        QTest::mouseClick(child<QPushButton>(panel, "pb_importRestorePoint"), Qt::LeftButton);
        QCOMPARE(caption, QStringLiteral("Import RestorePoint from file"));
        QCOMPARE(shown, QDir(storage.path()).canonicalPath());
        QCOMPARE(Files::fileNames(storage.path()), before);

        // The next import starts in the storage folder again, also when it
        // has changed.
        QTemporaryDir other;
        panel.changeStoragePath(other.path());
        shown.clear();
        look.start(0);
        QTest::mouseClick(child<QPushButton>(panel, "pb_importRestorePoint"), Qt::LeftButton);
        QCOMPARE(shown, QDir(other.path()).canonicalPath());
    }

    void importsACopyUnderANewName()
    {
        QTemporaryDir source;
        const RestorePoint original =
            Files::write(source.path(), QStringLiteral("picked.rsp"), Files::point(QStringLiteral("imported")));
        QVERIFY(original.isValid());
        Panel panel;
        openStorage(panel);
        const QStringList before = Files::fileNames(storage.path());
        panel.openAnswer = QDir(source.path()).filePath(QStringLiteral("picked.rsp"));
        QTest::mouseClick(child<QPushButton>(panel, "pb_importRestorePoint"), Qt::LeftButton);
        settle(panel);
        QCOMPARE(panel.asked, (QStringList{"Import RestorePoint from file", "RestorePoints (*.rsp)"}));
        QVERIFY(panel.messages.isEmpty());

        QStringList added = Files::fileNames(storage.path());
        for (const QString &name : before)
            added.removeOne(name);
        QCOMPARE(added.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{15}\\.rsp$")).match(added.first()).hasMatch());
        const RestorePoint copy = RestorePoint::loadFromFile(storage.path(), added.first());
        QCOMPARE(copy.description(), original.description());
        QCOMPARE(*copy.entries(), *original.entries());
        QVERIFY(QFile::exists(panel.openAnswer));
        QVERIFY(shownNames(panel).contains(QStringLiteral("imported")));
    }

    void badImportChangesNothingAndSaysSo_data()
    {
        badFilesNeverAppear_data();
        QTest::newRow("missing file") << Files::Damage(-1);
    }

    void badImportChangesNothingAndSaysSo()
    {
        QFETCH(Files::Damage, damage);
        QTemporaryDir source;
        const QString picked = QDir(source.path()).filePath(QStringLiteral("picked.rsp"));
        if (int(damage) >= 0)
            QVERIFY(Files::writeBytes(picked, Files::damaged(source.path(), damage)));
        Panel panel;
        openStorage(panel);
        const QStringList before = Files::fileNames(storage.path());
        panel.openAnswer = picked;
        QTest::mouseClick(child<QPushButton>(panel, "pb_importRestorePoint"), Qt::LeftButton);
        settle(panel);
        QCOMPARE(panel.messages.size(), 1);
        QVERIFY(panel.messages.first().startsWith(QLatin1String("Import RestorePoint: ")));
        QVERIFY(panel.messages.first().contains(QLatin1String("Nothing was imported")));
        QCOMPARE(Files::fileNames(storage.path()), before);
        QCOMPARE(list(panel)->count(), 3);
    }

    void importOfAFifoReturnsAtOnce_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("FIFO") << false;
        QTest::newRow("link to a FIFO") << true;
    }

    void importOfAFifoReturnsAtOnce()
    {
        // Nothing ever writes to the FIFO: opening it to read would hold the
        // window until something did.
        QFETCH(bool, link);
        QTemporaryDir source;
        const QString fifo = QDir(source.path()).filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString picked = QDir(source.path()).filePath(QStringLiteral("picked.rsp"));
        if (link)
            QVERIFY(QFile::link(fifo, picked));
        Panel panel;
        openStorage(panel);
        const QStringList before = Files::fileNames(storage.path());
        panel.openAnswer = link ? picked : fifo;
        QTest::mouseClick(child<QPushButton>(panel, "pb_importRestorePoint"), Qt::LeftButton);
        settle(panel);
        QCOMPARE(panel.messages,
                 QStringList{QStringLiteral("Import RestorePoint: The file %1 could not be read. Nothing was imported.")
                                 .arg(QDir::toNativeSeparators(panel.openAnswer))});
        QCOMPARE(Files::fileNames(storage.path()), before);
        QCOMPARE(list(panel)->count(), 3);
    }

    void cancelledImportDoesNothing()
    {
        Panel panel;
        openStorage(panel);
        QSignalSpy resets(list(panel)->model(), &QAbstractItemModel::modelReset);
        QTest::mouseClick(child<QPushButton>(panel, "pb_importRestorePoint"), Qt::LeftButton);
        QVERIFY(panel.messages.isEmpty());
        QCOMPARE(resets.count(), 0);
    }

    void paintsTheSelectedPoint()
    {
        Panel panel;
        panel.resize(648, 300);
        panel.changeStoragePath(storage.path());
        panel.reload();
        settle(panel);
        const QRect comboArea = list(panel)->geometry();
        const QRect editorArea = editor(panel)->geometry();
        const QImage filled = ImageCheck::render(&panel);
        list(panel)->setCurrentIndex(-1);
        const QImage empty = ImageCheck::render(&panel);
        QCOMPARE(filled.size(), QSize(648, 300));
        // The combo box and the editor show the point's texts, and only then.
        QVERIFY(filled.copy(comboArea) != empty.copy(comboArea));
        QVERIFY(filled.copy(editorArea) != empty.copy(editorArea));
        const QRect createArea = child<QPushButton>(panel, "pb_createRestorePoint")->geometry();
        QCOMPARE(filled.copy(createArea), empty.copy(createArea));
    }
};

VELKOR_TEST_MAIN(TestRestorePointWidget)
#include "tst_restorepointwidget.moc"
