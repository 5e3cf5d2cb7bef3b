#include <Velkor/velkorview.h>

#include <TQWidgets/tqmessages.h>

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QMap>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>

#include <velkortest.h>

#include <functional>

namespace {

// A page with one help stack and a heading that flips it.
class HelpPage : public VelkorView
{
public:
    HelpPage()
        : VelkorView(nullptr)
    {
        stack = new QStackedWidget(this);
        stack->addWidget(new QLabel(QStringLiteral("content")));
        stack->addWidget(new QLabel(QStringLiteral("help")));
        helpStack[0] = stack;
        heading = new QLabel(QStringLiteral("heading"), this);
        heading->setProperty("showHelp", 0u);
        outOfRange = new QLabel(QStringLiteral("other"), this);
        outOfRange->setProperty("showHelp", 13u);
        plain = new QLabel(QStringLiteral("plain"), this);
        qApp->installEventFilter(this);
    }

    QStackedWidget *stack;
    QLabel *heading;
    QLabel *outOfRange;
    QLabel *plain;
};

void press(QWidget *widget)
{
    QTest::mousePress(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

} // namespace

class TestVelkorView : public QObject
{
    Q_OBJECT
private slots:
    void startsEmpty()
    {
        VelkorView view(nullptr);
        QCOMPARE(view.orientation, 0);
        QCOMPARE(view.menuLayers, nullptr);
        QVERIFY(!view.hasHelpFocus());
        QVERIFY(view.parentWidget() == nullptr);
        for (QStackedWidget *stack : view.helpStack)
            QCOMPARE(stack, nullptr);
        view.setName(QStringLiteral("Overview"));
        QCOMPARE(view.windowTitle(), QStringLiteral("Overview"));
    }

    void helpFlipsWithFocus()
    {
        HelpPage page;
        page.show();
        page.setFocus();
        QVERIFY(page.hasHelpFocus());
        press(page.heading);
        QCOMPARE(page.stack->currentIndex(), 1);
        press(page.heading);
        QCOMPARE(page.stack->currentIndex(), 0);
    }

    void helpIgnoredWithoutFocus()
    {
        HelpPage page;
        page.show();
        press(page.heading);
        QCOMPARE(page.stack->currentIndex(), 0);
        page.setFocus();
        page.removeFocus();
        press(page.heading);
        QCOMPARE(page.stack->currentIndex(), 0);
    }

    void focusRemovedOnlyWhenTaken()
    {
        VelkorView view(nullptr);
        QSignalSpy removed(&view, &VelkorView::focusRemoved);
        view.removeFocus(); // never had it
        QCOMPARE(removed.count(), 0);
        view.setFocus();
        view.setFocus();
        QCOMPARE(removed.count(), 0);
        view.removeFocus();
        view.removeFocus();
        QCOMPARE(removed.count(), 1);
    }

    // Hidden or unfocused, the page says it is leaving the user's view.
    void leavingViewWhenHiddenOrUnfocused()
    {
        VelkorView view(nullptr);
        QSignalSpy leaving(&view, &VelkorView::leavingView);
        view.show();
        QCOMPARE(leaving.count(), 0);
        view.hide();
        QCOMPARE(leaving.count(), 1);
        view.removeFocus(); // never had it
        QCOMPARE(leaving.count(), 1);
        view.setFocus();
        view.removeFocus();
        QCOMPARE(leaving.count(), 2);
        view.show();
        auto *window = new QWidget;
        view.setParent(window); // a page taken into or out of a window is hidden
        QCOMPARE(leaving.count(), 3);
        view.setParent(nullptr);
        delete window;
    }

    // A window the window system minimises and restores hides and shows
    // its page with spontaneous events: the page leaves for a while and
    // comes back, unless the program took it away meanwhile (hidden, the
    // focus flag taken), which is final. The trail: "away" a leave while
    // hidden with the window, "leave" any other leave, "back" the return.
    void comesBackWithItsWindow_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("trail");
        QTest::newRow("minimised and restored")
            << QStringList{"focus", "minimise", "restore"} << QStringList{"away", "back"};
        QTest::newRow("twice")
            << QStringList{"focus", "minimise", "restore", "minimise", "restore"}
            << QStringList{"away", "back", "away", "back"};
        QTest::newRow("without the focus flag")
            << QStringList{"minimise", "restore"} << QStringList{"away", "back"};
        QTest::newRow("focus taken while minimised")
            << QStringList{"focus", "minimise", "unfocus", "restore"}
            << QStringList{"away", "leave"};
        QTest::newRow("hidden while minimised")
            << QStringList{"minimise", "hide", "restore", "show"} << QStringList{"away", "leave"};
        QTest::newRow("hidden and shown by the program")
            << QStringList{"focus", "hide", "show"} << QStringList{"leave"};
        QTest::newRow("focus taken and given")
            << QStringList{"focus", "unfocus", "focus"} << QStringList{"leave"};
    }
    void comesBackWithItsWindow()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, trail);
        // Outlives the window, whose end hides the page once more.
        QStringList seen;
        QWidget window;
        auto *view = new VelkorView(nullptr);
        view->setParent(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        connect(view, &VelkorView::leavingView, view, [&seen, view] {
            seen << (view->isHiddenWithWindow() ? QStringLiteral("away") : QStringLiteral("leave"));
        });
        connect(view, &VelkorView::backInView, view, [&seen, view] {
            QVERIFY(!view->isHiddenWithWindow());
            seen << QStringLiteral("back");
        });
        const QMap<QString, std::function<void()>> act{
            {"focus", [&] { view->setFocus(); }},
            {"unfocus", [&] { view->removeFocus(); }},
            {"minimise", [&] { window.showMinimized(); }},
            {"restore", [&] { window.showNormal(); }},
            {"hide", [&] { view->hide(); }},
            {"show", [&] { view->show(); }},
        };
        for (const QString &step : qAsConst(steps)) {
            QVERIFY2(act.contains(step), qPrintable(step));
            act.value(step)();
            QCoreApplication::processEvents();
            if (step == QLatin1String("minimise"))
                QVERIFY(window.isMinimized());
        }
        QCOMPARE(seen, trail);
        QVERIFY(!view->isHiddenWithWindow());
    }

    void helpIgnoresOtherWidgets()
    {
        HelpPage page;
        page.show();
        page.setFocus();
        press(page.outOfRange);
        press(page.plain);
        QCOMPARE(page.stack->currentIndex(), 0);
        page.heading->setProperty("showHelp", 1u); // no stack registered there
        press(page.heading);
        QCOMPARE(page.stack->currentIndex(), 0);
        // A key press on the heading is not a click.
        page.heading->setProperty("showHelp", 0u);
        QTest::keyClick(page.heading, Qt::Key_Space);
        QCOMPARE(page.stack->currentIndex(), 0);
    }

    void stackStepping_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("next");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("wraps") << 2 << 0;
    }

    void stackStepping()
    {
        QFETCH(int, current);
        QFETCH(int, next);
        VelkorView view(nullptr);
        QStackedWidget stack;
        for (int i = 0; i < 3; ++i)
            stack.addWidget(new QWidget);
        stack.setCurrentIndex(current);
        view.stkbutton_advanced_clicked(&stack);
        QCOMPARE(stack.currentIndex(), next);
        view.stkbutton_advanced_clicked(nullptr);
    }

    void selectButtonByValue_data()
    {
        QTest::addColumn<bool>("exclusive");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("checked"); // index of the checked button, -1 none
        QTest::newRow("exclusive match") << true << 20 << 1;
        QTest::newRow("first of equals") << true << 30 << 2;
        QTest::newRow("exclusive none") << true << 99 << -1;
        QTest::newRow("free none") << false << 99 << -1;
    }

    void selectButtonByValue()
    {
        QFETCH(bool, exclusive);
        QFETCH(int, value);
        QFETCH(int, checked);
        QWidget parent;
        QButtonGroup group;
        group.setExclusive(exclusive);
        QList<QRadioButton *> buttons;
        for (int v : {10, 20, 30, 30}) {
            auto *button = new QRadioButton(&parent);
            button->setProperty("value", v);
            group.addButton(button);
            buttons << button;
        }
        buttons.at(0)->setChecked(true);
        VelkorView::selectButtonByValue(&group, value);
        for (int i = 0; i < buttons.size(); ++i)
            QCOMPARE(buttons.at(i)->isChecked(), i == checked);
        QCOMPARE(group.exclusive(), exclusive);
    }

    void orientation()
    {
        struct ShapePage : VelkorView {
            ShapePage() : VelkorView(nullptr) {}
            void resizeEvent(QResizeEvent *event) override
            {
                setOrientationFor(event->size());
                event->accept();
            }
        } page;
        page.resize(100, 300);
        page.show();
        QTRY_COMPARE(page.orientation, 1);
        page.resize(300, 100);
        QTRY_COMPARE(page.orientation, 2);
    }

    // Every box of a page goes through its one seam: by default a box with
    // the page as parent (answered here by a responder), and questions ask
    // through the same seam, so a page that replaces it answers them too.
    void messagesGoThroughTheSeam()
    {
        struct AskingPage : VelkorView {
            AskingPage() : VelkorView(nullptr) {}
            using VelkorView::askQuestion;
            using VelkorView::showMessage;
        } page;
        TQMessages::Responder user(QMessageBox::Yes);
        QCOMPARE(page.showMessage(QMessageBox::Warning, QStringLiteral("Title"), QStringLiteral("Text")),
                 QMessageBox::Ok);
        QVERIFY(page.askQuestion(QStringLiteral("Sure?"), QStringLiteral("Load it?")));
        QCOMPARE(user.messages().size(), 2);
        QCOMPARE(user.messages().at(0).parent.data(), static_cast<QWidget *>(&page));
        QCOMPARE(user.messages().at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(user.messages().at(1).icon, QMessageBox::Question);

        struct AnsweringPage : VelkorView {
            AnsweringPage() : VelkorView(nullptr) {}
            using VelkorView::askQuestion;
            QStringList asked;
            QMessageBox::StandardButton showMessage(QMessageBox::Icon, const QString &title, const QString &,
                                                    QMessageBox::StandardButtons buttons) override
            {
                asked << title;
                return buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
            }
        } answering;
        QVERIFY(!answering.askQuestion(QStringLiteral("Delete"), QString(), QMessageBox::Critical));
        QCOMPARE(answering.asked, QStringList{QStringLiteral("Delete")});
        QCOMPARE(user.messages().size(), 2);
    }

    // Under the program's sheet (VelkorPageStyle) a page's content takes
    // the sheet's style once it is made, at the latest as the page is
    // shown, what the page gets while shown at once; the page itself keeps
    // no style sheet of its own, and changing its parent restyles nothing.
    // Last: the sheet is the process's.
    void contentTakesTheProgramSheetOnceMade()
    {
        const QString sheet = QStringLiteral("QLabel { font-size: 21px; }");
        VelkorPageStyle::setStyleSheet(sheet);
        const auto sheetStyled = [](const QWidget *widget) { return widget->style()->inherits("QStyleSheetStyle"); };
        {
            VelkorView page(nullptr);
            auto *frame = new QFrame(&page);
            auto *label = new QLabel(QStringLiteral("x"), frame);
            QVERIFY(!sheetStyled(label));
            page.show();
            QVERIFY(sheetStyled(frame));
            QVERIFY(sheetStyled(label));
            QVERIFY(!sheetStyled(&page));
            QCOMPARE(label->font().pixelSize(), 21);
            QVERIFY(page.QWidget::styleSheet().isEmpty());
            QCOMPARE(page.property("styleSheet").toString(), sheet);
            auto *later = new QLabel(QStringLiteral("y"), &page);
            QVERIFY(sheetStyled(later));

            struct Changes : QObject
            {
                int count = 0;
                bool eventFilter(QObject *, QEvent *event) override
                {
                    count += event->type() == QEvent::StyleChange;
                    return false;
                }
            } changes;
            for (QWidget *widget : QList<QWidget *>{&page, frame, label, later})
                widget->installEventFilter(&changes);
            QWidget window;
            page.setParent(&window);
            window.show();
            page.show();
            page.setParent(nullptr);
            QCOMPARE(changes.count, 0);
            QCOMPARE(label->font().pixelSize(), 21);
        }
        {
            // Readied in steps, as the page host readies it.
            VelkorView page(nullptr);
            auto *label = new QLabel(QStringLiteral("x"), &page);
            int steps = 1;
            while (!page.prepareFor(1))
                ++steps;
            QVERIFY(steps >= 3);
            QVERIFY(sheetStyled(label));
            QCOMPARE(label->font().pixelSize(), 21);
        }
        VelkorPageStyle::setStyleSheet(QString());
    }
};

VELKOR_TEST_MAIN(TestVelkorView)
#include "tst_velkorview.moc"
