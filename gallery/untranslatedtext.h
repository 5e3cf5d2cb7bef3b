#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QWidget;

// What the catalogues of one language hold: which texts each context marks
// (lupdate's entries, finished or not) and what they translate them to.
// Forms the catalogues leave out on purpose (written at build time and kept
// in English) mark their texts in their own context without translating.
class CatalogueTexts
{
public:
    // Reads a .ts file: its marks, and its translations unless it is
    // another language's (marks are the same in every language; a
    // catalogue left empty for a language still marks its texts); false
    // (with why) when it cannot be read.
    bool addCatalogue(const QString &tsFile, QString *why, bool translations = true);
    // Reads a Qt Designer form: every text not marked notr in its class.
    bool addForm(const QString &uiFile, QString *why);
    // A finished translation of source in context, by hand (tests).
    void add(const QString &context, const QString &source, const QString &translation);

    bool marks(const QString &context, const QString &source) const;
    // Whether context translates source to a text of its own.
    bool translates(const QString &context, const QString &source) const;
    // The contexts that translate source to a text of its own, sorted.
    QStringList translatingContexts(const QString &source) const;
    bool isEmpty() const { return m_marked.isEmpty(); }

private:
    QSet<QPair<QString, QString>> m_marked;
    // source -> contexts that translate it to something else
    QHash<QString, QSet<QString>> m_translated;
};

// Installed as the first translator the application asks, it answers
// nothing and notes every text looked up and the context it was looked up
// in, so that a shown text can be traced to the lookups that made it.
class TranslationLookups : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

    // The contexts source was looked up in since the last clear().
    QSet<QString> contexts(const QString &source) const;
    void clear();

private:
    mutable QMutex m_mutex;
    mutable QHash<QString, QSet<QString>> m_lookups;
};

// A text a page shows in English although a catalogue translates it, and
// whose English only a lookup in a context that does not mark it explains
// (a run-time class name, a context handed in by a subclass): the context
// where it was looked up and those that would have translated it.
struct UntranslatedText
{
    QString where;
    QString objectName;
    QString className;
    QString text;
    QStringList lookedUpIn;
    QStringList translatedIn;

    QString toString() const;
};

// Looks at every visible widget of root (root included): the texts of
// labels, buttons, group box titles, tabs, combo box items, table headers
// and cells, and those a widget paints by hand (paintedTextList()). A text
// counts when it is its English source, some context of the catalogues
// translates that source, and it was looked up in a context that does not
// mark it, while no context that marks it and leaves it in English was
// asked for it. Texts nobody looked up (data) and texts an edition keeps
// in English where they are marked do not count.
QList<UntranslatedText> findUntranslatedText(QWidget *root, const QString &where, const CatalogueTexts &catalogues,
                                             const TranslationLookups &lookups);

// The same for texts that stand outside widgets (the device window's page
// list): each of texts, named by where and name.
QList<UntranslatedText> findUntranslatedText(const QStringList &texts, const QString &where, const QString &name,
                                             const CatalogueTexts &catalogues, const TranslationLookups &lookups);
