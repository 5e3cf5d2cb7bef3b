#pragma once

#include "clippedtext.h"
#include "untranslatedtext.h"

#include <QDir>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

class QTimer;
class QWidget;
class VelkorDevice;
class VelkorPlugin;

// The page gallery of one run: which languages, font sizes and editions to
// show, where the pictures go, and what the clipped-text check found.
//
//     Gallery gallery(QStringLiteral("tarvo"), app.arguments());
//     for (const QString &language : gallery.languages()) { ... }
class Gallery
{
public:
    Gallery(const QString &family, const QStringList &arguments);
    ~Gallery();

    // The usage text, for --help and wrong options.
    static QString usage(const QString &program);
    bool argumentsOk() const { return m_ok; }

    QStringList languages() const { return m_languages; }
    // The font sizes asked for, as the options window's values (0 small,
    // 1 medium, 2 large).
    QList<int> sizes() const { return m_sizes; }
    // Every font size the program's style sheets have, by name, in the
    // order of the options window's values.
    static QStringList fontSizeNames();
    // Whether edition is among those asked for (all when none were named);
    // notes it as one the gallery has, so that finish() fails on a name
    // asked for that no edition has.
    bool wants(const QString &edition) const;

    // Switches the program's texts to language ("en", "de", "fr", "zh"):
    // the catalogues the program, its libraries and plugin load, as the
    // program does when the language is stored.
    void setLanguage(const QString &language, VelkorPlugin *plugin = nullptr);
    // Applies the program's style sheet for the font size (an options
    // window value).
    void setFontSize(int size);

    // Shows every page of device in a window as the device window does
    // (a scroll area), each page's inner steps and tabs too, takes a picture
    // of each and checks it.
    void showDevice(const QString &edition, VelkorDevice *device);
    // The same for a window of its own (connect window, dialogs).
    void showWindow(const QString &edition, const QString &name, QWidget *window);

    // An edition that could not be shown at all: a failure of the run.
    void fail(const QString &edition, const QString &why);

    // Prints the summary; the exit code: 0 when nothing was found.
    int finish();

private:
    void showPage(const QString &path, QWidget *window, QWidget *page);
    void look(const QString &path, QWidget *window);
    void noteUntranslated(const QList<UntranslatedText> &found);
    // look(), with what the page shows only on the user's asking filled in
    // first: the event log (its Refresh button) and the spectrum (started
    // until the chart names its peak, stopped after the picture).
    void lookWithData(const QString &path, QWidget *window, QWidget *page);
    // look() at each live test of page running and ended.
    void showLiveTests(const QString &path, QWidget *window, QWidget *page);

    // Closes a modal dialog a page brings up on its own (a page shown
    // without its device's answers may warn), so that the run goes on.
    void closeStrayDialog();

    // The window showWindow() shows (its own dialog, not a stray one).
    QPointer<QWidget> m_current;
    bool m_demo = false; // the device shown is a demo device
    QTimer *m_closer = nullptr;
    QString m_family;
    QStringList m_languages;
    QList<int> m_sizes;
    QStringList m_editions;
    mutable QStringList m_offered;
    QString m_output;
    bool m_pictures = true;
    bool m_ok = true;

    QString m_language;
    int m_size = 0;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    // What the catalogues of the language translate, and what the pages
    // looked up: a text shown in English that was looked up where it is
    // not marked is a finding of its own.
    CatalogueTexts m_catalogues;
    TranslationLookups m_lookups;
    QList<ClippedText> m_found;
    QList<UntranslatedText> m_untranslated;
    QStringList m_failures;
    int m_shown = 0;
};
