// velkorm_gallery [--family NAME]... [options of the family galleries]
//
// Runs the gallery of each family (velkorm_gallery_<family>, beside this
// program) with the other options, one after the other, and exits non-zero
// when any of them found clipped text or failed.

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList all = QString::fromLatin1(GALLERY_FAMILIES).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList families;
    QStringList passOn;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--family") && i + 1 < arguments.size()) {
            families << arguments.at(++i);
        } else if (argument.startsWith(QLatin1String("--family="))) {
            families << argument.mid(9);
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            std::printf("velkorm_gallery [--family NAME]... [--languages en,de,fr,zh] [--sizes %s]\n"
                        "                [--edition NAME]... [--output FOLDER] [--check]\n"
                        "families: %s\n",
                        GALLERY_FONT_SIZES, GALLERY_FAMILIES);
            return 0;
        } else {
            passOn << argument;
        }
    }
    if (families.isEmpty())
        families = all;
    int failed = 0;
    for (const QString &family : qAsConst(families)) {
        if (!all.contains(family)) {
            std::fprintf(stderr, "unknown family %s (known: %s)\n", qPrintable(family), GALLERY_FAMILIES);
            return 2;
        }
        QProcess gallery;
        gallery.setProcessChannelMode(QProcess::ForwardedChannels);
        gallery.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velkorm_gallery_") + family,
                      passOn);
        if (!gallery.waitForFinished(-1) || gallery.exitStatus() != QProcess::NormalExit
            || gallery.exitCode() != 0)
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}
