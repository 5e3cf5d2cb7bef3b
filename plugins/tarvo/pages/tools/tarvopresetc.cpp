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
// Every value must fit the 16 bits the device takes.
//
// Every value must also be one the controller means: what the catalogue
// gives its id (TarvoCatalogue::valueLimit: a range, a direction of 1 or
// -1, off or a range, a set of option bits), the same check for every
// family's presets. Where a family's pages show an id otherwise than the
// catalogue (fewer option boxes, other skip bits), its list says so after
// the id, and that limit holds in place of the catalogue's:
//
//   1100 50 333       a whole number from 50 to 333
//   1313 direction    a direction: 1 or -1, nothing else
//   10402 bits 0x64   a set of option bits: only these bits
//
// An id without a limit in either stops the build. Any fault stops the
// build with a message naming the source and the fault (for a value: its
// name, its id and the value).

#include <Tarvo/tarvocatalogue.h>

#include <TQCore/tqdatapreset.h>

#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

#include <velkortoolenvironment.h>

#include <cmath>
#include <cstdio>

namespace {

int fail(const QString &source, const QString &message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(source), qPrintable(message));
    return 1;
}

using Limit = TarvoCatalogue::ValueLimit;

// The limit on the rest of a line of the list (Unknown when the line gives
// none, so that the catalogue's holds); false when the words are no limit.
bool parseLimit(const QList<QByteArray> &words, Limit *limit)
{
    bool ok = true;
    *limit = Limit{};
    if (words.isEmpty()) {
        // The catalogue's limit.
    } else if (words.size() == 1 && words.at(0) == "direction") {
        limit->kind = Limit::Direction;
    } else if (words.size() == 2 && words.at(0) == "bits") {
        limit->kind = Limit::Bits;
        limit->mask = words.at(1).toInt(&ok, 0);
        ok = ok && limit->mask > 0 && limit->mask <= 0xFFFF;
    } else if (words.size() == 2) {
        bool minOk = false;
        bool maxOk = false;
        limit->kind = Limit::Range;
        limit->min = words.at(0).toInt(&minOk);
        limit->max = words.at(1).toInt(&maxOk);
        ok = minOk && maxOk && limit->min <= limit->max;
    } else {
        ok = false;
    }
    return ok;
}

// Why the value breaks the limit; empty when it keeps it.
QString breach(const Limit &limit, int value)
{
    if (limit.allows(value))
        return QString();
    switch (limit.kind) {
    case Limit::Range:
        return QStringLiteral("outside %1 to %2").arg(limit.min).arg(limit.max);
    case Limit::Direction:
        return QStringLiteral("no direction (1 or -1)");
    case Limit::OffOrRange:
        return QStringLiteral("neither 0 (off) nor within %1 to %2").arg(limit.min).arg(limit.max);
    case Limit::Bits:
        return QStringLiteral("sets bits beyond 0x%1").arg(limit.mask, 0, 16);
    case Limit::Unknown:
        break;
    }
    return QStringLiteral("without a limit in the parameter catalogue");
}

} // namespace

int main(int argc, char **argv)
{
    // A pixmap needs the GUI application; the build runs it off screen.
    VelkorToolEnvironment environment;
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 && args.size() != 5) {
        std::fprintf(stderr,
                     "usage: tarvopresetc <source.json> <picture> <output.tqpre> [<ids.txt>]\n");
        return 2;
    }
    // A family's own list of the ids its presets set, some with what they
    // may hold on that family's pages.
    QSet<quint16> familyIds;
    QHash<quint16, Limit> limits;
    if (args.size() == 5) {
        QFile list(args.at(4));
        if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
            return fail(args.at(4), QStringLiteral("cannot be read"));
        const QList<QByteArray> lines = list.readAll().split('\n');
        for (const QByteArray &line : lines) {
            QList<QByteArray> words = line.simplified().split(' ');
            if (words.at(0).isEmpty())
                continue;
            bool ok = false;
            const uint id = words.takeFirst().toUInt(&ok);
            if (!ok || id > 0xFFFF)
                return fail(args.at(4), QStringLiteral("\"%1\" is no parameter id")
                                            .arg(QString::fromLatin1(line.trimmed())));
            Limit limit;
            if (!parseLimit(words, &limit))
                return fail(args.at(4), QStringLiteral("\"%1\" gives no limit to the id")
                                            .arg(QString::fromLatin1(line.trimmed())));
            familyIds.insert(quint16(id));
            limits.insert(quint16(id), limit);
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
    QStringList breaches;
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
        // The family's own limit where its list gives one, else the
        // catalogue's.
        Limit limit = limits.value(quint16(id));
        if (limit.kind == Limit::Unknown)
            limit = TarvoCatalogue::valueLimit(quint16(id));
        const QString why = breach(limit, int(number));
        if (!why.isEmpty()) {
            breaches << QStringLiteral("\"%1\" (%2) is %3: %4")
                            .arg(it.key())
                            .arg(id)
                            .arg(int(number))
                            .arg(why);
        }
        preset.addData(quint16(id), qint32(number));
    }
    // Every value the controller would not mean, not only the first.
    for (const QString &message : qAsConst(breaches))
        fail(sourcePath, message);
    if (!breaches.isEmpty())
        return 1;

    QSaveFile output(args.at(3));
    if (!output.open(QIODevice::WriteOnly))
        return fail(args.at(3), QStringLiteral("cannot be written"));
    QDataStream stream(&output);
    stream << preset;
    if (stream.status() != QDataStream::Ok || !output.commit())
        return fail(args.at(3), QStringLiteral("cannot be written"));
    return 0;
}
