#include <Velkor/velkoraccessiblenames.h>
#include <Velkor/velkorview.h>

#include <TQWidgets/tqaccessible.h>
#include <TQWidgets/tqappbutton.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <velkortest.h>

namespace {

QString nameOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// A form as the pages' forms lay it out: a grid of captions and value
// buttons under a heading, two sections each with a "Telemetry" button
// under its heading, a check box captioned by the label beside it, a
// topic with its "?", a gear, and a value stepped by "-" and "+".
struct Form
{
    Form()
    {
        // The value buttons' parts are named through the interfaces the
        // program installs.
        TQAccessible::install();
        auto *grid = new QGridLayout(&page);
        int row = 0;
        grid->addWidget(new QLabel(QStringLiteral("Quick trim"), &page), row++, 0, 1, 2);
        for (const char *axis : {"Aileron", "Elevator"}) {
            captions << new QLabel(QLatin1String(axis), &page);
            values << new TQAppButton(&page);
            grid->addWidget(captions.last(), row, 0);
            grid->addWidget(values.last(), row++, 1);
        }
        grid->addWidget(new QLabel(QStringLiteral("Signal input"), &page), row++, 0, 1, 2);
        receiver = new QPushButton(QStringLiteral("Receiver"), &page);
        grid->addWidget(receiver, row++, 0);
        telemetryIn = new QPushButton(QStringLiteral("Telemetry"), &page);
        grid->addWidget(telemetryIn, row, 0);
        grid->addWidget(new QLabel(QStringLiteral("none"), &page), row++, 1);
        grid->addWidget(new QLabel(QStringLiteral("SYS Port"), &page), row++, 0, 1, 2);
        telemetryOut = new QPushButton(QStringLiteral("Telemetry"), &page);
        grid->addWidget(telemetryOut, row++, 0);

        // A row frame: the label, then the box without a text of its own.
        auto *frame = new QFrame(&page);
        auto *line = new QHBoxLayout(frame);
        line->addWidget(new QLabel(QStringLiteral("Bank switching active"), frame));
        box = new QCheckBox(frame);
        line->addWidget(box);
        grid->addWidget(frame, row++, 0, 1, 2);

        // A section in a frame: its topic with the "?" beside it, a gear
        // alone in its frame, and an orientation stepped by "-" and "+".
        auto *section = new QFrame(&page);
        auto *column = new QVBoxLayout(section);
        auto *top = new QFrame(section);
        auto *topLine = new QHBoxLayout(top);
        topLine->addWidget(new QLabel(QStringLiteral("Device orientation"), top));
        help = new QPushButton(QStringLiteral("?"), top);
        topLine->addWidget(help);
        column->addWidget(top);
        auto *stepper = new QFrame(section);
        auto *steps = new QHBoxLayout(stepper);
        minus = new QPushButton(QStringLiteral("-"), stepper);
        shown = new QLabel(QStringLiteral("inverted"), stepper);
        plus = new QPushButton(QStringLiteral("+"), stepper);
        steps->addWidget(minus);
        steps->addWidget(shown);
        steps->addWidget(plus);
        column->addWidget(stepper);
        auto *gearFrame = new QFrame(section);
        auto *gearLine = new QHBoxLayout(gearFrame);
        gear = new QPushButton(gearFrame);
        gear->setObjectName(QStringLiteral("stkbtn_setup_A"));
        gearLine->addWidget(gear);
        gearLine->addStretch();
        column->addWidget(gearFrame);
        grid->addWidget(section, row++, 0, 1, 2);

        // A value button in a group box, with nothing beside it.
        auto *group = new QGroupBox(QStringLiteral("Virtual phasing"), &page);
        auto *groupLine = new QVBoxLayout(group);
        phasing = new TQAppButton(group);
        groupLine->addWidget(phasing);
        grid->addWidget(group, row++, 0, 1, 2);
    }

    QWidget page;
    QList<QLabel *> captions;
    QList<TQAppButton *> values;
    QPushButton *receiver = nullptr;
    QPushButton *telemetryIn = nullptr;
    QPushButton *telemetryOut = nullptr;
    QCheckBox *box = nullptr;
    QPushButton *help = nullptr;
    QPushButton *minus = nullptr;
    QLabel *shown = nullptr;
    QPushButton *plus = nullptr;
    QPushButton *gear = nullptr;
    TQAppButton *phasing = nullptr;
};

class NamedPage : public VelkorView
{
public:
    NamedPage()
        : VelkorView(nullptr)
    {
        auto *line = new QHBoxLayout(this);
        caption = new QLabel(QStringLiteral("Cyclic gain"), this);
        value = new TQAppButton(this);
        line->addWidget(caption);
        line->addWidget(value);
    }
    QLabel *caption;
    TQAppButton *value;
};

} // namespace

class TestVelkorAccessibleNames : public QObject
{
    Q_OBJECT
private slots:
    // First, while nothing has installed the buttons' interfaces: a page
    // installs them, so that its buttons take Toggle as a click also where
    // no program did (a test, the gallery).
    void pageInstallsButtonActions()
    {
        QCheckBox before(QStringLiteral("Bank switching active"));
        QSignalSpy unheard(&before, &QAbstractButton::clicked);
        QAccessible::queryAccessibleInterface(&before)->actionInterface()->doAction(
            QAccessibleActionInterface::toggleAction());
        QVERIFY(before.isChecked());
        QCOMPARE(unheard.count(), 0);

        NamedPage page;
        auto *box = new QCheckBox(QStringLiteral("Bank switching active"), &page);
        QSignalSpy clicked(box, &QAbstractButton::clicked);
        QAccessible::queryAccessibleInterface(box)->actionInterface()->doAction(
            QAccessibleActionInterface::toggleAction());
        QCOMPARE(clicked.count(), 1);
    }

    void captionsAndHeadings()
    {
        Form form;
        VelkorAccessibleNames::apply(&form.page);
        QCOMPARE(nameOf(form.values.at(0)), QStringLiteral("Aileron"));
        QCOMPARE(nameOf(form.values.at(1)), QStringLiteral("Elevator"));
        QCOMPARE(nameOf(form.values.at(0)->findChild<QPushButton *>(QStringLiteral("pb_plus"))),
                 QStringLiteral("Increase Aileron"));
        // What only one button shows is its name as it is.
        QCOMPARE(nameOf(form.receiver), QStringLiteral("Receiver"));
        QVERIFY(form.receiver->accessibleName().isEmpty());
        // Two buttons of one text, told apart by their headings.
        QCOMPARE(nameOf(form.telemetryIn), QStringLiteral("Signal input: Telemetry"));
        QCOMPARE(nameOf(form.telemetryOut), QStringLiteral("SYS Port: Telemetry"));
        QCOMPARE(nameOf(form.box), QStringLiteral("Bank switching active"));
        QCOMPARE(nameOf(form.help), QStringLiteral("Device orientation: Help"));
        // The label between "-" and "+" is what they change, not what
        // they are: they go by their section.
        QCOMPARE(nameOf(form.minus), QStringLiteral("Device orientation: Decrease"));
        QCOMPARE(nameOf(form.plus), QStringLiteral("Device orientation: Increase"));
        QCOMPARE(nameOf(form.gear), QStringLiteral("Switch view"));
        QCOMPARE(nameOf(form.phasing), QStringLiteral("Virtual phasing"));
    }

    // The same form twice on a page: every button's name differs, by the
    // headings above each, and what no heading tells apart is numbered.
    void namesDifferOnAPage()
    {
        TQAccessible::install();
        QWidget page;
        auto *column = new QVBoxLayout(&page);
        auto *buttons = new QFrame(&page);
        auto *line = new QHBoxLayout(buttons);
        auto *first = new QPushButton(QStringLiteral("Done"), buttons);
        auto *second = new QPushButton(QStringLiteral("Done"), buttons);
        line->addWidget(first);
        line->addWidget(second);
        column->addWidget(buttons);
        QList<QPushButton *> gears;
        for (const char *bank : {"Bank 1 - Gains", "Bank 2 - Gains"}) {
            auto *title = new QFrame(&page);
            auto *titleLine = new QHBoxLayout(title);
            titleLine->addWidget(new QLabel(QLatin1String(bank), title));
            column->addWidget(title);
            auto *values = new QFrame(&page);
            auto *grid = new QGridLayout(values);
            grid->addWidget(new QLabel(QStringLiteral("Cyclic gain"), values), 0, 0);
            grid->addWidget(new TQAppButton(values), 0, 1);
            auto *gear = new QPushButton(values);
            gear->setObjectName(QStringLiteral("stkbtn_gains"));
            grid->addWidget(gear, 1, 1);
            gears << gear;
            column->addWidget(values);
        }
        VelkorAccessibleNames::apply(&page);

        const QList<TQAppButton *> values = page.findChildren<TQAppButton *>();
        QCOMPARE(values.size(), 2);
        QStringList names;
        for (TQAppButton *value : values)
            names << nameOf(value);
        names.sort();
        QCOMPARE(names, (QStringList{"Bank 1 - Gains: Cyclic gain", "Bank 2 - Gains: Cyclic gain"}));
        QCOMPARE(nameOf(gears.at(0)), QStringLiteral("Bank 1 - Gains: Switch view"));
        QCOMPARE(nameOf(gears.at(1)), QStringLiteral("Bank 2 - Gains: Switch view"));
        QCOMPARE(nameOf(first), QStringLiteral("Done (1)"));
        QCOMPARE(nameOf(second), QStringLiteral("Done (2)"));
    }

    // A name the page gives is kept, and counts as taken; the names given
    // here follow the captions when given again.
    void ownNamesKeptGivenNamesFollow()
    {
        Form form;
        form.values.at(1)->setAccessibleName(QStringLiteral("Elevator trim"));
        form.telemetryOut->setAccessibleName(QStringLiteral("SYS port telemetry"));
        VelkorAccessibleNames::apply(&form.page);
        QCOMPARE(nameOf(form.values.at(1)), QStringLiteral("Elevator trim"));
        QCOMPARE(nameOf(form.telemetryOut), QStringLiteral("SYS port telemetry"));
        QCOMPARE(nameOf(form.telemetryIn), QStringLiteral("Telemetry"));

        form.captions.at(0)->setText(QStringLiteral("Roll"));
        form.telemetryOut->setAccessibleName(QString());
        VelkorAccessibleNames::apply(&form.page);
        QCOMPARE(nameOf(form.values.at(0)), QStringLiteral("Roll"));
        QCOMPARE(nameOf(form.values.at(1)), QStringLiteral("Elevator trim"));
        QCOMPARE(nameOf(form.telemetryIn), QStringLiteral("Signal input: Telemetry"));
    }

    // A page names its widgets once it is shown, and again when its
    // language changes.
    void pageNamesWhenShown()
    {
        NamedPage page;
        QVERIFY(page.value->accessibleName().isEmpty());
        page.show();
        QTRY_COMPARE(nameOf(page.value), QStringLiteral("Cyclic gain"));
        page.caption->setText(QStringLiteral("Roll gain"));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&page, &change);
        QTRY_COMPARE(nameOf(page.value), QStringLiteral("Roll gain"));
    }
};

VELKOR_TEST_MAIN(TestVelkorAccessibleNames)
#include "tst_velkoraccessiblenames.moc"
