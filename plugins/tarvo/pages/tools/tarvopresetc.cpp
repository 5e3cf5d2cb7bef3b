// Build-time tool: turns the readable source of a built-in helicopter
// preset into the ".tqpre" file the plugin embeds.
//
//   tarvopresetc <source.json> <picture> <output.tqpre>
//
// The source is a JSON object with "name", "description" and "values", an
// object of parameter names (as the family's catalogue spells them) and
// whole numbers. Only the catalogue's preset ids may be set (setup
// parameters and bank-1 parameters: a preset never touches the device's
// own cells or banks 2 and 3). Every value must fit the 16 bits the device
// takes. Any fault stops the build
// with a message naming the source and the fault.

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
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: tarvopresetc <source.json> <picture> <output.tqpre>\n");
        return 2;
    }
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
        if (id < 0 || !TarvoCatalogue::presetMaySet(id)
            || !TarvoCatalogue::presetIds().contains(quint16(id)))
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
