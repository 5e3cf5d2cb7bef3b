/*
 * Checks that TQAccessible lets an assistive tool operate and read the widgets as a user with a
 * mouse would. Helpers fetch the accessible interface of a widget, and Form records the click
 * signals and checked states of a small page. The data-driven test plays each row on two fresh
 * Forms, once with the mouse and once through doAction, and holds both to the same expected
 * signals and state. The remaining tests query roles, names, values and menus directly.
 * TQAccessible::install() has to run before the first interface is queried, which initTestCase
 * sees to.
 */
#include <TQWidgets/tqaccessible.h>
#include <TQWidgets/tqappbutton.h>
#include <TQWidgets/tqstackbutton.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTimer>
#include <QVBoxLayout>

#include <velkortest.h>

#include <memory>

namespace {

// Null when the object has no accessible interface or the interface has no actions. QAccessible
// keeps the interface in its own cache, so callers must not delete it.
QAccessibleActionInterface *actionsOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->actionInterface() : nullptr;
}

// Gives a null string when the object has no interface, so a missing interface fails a name
// comparison instead of crashing.
QString nameOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// A click of the mouse where the button takes it: a check box's or radio
// button's indicator, any other button's middle.
void mouseClick(QAbstractButton *button)
{
    // The style lays out the indicator from the option's rectangle and state, so the option is
    // filled from the button before it is asked.
    QStyleOptionButton option;
    option.initFrom(button);
    QPoint at = button->rect().center();
    if (qobject_cast<QRadioButton *>(button))
        at = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button).center();
    else if (qobject_cast<QCheckBox *>(button))
        at = button->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, button).center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

// Three radio buttons in an exclusive group and a check box, as a page
// holds them; what their signals said, in order.
struct Form
{
    // The group ids equal the array indexes, so "Preset 2" is radios[2]. The second radio button
    // starts checked, which makes the initial state "010 0". The lambdas capture this, so a Form
    // has to stay where it was built.
    Form()
    {
        auto *layout = new QVBoxLayout(&widget);
        for (int i = 0; i < 3; ++i) {
            radios[i] = new QRadioButton(QStringLiteral("Preset %1").arg(i), &widget);
            layout->addWidget(radios[i]);
            group.addButton(radios[i], i);
        }
        box = new QCheckBox(QStringLiteral("Bank switching active"), &widget);
        layout->addWidget(box);
        push = new QPushButton(QStringLiteral("Set"), &widget);
        layout->addWidget(push);
        // setChecked() emits neither clicked nor buttonClicked, so heard is still empty when a
        // test starts.
        radios[1]->setChecked(true);
        QObject::connect(&group, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), &widget,
                         [this](QAbstractButton *button) { heard << QStringLiteral("group ") + button->text(); });
        for (QAbstractButton *button : {static_cast<QAbstractButton *>(box), static_cast<QAbstractButton *>(push)})
            QObject::connect(button, &QAbstractButton::clicked, &widget, [this, button](bool checked) {
                // The bool is formatted as a number: checking the box gives "Bank switching active
                // 1", and the push button, which is not checkable, gives "Set 0".
                heard << QStringLiteral("%1 %2").arg(button->text()).arg(checked);
            });
        widget.show();
    }
    // Maps the names used in the data rows to widgets. Anything but "box" and "push" is taken as a
    // radio button by its last character, so "radio 2" gives radios[2]; that character has to be a
    // digit from 0 to 2.
    QAbstractButton *button(const QString &name)
    {
        if (name == QLatin1String("box"))
            return box;
        if (name == QLatin1String("push"))
            return push;
        return radios[name.right(1).toInt()];
    }
    // One digit for each radio button, a space, then the check box. "001 0" means that only the
    // last radio button is checked and the box is not.
    QString state() const
    {
        return QStringLiteral("%1%2%3 %4")
            .arg(radios[0]->isChecked())
            .arg(radios[1]->isChecked())
            .arg(radios[2]->isChecked())
            .arg(box->isChecked());
    }

    // Parent of the layout and of the buttons, which it deletes when it is destroyed. The pointers
    // below only refer to them.
    QWidget widget;
    QButtonGroup group;
    QRadioButton *radios[3] = {};
    QCheckBox *box = nullptr;
    QPushButton *push = nullptr;
    // Filled by the lambdas at the moment a signal is emitted, so its order is the order of the
    // signals.
    QStringList heard;
};

} // namespace

// QtTest runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". The tests build their own widgets, so none depends on what another left behind.
class TestTQAccessible : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this slot once, ahead of the tests.
    void initTestCase() { TQAccessible::install(); }

    // Toggle and Press through the accessible interface do what a click of
    // the mouse does: the same signals, in the same order, and the same
    // state after, the group kept exclusive.
    void actionsAreClicks_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<QString>("state");
        const QString toggle = QAccessibleActionInterface::toggleAction();
        const QString press = QAccessibleActionInterface::pressAction();
        // The Form starts at "010 0"; choosing the third radio button has to clear the second as
        // well, hence "001 0" and not "011 0".
        QTest::newRow("radio, toggle") << "radio 2" << toggle << QStringList{"group Preset 2"} << "001 0";
        QTest::newRow("radio, press") << "radio 0" << press << QStringList{"group Preset 0"} << "100 0";
        // The checked button of an exclusive group stays checked, and the
        // click is heard, as the mouse's is.
        QTest::newRow("checked radio, toggle") << "radio 1" << toggle << QStringList{"group Preset 1"}
                                               << "010 0";
        QTest::newRow("check box, toggle") << "box" << toggle << QStringList{"Bank switching active 1"}
                                           << "010 1";
        QTest::newRow("check box, press") << "box" << press << QStringList{"Bank switching active 1"}
                                          << "010 1";
        QTest::newRow("push button, press") << "push" << press << QStringList{"Set 0"} << "010 0";
    }
    void actionsAreClicks()
    {
        QFETCH(QString, button);
        QFETCH(QString, action);
        QFETCH(QStringList, heard);
        QFETCH(QString, state);

        // The mouse run confirms that the expected values really are those of a click; without it
        // the row would only describe the accessible path.
        Form mouse;
        mouseClick(mouse.button(button));
        QCOMPARE(mouse.heard, heard);
        QCOMPARE(mouse.state(), state);

        Form assisted;
        QAccessibleActionInterface *actions = actionsOf(assisted.button(button));
        QVERIFY(actions);
        // Only toggle has to be listed among the action names. The press rows run the action
        // without looking it up.
        if (action == QAccessibleActionInterface::toggleAction())
            QVERIFY(actions->actionNames().contains(action));
        actions->doAction(action);
        // At once, not after an animation.
        QCOMPARE(assisted.heard, heard);
        QCOMPARE(assisted.state(), state);
    }

    // A check box toggled off and on again through its interface says so
    // each time.
    void checkBoxBothWays()
    {
        Form form;
        QAccessibleActionInterface *actions = actionsOf(form.box);
        actions->doAction(QAccessibleActionInterface::toggleAction());
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(form.heard, (QStringList{"Bank switching active 1", "Bank switching active 0"}));
        QVERIFY(!form.box->isChecked());
    }

    // A disabled check box must not list toggle, and must also ignore it when asked anyway. Both
    // actions are therefore run although neither may have an effect.
    void disabledButtonOffersNothing()
    {
        Form form;
        form.box->setEnabled(false);
        QAccessibleActionInterface *actions = actionsOf(form.box);
        QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(form.heard.isEmpty());
        QVERIFY(!form.box->isChecked());
    }

    void rolesAndStates()
    {
        Form form;
        // Form checks radios[1] itself, so the checked state can be read here without any click.
        QCOMPARE(QAccessible::queryAccessibleInterface(form.radios[1])->role(), QAccessible::RadioButton);
        QVERIFY(QAccessible::queryAccessibleInterface(form.radios[1])->state().checked);
        QCOMPARE(QAccessible::queryAccessibleInterface(form.box)->role(), QAccessible::CheckBox);
        QVERIFY(QAccessible::queryAccessibleInterface(form.box)->state().checkable);
        QCOMPARE(QAccessible::queryAccessibleInterface(form.push)->role(), QAccessible::Button);
        QCOMPARE(nameOf(form.box), QStringLiteral("Bank switching active"));
        // The interface of the button was already created by the role query above, so the name has
        // to follow later changes. The mnemonic ampersand is dropped, and an explicit accessible
        // name takes precedence over the text.
        form.push->setText(QStringLiteral("&Load"));
        QCOMPARE(nameOf(form.push), QStringLiteral("Load"));
        form.push->setAccessibleName(QStringLiteral("Load preset"));
        QCOMPARE(nameOf(form.push), QStringLiteral("Load preset"));
    }

    // A button with a menu opens it, also when it got the menu after its
    // interface was made.
    void menuButtonOpensItsMenu()
    {
        QPushButton button(QStringLiteral("More"));
        // Makes the interface exist while the button has no menu yet. The role and state read
        // below must therefore reflect the menu set afterwards.
        QVERIFY(QAccessible::queryAccessibleInterface(&button));
        QMenu menu;
        menu.addAction(QStringLiteral("Item"));
        // setMenu() does not take ownership; the menu stays a local of this test.
        button.setMenu(&menu);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&button);
        QCOMPARE(iface->role(), QAccessible::ButtonMenu);
        QVERIFY(iface->state().hasPopup);
        QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        button.show();
        bool shown = false;
        // The menu runs its own loop until it closes.
        QTimer::singleShot(0, &menu, [&] {
            // Runs inside the menu's own loop, the only time its visibility can be observed.
            // Closing the menu ends that loop and lets doAction() return. The timer has to be
            // queued before doAction(), because nothing after that call runs while the menu is
            // open.
            shown = menu.isVisible();
            menu.close();
        });
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        iface->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QVERIFY(shown);
        // Opening the menu is not a click, so code connected to clicked must hear nothing.
        QVERIFY(clicked.isEmpty());
    }

    // A value button: named by its caption, read as the value it shows;
    // its minus and plus are named after it, and pressing one steps the
    // value and reports it, as a click does.
    void valueButton()
    {
        TQAppButton button;
        button.setProperty("value_min", -100);
        button.setProperty("value_max", 100);
        button.setButtonIncrement(1);
        button.setValue(12);
        button.setAccessibleName(QStringLiteral("Aileron"));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&button);
        QCOMPARE(iface->role(), QAccessible::Grouping);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Aileron"));
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("12"));
        auto *minus = button.findChild<QPushButton *>(QStringLiteral("pb_minus"));
        auto *plus = button.findChild<QPushButton *>(QStringLiteral("pb_plus"));
        QCOMPARE(nameOf(minus), QStringLiteral("Decrease Aileron"));
        QCOMPARE(nameOf(plus), QStringLiteral("Increase Aileron"));

        // valueChanged is overloaded, so the spy has to name the version that takes a single int,
        // the one reported on release.
        QSignalSpy released(&button, qOverload<int>(&TQAppButton::valueChanged));
        // With an increment of 1 the value goes from 12 to 13, and the minus button then brings it
        // back to 12. Each press must add exactly one report.
        actionsOf(plus)->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.at(0).at(0).toInt(), 13);
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("13"));
        actionsOf(minus)->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(released.count(), 2);
        QCOMPARE(released.at(1).at(0).toInt(), 12);

        // Without a caption the signs stay what they show.
        TQAppButton bare;
        QCOMPARE(nameOf(bare.findChild<QPushButton *>(QStringLiteral("pb_minus"))), QStringLiteral("-"));
    }

    // The counter reads as "page/count". It starts at "1/2", and one press of its button moves it
    // to "2/2" with a single valueChanged. The button takes its spoken name from the caption of
    // the counter.
    void pageCounter()
    {
        TQStackButton counter;
        counter.setCount(2);
        counter.setAccessibleName(QStringLiteral("Swashplate servo update rate"));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&counter);
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("1/2"));
        auto *next = counter.findChild<QPushButton *>(QStringLiteral("pb_stack_count"));
        QCOMPARE(nameOf(next), QStringLiteral("Next page of Swashplate servo update rate"));
        QSignalSpy changed(&counter, &TQStackButton::valueChanged);
        actionsOf(next)->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("2/2"));
    }
};

// The .moc include has to follow the class: it holds the meta-object code that Q_OBJECT needs when
// the class is defined in a .cpp file.
VELKOR_TEST_MAIN(TestTQAccessible)
#include "tst_tqaccessible.moc"
