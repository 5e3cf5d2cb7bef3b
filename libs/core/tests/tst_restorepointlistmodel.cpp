#include <TQCore/restorepointlistmodel.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <velkortest.h>

namespace {

RestorePoint point(const QString &name, RestorePoint::Profile profile = RestorePoint::Tarvo_FBL,
                   const QString &id = QStringLiteral("ID1"), const QString &fw = QStringLiteral("5.3"))
{
    RestorePoint p(profile, id, fw);
    p.setDeviceName(name);
    return p;
}

QStringList names(const RestorePointListModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.sourceData(row).deviceName();
    return out;
}

} // namespace

class TestRestorePointListModel : public QObject
{
    Q_OBJECT
private slots:
    void headers()
    {
        RestorePointListModel model;
        QCOMPARE(model.columnCount(), 6);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Created"));
        QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("Description"));
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }

    void sortsCaseInsensitivelyAndStably()
    {
        RestorePointListModel model;
        model.setSourceData({point(QStringLiteral("beta")), point(QStringLiteral("Alpha")), point(QStringLiteral("alpha"))},
                            RestorePoint::Tarvo_FBL, QString(), QString());
        QCOMPARE(names(model), (QStringList{QStringLiteral("Alpha"), QStringLiteral("alpha"), QStringLiteral("beta")}));
        model.setSourceData({point(QStringLiteral("alpha")), point(QStringLiteral("Alpha"))}, RestorePoint::Tarvo_FBL,
                            QString(), QString());
        QCOMPARE(names(model), (QStringList{QStringLiteral("alpha"), QStringLiteral("Alpha")}));
    }

    void filters_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("fw");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("profile only") << QString() << QString() << QStringList{"a", "b", "c"};
        QTest::newRow("identifier") << QStringLiteral("ID2") << QString() << QStringList{"c"};
        QTest::newRow("identifier is case sensitive") << QStringLiteral("id2") << QString() << QStringList{};
        QTest::newRow("firmware") << QString() << QStringLiteral("5.1") << QStringList{"b"};
        QTest::newRow("both") << QStringLiteral("ID1") << QStringLiteral("5.3") << QStringList{"a"};
    }

    void filters()
    {
        QFETCH(QString, id);
        QFETCH(QString, fw);
        QFETCH(QStringList, expected);
        RestorePointListModel model;
        model.setSourceData({point("a"), point("b", RestorePoint::Tarvo_FBL, "ID1", "5.1"),
                             point("c", RestorePoint::Tarvo_FBL, "ID2"), point("d", RestorePoint::Tarvo_MR), RestorePoint()},
                            RestorePoint::Tarvo_FBL, id, fw);
        QCOMPARE(names(model), expected);
    }

    void dataIsTheSameInEveryColumn()
    {
        RestorePointListModel model;
        model.setSourceData({point(QStringLiteral("Heli"))}, RestorePoint::Tarvo_FBL, QString(), QString());
        const QString text = model.data(model.index(0, 0)).toString();
        QVERIFY(text.startsWith(QLatin1String("Heli ")));
        QCOMPARE(model.data(model.index(0, 5)).toString(), text);
        QCOMPARE(model.data(model.index(0, 2), Qt::ToolTipRole).toString(), text);
        QVERIFY(!model.data(model.index(0, 0), Qt::DecorationRole).isValid());
        QVERIFY(model.flags(model.index(0, 5)) & Qt::ItemIsEditable);
        QVERIFY(!(model.flags(model.index(0, 3)) & Qt::ItemIsEditable));
    }

    void setData()
    {
        QTemporaryDir dir;
        RestorePoint p = point(QStringLiteral("Heli"));
        QVERIFY(p.writeToFile(dir.path(), QStringLiteral("h.rsp")));
        RestorePointListModel model;
        model.setSourceData({p}, RestorePoint::Tarvo_FBL, QString(), QString());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        QVERIFY(!model.setData(model.index(0, 5), QStringLiteral("x"), Qt::DisplayRole));
        QVERIFY(!model.setData(model.index(0, 4), QStringLiteral("x"), Qt::EditRole));
        QCOMPARE(changed.count(), 0);
        QVERIFY(model.sourceData(0).description().isEmpty());

        QVERIFY(model.setData(model.index(0, 5), QStringLiteral("new text"), Qt::EditRole));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(RestorePoint::loadFromFile(dir.path(), QStringLiteral("h.rsp")).description(), QStringLiteral("new text"));
        QVERIFY(p.description().isEmpty()); // the caller's copy is its own

        QVERIFY(model.setData(model.index(0, 3), QStringLiteral("Renamed"), Qt::EditRole));
        QCOMPARE(model.sourceData(0).deviceName(), QStringLiteral("Renamed"));

        // Never saved, so no file to write: the change stays in the model and
        // the result is false.
        model.setSourceData({point(QStringLiteral("unsaved"))}, RestorePoint::Tarvo_FBL, QString(), QString());
        QVERIFY(!model.setData(model.index(0, 5), QStringLiteral("y"), Qt::EditRole));
        QCOMPARE(model.sourceData(0).description(), QStringLiteral("y"));
    }

    void clear()
    {
        RestorePointListModel model;
        model.setSourceData({point("a")}, RestorePoint::Tarvo_FBL, QString(), QString());
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(reset.count(), 1);
    }
};

VELKOR_TEST_MAIN(TestRestorePointListModel)
#include "tst_restorepointlistmodel.moc"
