#pragma once

#include <TQWidgets/tqwidgets_global.h>

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

// Every message box and yes/no question of the program's windows, pages and
// widgets is shown through here: a modal box on the heap with the asking
// widget as its parent, its text always shown as plain text (a text may
// hold what a device, a file or the online service said).
//
// The parent may be deleted while its box is open (a device unplugged takes
// its pages along): the box goes with it, show() gives NoButton, and the
// caller must then touch nothing of the parent (hold a QPointer to it).
//
// Tests answer the boxes without a dialog: while a Responder lives, every
// message goes to it instead of a box.
//
//     TQMessages::Responder user(QMessageBox::Yes);   // presses Yes
//     page->findChild<QPushButton *>("pb_delete")->click();
//     QCOMPARE(user.messages().size(), 1);
class TQWIDGETS_EXPORT TQMessages
{
public:
    struct Message
    {
        QPointer<QWidget> parent;
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
    };

    // Shows the box and gives the button pressed; NoButton when the box was
    // closed without one or its parent went while it was open. With no
    // defaultButton given, the toolkit chooses as for any box.
    static QMessageBox::StandardButton show(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                            const QString &text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // A question with the buttons Yes and No; true when Yes was pressed.
    static bool ask(QWidget *parent, const QString &title, const QString &text,
                    QMessageBox::Icon icon = QMessageBox::Question);

    // A test's stand-in for the user: notes each message and answers it,
    // instead of a box, while it lives. Responders nest; the one installed
    // before comes back when this one goes. A responder with a filter
    // answers only the messages it accepts and hands the others on to the
    // one installed before it, or, with none, to a real box.
    class TQWIDGETS_EXPORT Responder
    {
    public:
        using Answer = std::function<QMessageBox::StandardButton(const Message &message)>;
        using Filter = std::function<bool(const Message &message)>;

        // Presses answer where the box has it; a box with one button gets
        // that button, any other gets NoButton (as if closed).
        explicit Responder(QMessageBox::StandardButton answer = QMessageBox::Ok);
        explicit Responder(Answer answer);
        ~Responder();

        // What answering the next messages presses.
        void setAnswer(QMessageBox::StandardButton answer);
        void setFilter(Filter accepts);
        QList<Message> messages() const;
        // The texts of the messages, in order, "<title>|<text>" each.
        QStringList texts() const;
        void clear();

    private:
        friend class TQMessages;
        Q_DISABLE_COPY(Responder)
        QMessageBox::StandardButton respond(const Message &message);

        Answer m_answer;
        Filter m_accepts;
        QList<Message> m_messages;
        Responder *m_previous;
    };

private:
    static Responder *&current();
};
