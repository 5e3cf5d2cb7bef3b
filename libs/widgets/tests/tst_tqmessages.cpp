/*
 * Checks the message boxes of TQMessages in two ways: real modal boxes operated from inside their
 * own event loop, and messages answered by a Responder without a user. show blocks until its box
 * closes, so a BoxWatch has to exist before the call; it acts from a timer and keeps what it saw
 * for the checks afterwards. The cases with a Responder need no watch, because it supplies the
 * answer and records the message. Each _data function feeds rows to the function of the same name.
 */
#include <TQWidgets/tqmessages.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <velkortest.h>

namespace {

// Runs action on the box that comes up modal while it lives, as a user
// reading it would; the box's own event loop runs meanwhile.
class BoxWatch : public QObject
{
public:
    explicit BoxWatch(std::function<void(QMessageBox *)> action)
        : m_action(std::move(action))
    {
        // The timer keeps ticking for the life of the watch. Ticks before the box is up, or after
        // the action has run, end at the first check.
        QObject::connect(&m_poll, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !m_action)
                return;
            // Copied before the action runs, because the action may destroy the box, for example
            // by deleting its parent.
            text = box->text();
            format = box->textFormat();
            parent = box->parentWidget();
            // Taken out of the member first, so a tick during the action cannot start it again. A
            // moved-from std::function has no specified state, hence the explicit nullptr.
            const auto action = std::move(m_action);
            m_action = nullptr;
            action(box);
        });
        m_poll.start(10);
    }

    QString text;
    // -1 is no Qt::TextFormat, so a box that was never seen cannot pass for Qt::PlainText, which
    // is 0.
    int format = -1;
    QWidget *parent = nullptr;

private:
    std::function<void(QMessageBox *)> m_action;
    QTimer m_poll;
};

} // namespace

class TestTQMessages : public QObject
{
    Q_OBJECT
private slots:
    void boxGivesThePressedButton_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("pressed");
        QTest::newRow("ok") << int(QMessageBox::Ok) << int(QMessageBox::Ok);
        QTest::newRow("yes") << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::Yes);
        QTest::newRow("no") << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No);
    }
    void boxGivesThePressedButton()
    {
        QFETCH(int, buttons);
        QFETCH(int, pressed);
        QWidget page;
        BoxWatch watch([pressed](QMessageBox *box) { box->button(QMessageBox::StandardButton(pressed))->click(); });
        // A text of a device or the service is never read as markup.
        const QString text = QStringLiteral("<b>5.8</b> & more");
        const QMessageBox::StandardButton answer =
            TQMessages::show(&page, QMessageBox::Warning, QStringLiteral("Title"), text,
                             QMessageBox::StandardButtons(buttons));
        QCOMPARE(int(answer), pressed);
        QCOMPARE(watch.text, text);
        QCOMPARE(watch.format, int(Qt::PlainText));
        QCOMPARE(watch.parent, &page);
        // The box must not stay behind as a child of the page, or every message would add one
        // until the page goes.
        QVERIFY(!page.findChild<QMessageBox *>());
    }

    void parentGoesWhileTheBoxIsOpen()
    {
        // As when a device is unplugged and takes its pages along: the box
        // goes with its parent, without a second delete, and no answer
        // comes.
        auto *page = new QWidget;
        const QPointer<QWidget> guard(page);
        // The page is deleted while show is still running. The watch is not a child of the page,
        // so its timer and its copied values survive.
        BoxWatch watch([page](QMessageBox *) { delete page; });
        QCOMPARE(TQMessages::show(page, QMessageBox::Question, QStringLiteral("Load"), QStringLiteral("Sure?"),
                                  QMessageBox::Yes | QMessageBox::No),
                 QMessageBox::NoButton);
        QVERIFY(guard.isNull());
        QCOMPARE(watch.text, QStringLiteral("Sure?"));
    }

    void askIsTrueOnlyForYes()
    {
        QWidget page;
        TQMessages::Responder user(QMessageBox::Yes);
        QVERIFY(TQMessages::ask(&page, QStringLiteral("Delete"), QStringLiteral("Sure?")));
        user.setAnswer(QMessageBox::No);
        QVERIFY(!TQMessages::ask(&page, QStringLiteral("Delete"), QStringLiteral("Sure?"), QMessageBox::Critical));
        // ask offers only Yes and No. Ok is neither, so the answer is NoButton, which counts as
        // not confirmed.
        user.setAnswer(QMessageBox::Ok);
        QVERIFY(!TQMessages::ask(&page, QStringLiteral("Delete"), QStringLiteral("Sure?")));
        QCOMPARE(user.messages().size(), 3);
        // Messages are kept in call order, so index 1 is the second call, the one with an icon of
        // its own.
        QCOMPARE(user.messages().at(1).icon, QMessageBox::Critical);
        QCOMPARE(user.messages().at(1).buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(user.messages().at(1).parent.data(), &page);
    }

    void responderAnswersAsAUser_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("expected");
        QTest::newRow("has it") << int(QMessageBox::Yes) << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::Yes);
        // With a single button there is nothing to choose: the responder is set to Yes, but the
        // box has only Ok, so Ok comes back.
        QTest::newRow("one button") << int(QMessageBox::Yes) << int(QMessageBox::Ok) << int(QMessageBox::Ok);
        QTest::newRow("neither") << int(QMessageBox::Ok) << int(QMessageBox::Yes | QMessageBox::No)
                                 << int(QMessageBox::NoButton);
    }
    void responderAnswersAsAUser()
    {
        QFETCH(int, answer);
        QFETCH(int, buttons);
        QFETCH(int, expected);
        TQMessages::Responder user{QMessageBox::StandardButton(answer)};
        QCOMPARE(int(TQMessages::show(nullptr, QMessageBox::Information, QStringLiteral("T"), QStringLiteral("x"),
                                      QMessageBox::StandardButtons(buttons))),
                 expected);
        // An entry is title and text joined by a bar, so an empty text leaves the bar at the end.
        QCOMPARE(user.texts(), QStringList{QStringLiteral("T|x")});
    }

    void respondersNestAndFilter()
    {
        QWidget program;
        QWidget page;
        TQMessages::Responder outer(QMessageBox::No);
        {
            TQMessages::Responder inner(QMessageBox::Yes);
            // The filter captures by reference and compares addresses, so program has to outlive
            // the inner responder.
            inner.setFilter([&](const TQMessages::Message &message) { return message.parent == &program; });
            QVERIFY(TQMessages::ask(&program, QStringLiteral("program"), QString()));
            // Not the inner one's: handed on to the one installed before.
            QVERIFY(!TQMessages::ask(&page, QStringLiteral("page"), QString()));
            QCOMPARE(inner.texts(), QStringList{QStringLiteral("program|")});
        }
        // The inner responder ended with its block, so even a message for program now reaches the
        // outer one and gets No.
        QVERIFY(!TQMessages::ask(&program, QStringLiteral("again"), QString()));
        // The outer one recorded only what it answered; the first message, taken by the inner one,
        // is absent.
        QCOMPARE(outer.texts(), (QStringList{QStringLiteral("page|"), QStringLiteral("again|")}));
        outer.clear();
        QVERIFY(outer.messages().isEmpty());
    }
};

VELKOR_TEST_MAIN(TestTQMessages)
#include "tst_tqmessages.moc"
