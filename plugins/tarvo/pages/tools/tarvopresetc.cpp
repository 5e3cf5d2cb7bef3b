// Build-time tool: turns the readable source of a built-in helicopter
// preset into the ".tqpre" file the plugin embeds.
//
//   tarvopresetc <source.json> <picture> <output.tqpre> [<ids.txt>]
//
// The source is a JSON object with "name", "description" and "values", an
// object of parameter names (as the family's catalogue spells them) and
// whole numbers. Only the catalogue's preset ids may be set (setup
// parameters and bank-1 parameters: a preset never touches the device's
// own cells or banks 2 and 3), unless a family gives the list of ids its
// presets set (ids.txt, one decimal id a line): then exactly those may be
// set, banks 2 and 3 among them where the family's controllers take them.
// Every value must fit the 16 bits the device takes. Any fault stops the
// build with a message naming the source and the fault.

#include <Tarvo/tarvocatalogue.h>

#include <TQCore/tqdatapreset.h>

#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QSaveFile>
#include <QSet>

#include <cmath>
#include <cstdio>

namespace {

int fail(const QString &source, const QString &message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(source), qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    // A pixmap needs the GUI application; the build runs it off screen.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 && args.size() != 5) {
        std::fprintf(stderr,
                     "usage: tarvopresetc <source.json> <picture> <output.tqpre> [<ids.txt>]\n");
        return 2;
    }
    // A family's own list of the ids its presets set.
    QSet<quint16> familyIds;
    if (args.size() == 5) {
        QFile list(args.at(4));
        if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
            return fail(args.at(4), QStringLiteral("cannot be read"));
        const QList<QByteArray> lines = list.readAll().split('\n');
        for (const QByteArray &line : lines) {
            const QByteArray text = line.trimmed();
            if (text.isEmpty())
                continue;
            bool ok = false;
            const uint id = text.toUInt(&ok);
            if (!ok || id > 0xFFFF)
                return fail(args.at(4), QStringLiteral("\"%1\" is no parameter id")
                                            .arg(QString::fromLatin1(text)));
            familyIds.insert(quint16(id));
        }
        if (familyIds.isEmpty())
            return fail(args.at(4), QStringLiteral("lists no ids"));
    }
    const auto maySet = [&familyIds](int id) {
        if (!familyIds.isEmpty())
            return familyIds.contains(quint16(id));
        return TarvoCatalogue::presetMaySet(id)
               && TarvoCatalogue::presetIds().contains(quint16(id));
    };
    const QString sourcePath = args.at(1);
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return fail(sourcePath, QStringLiteral("cannot be read"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(source.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return fail(sourcePath, QStringLiteral("is not a JSON object: %1").arg(error.errorString()));
    const QJsonObject root = document.object();
    const QString name = root.value(QLatin1String("name")).toString();
    const QString description = root.value(QLatin1String("description")).toString();
    if (name.isEmpty())
        return fail(sourcePath, QStringLiteral("has no name"));
    if (!root.value(QLatin1String("values")).isObject())
        return fail(sourcePath, QStringLiteral("has no values"));

    TQDataPreset preset;
    preset.setName(name);
    preset.setDescrition(description);
    const QImage picture(args.at(2));
    if (picture.isNull())
        return fail(args.at(2), QStringLiteral("is not a picture"));
    preset.setLabel(QPixmap::fromImage(picture));

    const QJsonObject values = root.value(QLatin1String("values")).toObject();
    if (values.isEmpty())
        return fail(sourcePath, QStringLiteral("sets no values"));
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const int id = eepParameterId(it.key());
        if (id < 0 || !maySet(id))
            return fail(sourcePath, QStringLiteral("\"%1\" is no parameter a preset sets")
                                        .arg(it.key()));
        const double number = it.value().toDouble(std::nan(""));
        if (!it.value().isDouble() || std::floor(number) != number || number < -32768
            || number > 65535)
            return fail(sourcePath,
                        QStringLiteral("\"%1\" is not a 16-bit whole number").arg(it.key()));
        preset.addData(quint16(id), qint32(number));
    }

    QSaveFile output(args.at(3));
    if (!output.open(QIODevice::WriteOnly))
        return fail(args.at(3), QStringLiteral("cannot be written"));
    QDataStream stream(&output);
    stream << preset;
    if (stream.status() != QDataStream::Ok || !output.commit())
        return fail(args.at(3), QStringLiteral("cannot be written"));
    return 0;
}
