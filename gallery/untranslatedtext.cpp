#include "untranslatedtext.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QMutexLocker>
#include <QTabBar>
#include <QVariantMap>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// A message of a .ts file: its source and, when finished, its translation.
struct Message
{
    QString source;
    QString translation;
    bool finished = true;
};

Message readMessage(QXmlStreamReader &xml)
{
    Message message;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QStringRef type = xml.attributes().value(QLatin1String("type"));
            message.finished = type.isEmpty();
            // Plural forms are looked up with a number and never shown as
            // their source; the first form stands for them.
            QString text;
            QString firstForm;
            bool plural = false;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
                if (xml.isCharacters()) {
                    text += xml.text();
                } else if (xml.isStartElement()) {
                    const QString form = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    if (!plural)
                        firstForm = form;
                    plural = true;
                }
            }
            message.translation = plural ? firstForm : text;
            if (type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
                message.source.clear();
        } else {
            xml.skipCurrentElement();
        }
    }
    return message;
}

void collect(QList<QPair<const QWidget *, QString>> &texts, const QWidget *widget, const QString &text)
{
    if (!text.isEmpty())
        texts.append({widget, text});
}

bool shown(const QWidget *widget)
{
    return widget->isVisible() && widget->width() > 0 && widget->height() > 0;
}

// The texts a widget shows, as it holds them (mnemonic markers and rich
// text included: a lookup returns the source as it was marked).
QList<QPair<const QWidget *, QString>> shownTexts(QWidget *root)
{
    QList<QPair<const QWidget *, QString>> texts;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : qAsConst(widgets)) {
        if (!shown(widget))
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            collect(texts, widget, label->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            collect(texts, widget, button->text());
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            collect(texts, widget, box->title());
        } else if (auto *bar = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < bar->count(); ++i)
                collect(texts, bar->parentWidget() ? bar->parentWidget() : bar, bar->tabText(i));
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                collect(texts, widget, combo->itemText(i));
        } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            if (const QAbstractItemModel *model = header->model()) {
                for (int section = 0; section < header->count(); ++section)
                    collect(texts, header->parentWidget() ? header->parentWidget() : header,
                            model->headerData(section, header->orientation(), Qt::DisplayRole).toString());
            }
        } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            const QAbstractItemModel *model = view->model();
            if (!model)
                continue;
            // Enough rows to see every kind of entry, few enough to stay
            // quick.
            const int rows = std::min(model->rowCount(view->rootIndex()), 200);
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < model->columnCount(view->rootIndex()); ++column)
                    collect(texts, widget, model->index(row, column, view->rootIndex()).data().toString());
            }
        } else if (widget->metaObject()->indexOfMethod("paintedTextList()") >= 0) {
            QVariantList list;
            if (QMetaObject::invokeMethod(widget, "paintedTextList", Qt::DirectConnection,
                                          Q_RETURN_ARG(QVariantList, list))) {
                for (const QVariant &entry : qAsConst(list))
                    collect(texts, widget, entry.toMap().value(QStringLiteral("text")).toString());
            }
        }
    }
    return texts;
}

// The finding for text, or none.
bool judge(const QString &text, const CatalogueTexts &catalogues, const TranslationLookups &lookups,
           UntranslatedText *finding)
{
    const QStringList translating = catalogues.translatingContexts(text);
    if (translating.isEmpty())
        return false;
    QStringList unmarked;
    const QSet<QString> contexts = lookups.contexts(text);
    for (const QString &context : contexts) {
        if (!catalogues.marks(context, text))
            unmarked << context;
        else if (!catalogues.translates(context, text))
            return false; // in English where it is marked: on purpose
    }
    if (unmarked.isEmpty())
        return false;
    std::sort(unmarked.begin(), unmarked.end());
    finding->text = text;
    finding->lookedUpIn = unmarked;
    finding->translatedIn = translating;
    return true;
}

} // namespace

bool CatalogueTexts::addCatalogue(const QString &tsFile, QString *why, bool translations)
{
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = tsFile + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        *why = tsFile + QStringLiteral(": no catalogue");
        return false;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                const Message message = readMessage(xml);
                if (message.source.isEmpty())
                    continue;
                m_marked.insert({context, message.source});
                if (translations && message.finished && !message.translation.isEmpty()
                    && message.translation != message.source)
                    m_translated[message.source].insert(context);
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    if (xml.hasError()) {
        *why = tsFile + QStringLiteral(": ") + xml.errorString();
        return false;
    }
    return true;
}

bool CatalogueTexts::addForm(const QString &uiFile, QString *why)
{
    QFile file(uiFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = uiFile + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QStringList strings;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("class") && context.isEmpty()) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("string")) {
            const bool notr = xml.attributes().value(QLatin1String("notr")) == QLatin1String("true");
            const QString text = xml.readElementText();
            if (!notr && !text.isEmpty())
                strings << text;
        }
    }
    if (xml.hasError() || context.isEmpty()) {
        *why = uiFile + QStringLiteral(": ") + (xml.hasError() ? xml.errorString() : QStringLiteral("no form class"));
        return false;
    }
    for (const QString &text : qAsConst(strings))
        m_marked.insert({context, text});
    return true;
}

void CatalogueTexts::add(const QString &context, const QString &source, const QString &translation)
{
    m_marked.insert({context, source});
    if (!translation.isEmpty() && translation != source)
        m_translated[source].insert(context);
}

bool CatalogueTexts::marks(const QString &context, const QString &source) const
{
    return m_marked.contains({context, source});
}

bool CatalogueTexts::translates(const QString &context, const QString &source) const
{
    return m_translated.value(source).contains(context);
}

QStringList CatalogueTexts::translatingContexts(const QString &source) const
{
    const auto found = m_translated.constFind(source);
    if (found == m_translated.constEnd())
        return {};
    QStringList contexts = found->values();
    std::sort(contexts.begin(), contexts.end());
    return contexts;
}

QString TranslationLookups::translate(const char *context, const char *sourceText, const char *, int) const
{
    if (sourceText && *sourceText) {
        QMutexLocker lock(&m_mutex);
        m_lookups[QString::fromUtf8(sourceText)].insert(QString::fromUtf8(context ? context : ""));
    }
    return QString();
}

QSet<QString> TranslationLookups::contexts(const QString &source) const
{
    QMutexLocker lock(&m_mutex);
    return m_lookups.value(source);
}

void TranslationLookups::clear()
{
    QMutexLocker lock(&m_mutex);
    m_lookups.clear();
}

QString UntranslatedText::toString() const
{
    return QStringLiteral("%1: %2 (%3) \"%4\" is English: looked up in %5, translated in %6")
        .arg(where, objectName.isEmpty() ? QStringLiteral("<unnamed>") : objectName, className,
             QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")),
             lookedUpIn.join(QStringLiteral(", ")), translatedIn.join(QStringLiteral(", ")));
}

QList<UntranslatedText> findUntranslatedText(QWidget *root, const QString &where, const CatalogueTexts &catalogues,
                                             const TranslationLookups &lookups)
{
    QList<UntranslatedText> found;
    if (!root)
        return found;
    QSet<QPair<const QWidget *, QString>> seen;
    for (const auto &shownText : shownTexts(root)) {
        if (seen.contains(shownText))
            continue;
        seen.insert(shownText);
        UntranslatedText finding;
        if (!judge(shownText.second, catalogues, lookups, &finding))
            continue;
        finding.where = where;
        finding.objectName = shownText.first->objectName();
        finding.className = QString::fromLatin1(shownText.first->metaObject()->className());
        found << finding;
    }
    return found;
}

QList<UntranslatedText> findUntranslatedText(const QStringList &texts, const QString &where, const QString &name,
                                             const CatalogueTexts &catalogues, const TranslationLookups &lookups)
{
    QList<UntranslatedText> found;
    for (const QString &text : texts) {
        UntranslatedText finding;
        if (!judge(text, catalogues, lookups, &finding))
            continue;
        finding.where = where;
        finding.objectName = name;
        found << finding;
    }
    return found;
}
