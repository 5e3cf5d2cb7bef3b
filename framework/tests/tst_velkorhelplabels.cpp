/*
 * Checks that one toggle shows or hides a page's three help texts together. Each test builds its
 * own HelpPage, passes toggle a button carrying a Point property or the bare value, then reads the
 * labels' hidden flags. Point is a zero-based index; when it names no label, toggle returns false
 * and changes nothing.
 */
#include <Velkor/velkorhelplabels.h>

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <velkortest.h>

namespace {

// Three help texts on a page that is never shown.
struct HelpPage
{
    HelpPage()
    {
        for (int i = 0; i < 3; ++i)
            labels << new QLabel(QStringLiteral("help %1").arg(i), &page);
        help.setLabels(labels);
    }
    bool allHidden() const
    {
        // isHidden reads each label's own flag; isVisible would be false throughout, as the parent
        // stays unshown.
        return std::all_of(labels.cbegin(), labels.cend(),
                           [](const QLabel *l) { return l->isHidden(); });
    }
    bool allShown() const
    {
        return std::none_of(labels.cbegin(), labels.cend(),
                            [](const QLabel *l) { return l->isHidden(); });
    }

    // Destroyed last, since it owns the labels; the list holds only plain pointers.
    QWidget page;
    QList<QLabel *> labels;
    VelkorHelpLabels help;
};

} // namespace

class TestVelkorHelpLabels : public QObject
{
    Q_OBJECT
private slots:
    void startHiddenAndToggleTogether()
    {
        HelpPage p;
        QVERIFY(p.allHidden());
        QCOMPARE(p.help.count(), 3);
        QPushButton button;
        button.setProperty("Point", 2u);
        QVERIFY(p.help.toggle(&button));
        QVERIFY(p.allShown());
        QVERIFY(p.help.shown());
        button.setProperty("Point", 0u);
        QVERIFY(p.help.toggle(&button));
        QVERIFY(p.allHidden());
        QVERIFY(!p.help.shown());
    }

    // The clicked one's own state decides, also when the others differ.
    void clickedLabelDecides()
    {
        HelpPage p;
        // Only label 1 is shown, so toggling by it hides all three; label 0 is then hidden, so
        // toggling by it shows them.
        p.labels[1]->show();
        QVERIFY(p.help.toggle(QVariant(1)));
        QVERIFY(p.allHidden());
        QVERIFY(p.help.toggle(QVariant(0)));
        QVERIFY(p.allShown());
    }

    void pointsThatNameNoText_data()
    {
        QTest::addColumn<QVariant>("point");
        QTest::newRow("missing") << QVariant();
        QTest::newRow("text") << QVariant(QStringLiteral("two"));
        // Rounding would give 2, a valid index.
        QTest::newRow("fraction") << QVariant(1.5);
        QTest::newRow("negative") << QVariant(-1);
        QTest::newRow("one beyond") << QVariant(3u);
        // The low 32 bits are zero, so narrowing to a 32-bit int would give valid index 0.
        QTest::newRow("far beyond") << QVariant(qulonglong(1) << 40);
    }

    void pointsThatNameNoText()
    {
        QFETCH(QVariant, point);
        HelpPage p;
        QPushButton button;
        if (point.isValid())
            button.setProperty("Point", point);
        QVERIFY(!p.help.toggle(&button));
        QVERIFY(!p.help.toggle(point));
        QVERIFY(p.allHidden());
        QVERIFY(!p.help.toggle(static_cast<QAbstractButton *>(nullptr)));
    }

    void numbersAsTextAndWholeFloats()
    {
        HelpPage p;
        QVERIFY(p.help.toggle(QVariant(QStringLiteral("1"))));
        QVERIFY(p.allShown());
        QVERIFY(p.help.toggle(QVariant(2.0)));
        QVERIFY(p.allHidden());
    }

    void labelGoneBeforeTheList()
    {
        HelpPage p;
        // takeAt also drops the pointer from the test's list, so allShown reads only the two
        // living labels.
        delete p.labels.takeAt(1);
        QVERIFY(!p.help.toggle(QVariant(1)));
        QVERIFY(p.help.toggle(QVariant(0)));
        QVERIFY(p.allShown());
    }
};

VELKOR_TEST_MAIN(TestVelkorHelpLabels)
#include "tst_velkorhelplabels.moc"
