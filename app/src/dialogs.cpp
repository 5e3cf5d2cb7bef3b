#include "dialogs.h"

namespace {
VelkorDialogs::MessageHook &messageHook()
{
    static VelkorDialogs::MessageHook hook;
    return hook;
}
} // namespace

void VelkorDialogs::showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                const QString &text)
{
    if (messageHook()) {
        messageHook()(parent, icon, title, text);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void VelkorDialogs::setMessageHook(MessageHook hook)
{
    messageHook() = std::move(hook);
}
