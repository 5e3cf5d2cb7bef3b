#include <TQWidgets/tqmessages.h>

#include <QStringList>

#include <utility>

TQMessages::Responder *&TQMessages::current()
{
    static Responder *responder = nullptr;
    return responder;
}

QMessageBox::StandardButton TQMessages::show(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                             const QString &text, QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    const Message message{parent, icon, title, text, buttons};
    for (Responder *responder = current(); responder; responder = responder->m_previous) {
        if (!responder->m_accepts || responder->m_accepts(message))
            return responder->respond(message);
    }
    // On the heap, as the parent's child: when the parent is deleted while
    // the box waits, the box goes with it and exec() returns. A box on the
    // stack would be deleted twice then.
    QPointer<QMessageBox> box = new QMessageBox(icon, title, text, buttons, parent);
    box->setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(defaultButton);
    const int answer = box->exec();
    if (!box)
        return QMessageBox::NoButton;
    delete box.data();
    return buttons.testFlag(QMessageBox::StandardButton(answer)) ? QMessageBox::StandardButton(answer)
                                                                   : QMessageBox::NoButton;
}

bool TQMessages::ask(QWidget *parent, const QString &title, const QString &text, QMessageBox::Icon icon)
{
    return show(parent, icon, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

TQMessages::Responder::Responder(QMessageBox::StandardButton answer)
    : m_previous(TQMessages::current())
{
    setAnswer(answer);
    TQMessages::current() = this;
}

TQMessages::Responder::Responder(Answer answer)
    : m_answer(std::move(answer))
    , m_previous(TQMessages::current())
{
    TQMessages::current() = this;
}

TQMessages::Responder::~Responder()
{
    // Responders end in the reverse order of their start.
    if (TQMessages::current() == this)
        TQMessages::current() = m_previous;
}

void TQMessages::Responder::setAnswer(QMessageBox::StandardButton answer)
{
    m_answer = [answer](const Message &message) {
        if (message.buttons.testFlag(answer))
            return answer;
        const int bits = int(message.buttons);
        // Exactly one button: that one.
        if (bits != 0 && (bits & (bits - 1)) == 0)
            return QMessageBox::StandardButton(bits);
        return QMessageBox::NoButton;
    };
}

void TQMessages::Responder::setFilter(Filter accepts)
{
    m_accepts = std::move(accepts);
}

QList<TQMessages::Message> TQMessages::Responder::messages() const
{
    return m_messages;
}

QStringList TQMessages::Responder::texts() const
{
    QStringList texts;
    for (const Message &message : m_messages)
        texts << message.title + QLatin1Char('|') + message.text;
    return texts;
}

void TQMessages::Responder::clear()
{
    m_messages.clear();
}

QMessageBox::StandardButton TQMessages::Responder::respond(const Message &message)
{
    m_messages.append(message);
    return m_answer ? m_answer(message) : QMessageBox::NoButton;
}
