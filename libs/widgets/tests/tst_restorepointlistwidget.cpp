#include <TQWidgets/restorepointlistwidget.h>
#include <TQWidgets/tqmessages.h>

#include "imagecheck.h"
#include "restorepointfiles.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTranslator>

#include <TQCore/restorepointlistmodel.h>

#include <velkortest.h>

namespace {

// The table with its menu and dialogs answered by the test.
class Table : public RestorePointListWidget
{
public:
    QString choose;         // menu entry to trigger
    QStringList menuTexts;  // entries of the last menu, "-" for separators
    bool boldLoad = false;
    bool answerYes = false;
    QStringList questions;
    QString saveAnswer;
    QString openAnswer;
    QString openDirectory;
    QStringList messages;

protected:
    void execContextMenu(QMenu *menu, const QPoint &) override
    {
        menuTexts.clear();
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            menuTexts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (action->text() == QLatin1String("Load RestorePoint"))
                boldLoad = action->font().bold();
            if (action->text() == choose)
                chosen = action;
        }
        if (chosen)
            chosen->trigger();
    }
    QString askSaveFileName(const QString &, const QString &) override { return saveAnswer; }
    QString askOpenFileName(const QString &, const QString &directory, const QString &) override
    {
        openDirectory = directory;
        return openAnswer;
    }

private:
    // The table's boxes reach the test while the table lives: questions
    // get answerYes, messages OK.
    TQMessages::Responder m_user{[this](const TQMessages::Message &message) {
        const QString line = message.title + QLatin1String(": ") + message.text;
        if (message.buttons.testFlag(QMessageBox::Yes)) {
            questions << line;
            return answerYes ? QMessageBox::Yes : QMessageBox::No;
        }
        messages << line;
        return QMessageBox::Ok;
    }};
};

QTableView *view(QWidget &table)
{
    return table.findChild<QTableView *>(QStringLiteral("tblRestorePoints"));
}

QComboBox *filter(QWidget &table)
{
    return table.findChild<QComboBox *>(QStringLiteral("cmbFilter"));
}

QStringList shownNames(QWidget &table)
{
    QStringList names;
    const QAbstractItemModel *model = view(table)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 3).data().toString().section(QLatin1Char(' '), 0, 0);
    names.sort();
    return names;
}

void rightClick(QWidget &table, int row)
{
    QTableView *tableView = view(table);
    const QPoint pos = row >= 0 ? tableView->visualRect(tableView->model()->index(row, 3)).center()
                                : QPoint(5, tableView->viewport()->height() - 5);
    emit tableView->customContextMenuRequested(pos);
}

const QStringList pointMenu{"Load RestorePoint", "-", "Delete RestorePoint", "-", "Export RestorePoint to file...",
                            "Import RestorePoint from file...", "-", "Reload RestorePoint list"};

} // namespace

class TestRestorePointListWidget : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir storage;

    // Shown, so that rows have places for the right clicks.
    void showStorage(Table &table)
    {
        table.resize(642, 400);
        table.setCustomStoragePath(storage.path());
        table.show();
    }

private slots:
    void init()
    {
        QVERIFY(storage.isValid());
        for (const QString &name : Files::fileNames(storage.path()))
            QFile::remove(QDir(storage.path()).filePath(name));
        const QString mine = QStringLiteral("MINE");
        const QString other = QStringLiteral("OTHER");
        const QString current = QStringLiteral("5.3.1");
        const QString old = QStringLiteral("5.1.0");
        Files::write(storage.path(), "1.rsp", Files::point("mineNow", RestorePoint::Pellar_FBL, mine, current));
        Files::write(storage.path(), "2.rsp", Files::point("mineOld", RestorePoint::Pellar_FBL, mine, old));
        Files::write(storage.path(), "3.rsp", Files::point("otherNow", RestorePoint::Pellar_FBL, other, current));
        Files::write(storage.path(), "4.rsp", Files::point("otherOld", RestorePoint::Pellar_FBL, other, old));
        Files::write(storage.path(), "5.rsp", Files::point("tarvo", RestorePoint::Tarvo_FBL, mine, current));
        QCOMPARE(Files::fileNames(storage.path()).size(), 5);
    }

    void form()
    {
        Table table;
        QCOMPARE(table.objectName(), QStringLiteral("RestorePointListWidget"));
        QCOMPARE(table.profile(), RestorePoint::Pellar_FBL);
        QCOMPARE(filter(table)->count(), 4);
        QCOMPARE(filter(table)->currentIndex(), 0);
        QCOMPARE(filter(table)->itemText(3), QStringLiteral("this device's RestorePoints with this firmware version"));
        QVERIFY(view(table)->isSortingEnabled());
        QVERIFY(!view(table)->verticalHeader()->isVisible());
        QCOMPARE(view(table)->horizontalHeader()->sortIndicatorSection(), 0);
        QCOMPARE(view(table)->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(view(table)->contextMenuPolicy(), Qt::CustomContextMenu);
    }

    void storagePath()
    {
        Table table;
        QCOMPARE(table.storagePath(), RestorePointListWidget::defaultStoragePath());
        table.setCustomStoragePath(storage.path());
        QCOMPARE(table.storagePath(), storage.path());
        QCOMPARE(table.customStoragePath(), storage.path());
        QCOMPARE(shownNames(table).size(), 4);
    }

    void filters_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QStringList>("expected");
        const QStringList all{"mineNow", "mineOld", "otherNow", "otherOld"};
        QTest::newRow("all") << 0 << QStringLiteral("MINE") << all;
        QTest::newRow("this device") << 1 << QStringLiteral("MINE") << QStringList{"mineNow", "mineOld"};
        QTest::newRow("this device, none stored") << 1 << QString() << all;
        QTest::newRow("this firmware") << 2 << QStringLiteral("MINE") << QStringList{"mineNow", "otherNow"};
        QTest::newRow("this device and firmware") << 3 << QStringLiteral("MINE") << QStringList{"mineNow"};
    }

    void filters()
    {
        QFETCH(int, index);
        QFETCH(QString, identifier);
        QFETCH(QStringList, expected);
        Table table;
        table.setCustomStoragePath(storage.path());
        table.setUniqueIdentifier(identifier);
        table.setFirmwareVersion(QStringLiteral("5.3.1"));
        filter(table)->setCurrentIndex(index);
        QCOMPARE(shownNames(table), expected);
        table.setProfile(RestorePoint::Tarvo_FBL);
        QCOMPARE(shownNames(table), QStringList{"tarvo"});
    }

    void doubleClickSelectsExceptOnTheDescription()
    {
        Table table;
        table.setCustomStoragePath(storage.path());
        QSignalSpy selected(&table, &RestorePointListWidget::restorePointSelected);
        const QAbstractItemModel *model = view(table)->model();
        emit view(table)->doubleClicked(model->index(0, RestorePointListModel::DescriptionColumn));
        QCOMPARE(selected.count(), 0);
        emit view(table)->doubleClicked(model->index(0, RestorePointListModel::NameColumn));
        QCOMPARE(selected.count(), 1);
        QVERIFY(selected.first().at(0).value<RestorePoint>().isValid());
        emit view(table)->doubleClicked(QModelIndex());
        QCOMPARE(selected.count(), 1);
    }

    void hiddenColumns()
    {
        Table table;
        view(table)->setColumnHidden(3, true);
        table.setHiddenColumns(RestorePointListWidget::CreatedColumn | RestorePointListWidget::DescriptionColumn);
        QVERIFY(view(table)->isColumnHidden(0));
        QVERIFY(view(table)->isColumnHidden(5));
        QVERIFY(!view(table)->isColumnHidden(4));
        QCOMPARE(table.hiddenColumns(),
                 RestorePointListWidget::CreatedColumn | RestorePointListWidget::DescriptionColumn);
        table.setHiddenColumns({});
        for (int column : {0, 1, 2, 4, 5})
            QVERIFY(!view(table)->isColumnHidden(column));
        QVERIFY(view(table)->isColumnHidden(3));
        QCOMPARE(table.hiddenColumns(), RestorePointListWidget::Columns());
    }

    void contextMenuEntries()
    {
        Table table;
        showStorage(table);
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        rightClick(table, 0);
        QCOMPARE(table.menuTexts, pointMenu);
        QVERIFY(table.boldLoad);
        rightClick(table, -1);
        QCOMPARE(table.menuTexts, (QStringList{"Import RestorePoint from file...", "-", "Reload RestorePoint list"}));
    }

    void contextMenuLoads()
    {
        Table table;
        showStorage(table);
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QSignalSpy selected(&table, &RestorePointListWidget::restorePointSelected);
        table.choose = QStringLiteral("Load RestorePoint");
        rightClick(table, 1);
        QCOMPARE(selected.count(), 1);
        const QString name = view(table)->model()->index(1, 3).data().toString();
        const RestorePoint point = selected.first().at(0).value<RestorePoint>();
        QCOMPARE(point.deviceName() + QLatin1Char(' ') + point.created().toString(Qt::TextDate), name);
    }

    void contextMenuDeletesAfterAsking()
    {
        Table table;
        showStorage(table);
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.choose = QStringLiteral("Delete RestorePoint");
        rightClick(table, 0);
        QCOMPARE(table.questions,
                 QStringList{"Confirmation: Are you sure you want to delete the selected RestorePoint?"});
        QCOMPARE(Files::fileNames(storage.path()).size(), 5);
        table.answerYes = true;
        rightClick(table, 0);
        QCOMPARE(Files::fileNames(storage.path()).size(), 4);
        QCOMPARE(shownNames(table).size(), 3);
    }

    void contextMenuExportsAndImports()
    {
        QTemporaryDir other;
        Table table;
        showStorage(table);
        QVERIFY(QTest::qWaitForWindowExposed(&table));

        table.choose = QStringLiteral("Export RestorePoint to file...");
        table.saveAnswer = QDir(other.path()).filePath(QStringLiteral("out.rsp"));
        rightClick(table, 0);
        QVERIFY(RestorePoint::importFromFile(table.saveAnswer).isValid());
        table.saveAnswer = QDir(other.path()).filePath(QStringLiteral("no/such/dir.rsp"));
        rightClick(table, 0);
        QCOMPARE(table.messages.size(), 1);
        QVERIFY(table.messages.first().startsWith(QLatin1String("Export RestorePoint: ")));

        table.choose = QStringLiteral("Import RestorePoint from file...");
        table.openAnswer = QDir(other.path()).filePath(QStringLiteral("out.rsp"));
        rightClick(table, -1);
        // The dialog starts where the points are.
        QCOMPARE(table.openDirectory, storage.path());
        QCOMPARE(Files::fileNames(storage.path()).size(), 6);
        QCOMPARE(shownNames(table).size(), 5);

        QVERIFY(Files::writeBytes(table.openAnswer, Files::damaged(other.path(), Files::Damage::Tampered)));
        rightClick(table, -1);
        QCOMPARE(table.messages.size(), 2);
        QVERIFY(table.messages.last().startsWith(QLatin1String("Import RestorePoint: ")));
        QCOMPARE(Files::fileNames(storage.path()).size(), 6);
    }

    // The titles of the failure boxes are the file work's, translated once
    // under RestorePointFiles for the table and the panel alike.
    void failureTitlesSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("exportTitle");
        QTest::addColumn<QString>("importTitle");
        QTest::newRow("German") << "de" << "Wiederherstellungspunkt exportieren"
                                << "Wiederherstellungspunkt importieren";
        QTest::newRow("French") << "fr" << "Exporter le point de restauration"
                                << "Importer un point de restauration";
        QTest::newRow("Chinese") << "zh" << "导出还原点" << "导入还原点";
    }
    void failureTitlesSpeakTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, exportTitle);
        QFETCH(QString, importTitle);
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/Resources/Translations/tqwidgets_%1.qm").arg(language)));
        for (const char *context : {"RestorePointListWidget", "RestorePointWidgetV2"}) {
            QVERIFY2(catalogue.translate(context, "Export RestorePoint").isEmpty(), context);
            QVERIFY2(catalogue.translate(context, "Import RestorePoint").isEmpty(), context);
        }
        QVERIFY(QCoreApplication::installTranslator(&catalogue));
        QTemporaryDir other;
        Table table;
        showStorage(table);
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.choose = catalogue.translate("RestorePointListWidget", "Export RestorePoint to file...");
        table.saveAnswer = QDir(other.path()).filePath(QStringLiteral("no/such/dir.rsp"));
        rightClick(table, 0);
        table.choose = catalogue.translate("RestorePointListWidget", "Import RestorePoint from file...");
        table.openAnswer = QDir(other.path()).filePath(QStringLiteral("tampered.rsp"));
        QVERIFY(Files::writeBytes(table.openAnswer, Files::damaged(other.path(), Files::Damage::Tampered)));
        rightClick(table, -1);
        QCoreApplication::removeTranslator(&catalogue);
        QCOMPARE(table.messages.size(), 2);
        QVERIFY2(table.messages.first().startsWith(exportTitle + QLatin1String(": ")),
                 qPrintable(table.messages.first()));
        QVERIFY2(table.messages.last().startsWith(importTitle + QLatin1String(": ")),
                 qPrintable(table.messages.last()));
    }

    void contextMenuReloads()
    {
        Table table;
        table.setCustomStoragePath(storage.path());
        Files::write(storage.path(), "6.rsp", Files::point("late", RestorePoint::Pellar_FBL));
        QCOMPARE(shownNames(table).size(), 4);
        table.choose = QStringLiteral("Reload RestorePoint list");
        rightClick(table, -1);
        QCOMPARE(shownNames(table).size(), 5);
    }

    void paintsTheRows()
    {
        Table table;
        table.resize(642, 300);
        const QImage empty = ImageCheck::render(&table);
        table.setCustomStoragePath(storage.path());
        // The view lays its rows out on the event loop.
        QCoreApplication::processEvents();
        const QImage filled = ImageCheck::render(&table);
        QCOMPARE(filled.size(), QSize(642, 300));
        QTableView *tableView = view(table);
        const QRect firstRow = tableView->visualRect(tableView->model()->index(0, 0))
                                   .translated(tableView->viewport()->mapTo(&table, QPoint(0, 0)));
        QVERIFY(firstRow.isValid());
        QVERIFY(QRect(0, 0, 642, 300).contains(firstRow));
        QVERIFY(filled.copy(firstRow) != empty.copy(firstRow));
    }
};

VELKOR_TEST_MAIN(TestRestorePointListWidget)
#include "tst_restorepointlistwidget.moc"
