// The gallery of the program's own windows: the connect window, the options
// window and the online account dialogs, in every language and font size
// asked for. No device and no network: the dialogs are shown, not used.

#include "gallery.h"

#include <velkortest.h>

#include <connectwindow.h>
#include <languageconfig.h>

#include <dvnetClient/connectiondialog.h>
#include <dvnetClient/logondialog.h>

#include <QApplication>

#include <memory>

int main(int argc, char **argv)
{
    VelkorTest::IsolatedEnvironment environment;
    QApplication app(argc, argv);
    Gallery gallery(QStringLiteral("program"), QApplication::arguments());
    if (!gallery.argumentsOk())
        return 2;
    const QString edition = QStringLiteral("windows");
    if (gallery.wants(edition)) {
        const QString connection = QStringLiteral("gallery");
        for (const QString &language : gallery.languages()) {
            gallery.setLanguage(language);
            gallery.setFontSize(gallery.sizes().value(0));
            ConnectWindow connect;
            LanguageConfig options(environment.path());
            ConnectionDialog connectionDialog(connection);
            LogonDialog logon(connection);
            for (const int size : gallery.sizes()) {
                gallery.setFontSize(size);
                gallery.showWindow(edition, QStringLiteral("ConnectWindow"), &connect);
                gallery.showWindow(edition, QStringLiteral("LanguageConfig"), &options);
                gallery.showWindow(edition, QStringLiteral("ConnectionDialog"), &connectionDialog);
                gallery.showWindow(edition, QStringLiteral("LogonDialog"), &logon);
            }
        }
    }
    return gallery.finish();
}
