// The gallery of the program's own windows: the connect window, the options
// window and the online account dialogs, in every language and font size
// asked for. No device and no network: the dialogs are shown, not used.

#include "gallery.h"

#include <velkortest.h>

#include <connectwindow.h>
#include <languageconfig.h>

#include <dvnetClient/connectiondialog.h>
#include <dvnetClient/logondialog.h>

#include <QAbstractButton>
#include <QApplication>

#include <algorithm>
#include <memory>

namespace {

// The font sizes the options window offers must be the ones the galleries
// show (and the program has style sheets for): a size offered but not
// shown would never be checked.
void checkOfferedSizes(Gallery &gallery, const QString &edition, const LanguageConfig &options)
{
    QList<int> offered;
    for (const QAbstractButton *button : options.findChildren<QAbstractButton *>()) {
        const QVariant size = button->property("font_size");
        if (size.isValid())
            offered << int(size.toUInt());
    }
    std::sort(offered.begin(), offered.end());
    QList<int> known;
    for (int size = 0; size < Gallery::fontSizeNames().size(); ++size)
        known << size;
    if (offered != known) {
        QStringList values;
        for (const int size : qAsConst(offered))
            values << QString::number(size);
        gallery.fail(edition, QStringLiteral("the options window offers the font sizes %1, the galleries know %2")
                                  .arg(values.join(QLatin1Char(',')), Gallery::fontSizeNames().join(QLatin1Char(','))));
    }
}

} // namespace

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
            if (language == gallery.languages().constFirst())
                checkOfferedSizes(gallery, edition, options);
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
