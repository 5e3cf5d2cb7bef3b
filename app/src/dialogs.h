#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

// The program's modal message boxes go through here, so that tests can
// answer them without a dialog blocking the run.
namespace VelkorDialogs {
using MessageHook = std::function<void(QWidget *parent, QMessageBox::Icon icon,
                                       const QString &title, const QString &text)>;

void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);
// An empty hook restores the real message boxes.
void setMessageHook(MessageHook hook);
} // namespace VelkorDialogs
