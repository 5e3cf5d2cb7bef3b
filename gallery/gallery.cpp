#include "gallery.h"

#include <stylepalette.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorplugin.h>
#include <Velkor/velkorview.h>
#include <Velkor/velkorviewmodel.h>

#include <TQWidgets/FftWidget.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

#ifndef GALLERY_FONT_SIZES
#  error "GALLERY_FONT_SIZES names the program's font sizes (gallery/CMakeLists.txt)"
#endif
#if !defined(GALLERY_CATALOGUES) || !defined(GALLERY_UNCATALOGUED_FORMS)
#  error "GALLERY_CATALOGUES and GALLERY_UNCATALOGUED_FORMS name the catalogues and forms (gallery/CMakeLists.txt)"
#endif

namespace {

// The device window as it opens: its least size (800 by 800), the page in
// a frameless scroll area below the bar of the home and step buttons; a
// page larger than the area gets scroll bars.
const QSize WindowSize(800, 800);
const QRect PageArea(9, 53, 782, 738);

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Lets layouts, style sheet polish and deferred size changes settle.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

QString safeName(QString name)
{
    for (QChar &c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_') && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    }
    return name.isEmpty() ? QStringLiteral("unnamed") : name;
}

QStringList fileList(const char *list)
{
    return QString::fromUtf8(list).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// The texts of a page list: its rows' texts, as the device window lists them.
QStringList rowTexts(const QAbstractItemModel *model)
{
    QStringList texts;
    for (int row = 0; model && row < model->rowCount(); ++row)
        texts << model->index(row, 0).data(Qt::DisplayRole).toString();
    return texts;
}

QString widgetName(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The stacks inside page a user switches between: tab widgets by their
// tabs, other stacked widgets (wizard steps, sub-pages) by their index.
// Only the outermost are taken; the inner ones are walked when shown.
QList<QWidget *> switchers(QWidget *page)
{
    QList<QWidget *> found;
    const QList<QWidget *> all = page->findChildren<QWidget *>();
    for (QWidget *widget : all) {
        const bool tabs = qobject_cast<QTabWidget *>(widget) != nullptr;
        auto *stack = qobject_cast<QStackedWidget *>(widget);
        if (!tabs && !stack)
            continue;
        if (stack && qobject_cast<QTabWidget *>(stack->parentWidget()))
            continue;
        if (!widget->isVisible())
            continue;
        bool inner = false;
        for (QWidget *p = widget->parentWidget(); p && p != page; p = p->parentWidget()) {
            if (qobject_cast<QTabWidget *>(p) || qobject_cast<QStackedWidget *>(p)) {
                inner = true;
                break;
            }
        }
        if (!inner)
            found << widget;
    }
    return found;
}

int countOf(QWidget *switcher)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(switcher))
        return tabs->count();
    return static_cast<QStackedWidget *>(switcher)->count();
}

int currentOf(QWidget *switcher)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(switcher))
        return tabs->currentIndex();
    return static_cast<QStackedWidget *>(switcher)->currentIndex();
}

void setCurrent(QWidget *switcher, int index)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(switcher))
        tabs->setCurrentIndex(index);
    else
        static_cast<QStackedWidget *>(switcher)->setCurrentIndex(index);
}

} // namespace

Gallery::Gallery(const QString &family, const QStringList &arguments)
    : m_family(family)
{
    QCommandLineParser parser;
    const QCommandLineOption languages(QStringLiteral("languages"),
                                       QStringLiteral("Languages, comma-separated (en,de,fr,zh)."),
                                       QStringLiteral("list"), QStringLiteral("en,de,fr,zh"));
    const QStringList known = fontSizeNames();
    const QString allSizes = known.join(QLatin1Char(','));
    const QCommandLineOption sizes(QStringLiteral("sizes"),
                                   QStringLiteral("Font sizes, comma-separated (%1).").arg(allSizes),
                                   QStringLiteral("list"), allSizes);
    const QCommandLineOption editions(QStringLiteral("edition"),
                                      QStringLiteral("Only these editions (repeatable)."),
                                      QStringLiteral("name"));
    const QCommandLineOption output(QStringLiteral("output"),
                                    QStringLiteral("Folder for the pictures."),
                                    QStringLiteral("folder"), QStringLiteral("gallery"));
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Check only, write no pictures."));
    parser.addOptions({languages, sizes, editions, output, check});
    parser.addHelpOption();
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        say(parser.errorText());
        m_ok = false;
        return;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        say(parser.helpText());
        m_ok = false;
        return;
    }
    m_languages = parser.value(languages).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // A size by its name or by the options window's value for it.
    for (const QString &size : parser.value(sizes).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool number = false;
        int index = size.toInt(&number);
        if (!number)
            index = known.indexOf(size);
        if (index >= 0 && index < known.size()) {
            m_sizes << index;
        } else {
            say(QStringLiteral("unknown font size: %1 (known: %2)").arg(size, allSizes));
            m_ok = false;
        }
    }
    for (const QString &language : qAsConst(m_languages)) {
        if (!QStringList{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("zh")}
                 .contains(language)) {
            say(QStringLiteral("unknown language: ") + language);
            m_ok = false;
        }
    }
    m_editions = parser.values(editions);
    m_closer = new QTimer;
    m_closer->setInterval(200);
    QObject::connect(m_closer, &QTimer::timeout, m_closer, [this] { closeStrayDialog(); });
    m_closer->start();
    m_output = parser.value(output);
    m_pictures = !parser.isSet(check);
}

Gallery::~Gallery()
{
    QCoreApplication::removeTranslator(&m_lookups);
    delete m_closer;
    for (auto &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
}

void Gallery::closeStrayDialog()
{
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!dialog || dialog == m_current)
        return;
    say(QStringLiteral("closed a dialog: ") + dialog->windowTitle() + QStringLiteral(" (")
        + QString::fromLatin1(dialog->metaObject()->className()) + QLatin1Char(')'));
    dialog->reject();
}

QString Gallery::usage(const QString &program)
{
    return program + QStringLiteral(" [--languages en,de,fr,zh] [--sizes %1] [--edition NAME]... "
                                    "[--output FOLDER] [--check]")
                         .arg(fontSizeNames().join(QLatin1Char(',')));
}

QStringList Gallery::fontSizeNames()
{
    return QString::fromLatin1(GALLERY_FONT_SIZES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

bool Gallery::wants(const QString &edition) const
{
    if (!m_offered.contains(edition))
        m_offered << edition;
    return m_editions.isEmpty() || m_editions.contains(edition);
}

void Gallery::setLanguage(const QString &language, VelkorPlugin *plugin)
{
    QCoreApplication::removeTranslator(&m_lookups);
    for (auto &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();
    m_language = language;
    const QLocale locale(language);
    QLocale::setDefault(locale);
    if (language != QLatin1String("en")) {
        // Every catalogue the program and its plugins carry in their
        // resources, and Qt's own.
        const QString suffix = QLatin1Char('_') + language + QStringLiteral(".qm");
        QStringList files;
        QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (file.endsWith(suffix))
                files << file;
        }
        files << QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase") + suffix;
        for (const QString &file : qAsConst(files)) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(file)) {
                QCoreApplication::installTranslator(translator.get());
                m_translators.push_back(std::move(translator));
            }
        }
    }
    if (plugin)
        plugin->loadTranslators(locale);
    // Asked before every other translator, so that it sees every lookup of
    // the pages built from now on.
    m_lookups.clear();
    QCoreApplication::installTranslator(&m_lookups);
    m_catalogues = CatalogueTexts();
    if (language == QLatin1String("en"))
        return;
    QString why;
    const QString suffix = QLatin1Char('_') + language + QStringLiteral(".ts");
    for (const QString &file : fileList(GALLERY_CATALOGUES)) {
        if (!m_catalogues.addCatalogue(file, &why, file.endsWith(suffix)))
            fail(QString(), why);
    }
    for (const QString &file : fileList(GALLERY_UNCATALOGUED_FORMS)) {
        if (!m_catalogues.addForm(file, &why))
            fail(QString(), why);
    }
    if (m_catalogues.isEmpty())
        fail(QString(), QStringLiteral("no catalogue of ") + language);
}

void Gallery::setFontSize(int size)
{
    // Setting a sheet polishes every widget of the application again, even
    // when it is the sheet already set, and under the sanitizers polishing
    // is most of what a gallery computes.
    if (size == m_size && !qApp->styleSheet().isEmpty())
        return;
    m_size = size;
    const QString name = QStringLiteral("stylesheet_") + fontSizeNames().value(size);
    QFile sheet(QStringLiteral(":/Style/Resources/style/") + name + QStringLiteral(".css"));
    if (!sheet.open(QIODevice::ReadOnly)) {
        fail(QString(), QStringLiteral("no style sheet ") + name);
        return;
    }
    // The gallery's sheets are the dark ones; the program sets their
    // palette with them.
    applyStylePalette(0);
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

void Gallery::showDevice(const QString &edition, VelkorDevice *shown)
{
    // The device, its page list and its pages are held so that their
    // deletion is seen: a line lost during the walk deletes them all, and
    // the walk stops with a failure instead of reading freed objects.
    const QPointer<VelkorDevice> device(shown);
    const QPointer<VelkorViewModel> pages = device ? device->viewModel() : nullptr;
    if (!pages) {
        fail(edition, QStringLiteral("no pages"));
        return;
    }
    m_demo = device->isDemo();
    QWidget window;
    window.setObjectName(QStringLiteral("galleryWindow"));
    auto *area = new QScrollArea(&window);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setAlignment(Qt::AlignCenter);
    area->setGeometry(PageArea);
    window.resize(WindowSize);
    window.show();
    noteUntranslated(findUntranslatedText(rowTexts(pages), m_family + QLatin1Char('/') + edition + QLatin1Char(' ') + m_language,
                                          QStringLiteral("page list"), m_catalogues, m_lookups));
    for (int row = 0; device && pages && row < pages->rowCount(); ++row) {
        auto *item = dynamic_cast<VelkorViewItem *>(pages->item(pages->index(row, 0)));
        QPointer<VelkorView> page = item ? item->view() : nullptr;
        if (!page)
            continue;
        const QPointer<QWidget> owner = page->parentWidget();
        area->setWidget(page);
        page->show();
        settle();
        if (!page)
            break;
        const QString name = safeName(QString::fromLatin1(page->metaObject()->className()));
        noteUntranslated(findUntranslatedText(rowTexts(page->menuLayers),
                                              m_family + QLatin1Char('/') + edition + QLatin1Char('/') + name
                                                  + QLatin1Char(' ') + m_language,
                                              QStringLiteral("step list"), m_catalogues, m_lookups));
        showPage(edition + QLatin1Char('/') + name, &window, page);
        if (page) {
            area->takeWidget();
            page->hide();
            page->setParent(owner);
        }
    }
    if (!device || !pages)
        fail(edition, QStringLiteral("the device went during the walk (its line lost)"));
}

void Gallery::showWindow(const QString &edition, const QString &name, QWidget *window)
{
    m_current = window;
    window->show();
    settle();
    showPage(edition + QLatin1Char('/') + safeName(name), window, window);
    window->hide();
    m_current = nullptr;
}

static QPushButton *visibleButton(QWidget *page, const char *name)
{
    auto *button = page ? page->findChild<QPushButton *>(QLatin1String(name)) : nullptr;
    return button && button->isVisible() && button->isEnabled() ? button : nullptr;
}

void Gallery::lookWithData(const QString &path, QWidget *window, QWidget *shown)
{
    // The page and its widgets go with the device when a lost line deletes
    // it during a wait here.
    const QPointer<QWidget> page(shown);
    // The event log, read as the user reads it: Refresh, then wait until the
    // button is back.
    if (const QPointer<QPushButton> refresh = visibleButton(page, "pb_refresh")) {
        refresh->click();
        if (!QTest::qWaitFor([&] { return !refresh || refresh->isEnabled(); }, 60000) || !refresh)
            fail(path, QStringLiteral("the log was not read"));
        settle();
    }
    if (!page)
        return;
    // The spectrum: started until the chart names its peak, stopped after
    // the picture.
    const QPointer<FftWidget> chart = page->findChild<FftWidget *>();
    // The demo device has no spectrum to give.
    const QPointer<QPushButton> start =
        chart && chart->isVisible() && !m_demo ? visibleButton(page, "pb_startFft") : nullptr;
    if (start) {
        start->click();
        if (!QTest::qWaitFor([&] { return !chart || chart->peakIndex() > 0; }, 30000) || !chart)
            fail(path, QStringLiteral("the spectrum did not come"));
        settle();
    }
    if (!page)
        return;
    look(path, window);
    showLiveTests(path, window, page);
    if (start) {
        // Stopping is the analyzer's own tests' concern; a slow stop on a
        // loaded machine is only noted.
        const QString running = start->text();
        start->click();
        if (!QTest::qWaitFor([&] { return !start || start->text() != running; }, 30000))
            say(path + QStringLiteral(": the spectrum had not stopped after 30 s"));
        settle();
    }
}

void Gallery::showLiveTests(const QString &path, QWidget *window, QWidget *page)
{
    // The buttons of the pages' live tests (the hover pitch, the governor's
    // transmitter, sensor and throttle tests): each started for a look at
    // the running test and ended for one at the ended test, so that the
    // texts a test sets at run time are looked at as well as the form's.
    static const char *const LiveTests[] = {"pb_parameterAttCtrl_rescuePitch_bank_1",
                                            "pb_setup_activateTransmitterTest", "pb_setup_activateSensorTest",
                                            "pb_setup_adjustLowThrottle", "pb_setup_adjustHighThrottle"};
    for (const char *name : LiveTests) {
        QPointer<QPushButton> button = visibleButton(page, name);
        if (!button)
            continue;
        button->click();
        settle();
        look(path + QLatin1Char('/') + QLatin1String(name) + QStringLiteral("-running"), window);
        if (!button)
            continue;
        button->click();
        settle();
        look(path + QLatin1Char('/') + QLatin1String(name) + QStringLiteral("-ended"), window);
    }
}

void Gallery::showPage(const QString &path, QWidget *window, QWidget *shown)
{
    // The page and its stacks go with the device when a lost line deletes
    // it during the walk; the caller reports that.
    const QPointer<QWidget> page(shown);
    lookWithData(path, window, page);
    if (!page)
        return;
    QList<QPointer<QWidget>> inner;
    for (QWidget *switcher : switchers(page))
        inner << switcher;
    for (const QPointer<QWidget> &switcher : qAsConst(inner)) {
        if (!page)
            return;
        if (!switcher || !switcher->isVisible())
            continue;
        const int was = currentOf(switcher);
        for (int index = 0; switcher && index < countOf(switcher); ++index) {
            const QString sub = path + QLatin1Char('/') + safeName(widgetName(switcher)) + QLatin1Char('-')
                                + QString::number(index);
            if (index != was) {
                setCurrent(switcher, index);
                settle();
                lookWithData(sub, window, page);
                if (!switcher)
                    break;
            }
            // Stacks inside this step or tab (the first one too), one level
            // down: the steps of a step, a step's help beside its controls.
            QWidget *current = nullptr;
            if (auto *tabs = qobject_cast<QTabWidget *>(switcher))
                current = tabs->currentWidget();
            else
                current = static_cast<QStackedWidget *>(switcher.data())->currentWidget();
            if (!current)
                continue;
            QList<QPointer<QWidget>> nestedSwitchers;
            for (QWidget *nested : switchers(current))
                nestedSwitchers << nested;
            for (const QPointer<QWidget> &nested : qAsConst(nestedSwitchers)) {
                if (!nested)
                    continue;
                const int nestedWas = currentOf(nested);
                for (int n = 0; nested && n < countOf(nested); ++n) {
                    if (n == nestedWas)
                        continue;
                    setCurrent(nested, n);
                    settle();
                    if (!nested)
                        break;
                    look(sub + QLatin1Char('/') + safeName(widgetName(nested)) + QLatin1Char('-')
                             + QString::number(n),
                         window);
                }
                if (nested)
                    setCurrent(nested, nestedWas);
            }
        }
        if (switcher) {
            setCurrent(switcher, was);
            settle();
        }
    }
}

void Gallery::look(const QString &path, QWidget *window)
{
    ++m_shown;
    const QString sizeName = fontSizeNames().value(m_size);
    const QString where = m_family + QLatin1Char('/') + path + QLatin1Char(' ') + m_language
                          + QLatin1Char(' ') + sizeName;
    if (m_pictures) {
        const QString file = m_output + QLatin1Char('/') + m_family + QLatin1Char('/') + path + QLatin1Char('/')
                             + m_language + QLatin1Char('-') + sizeName + QStringLiteral(".png");
        QDir().mkpath(QFileInfo(file).path());
        if (!window->grab().save(file))
            say(QStringLiteral("cannot write ") + file);
    }
    QList<ClippedText> found = findClippedText(window, where);
    // The device window scrolls a page sideways when the page is wider than
    // it: whatever lies beyond the right edge is cut until the user scrolls,
    // so a page that needs that is a finding of its own.
    const auto *area = window->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
    if (area && area->widget() && area->horizontalScrollBar()->maximum() > 0) {
        ClippedText wide;
        wide.where = where;
        wide.objectName = area->widget()->objectName();
        wide.className = QString::fromLatin1(area->widget()->metaObject()->className());
        wide.missing = area->horizontalScrollBar()->maximum();
        wide.why = QStringLiteral("page wider than the window");
        found << wide;
    }
    for (const ClippedText &finding : found)
        say(QStringLiteral("CLIPPED ") + finding.toString());
    m_found += found;
    noteUntranslated(findUntranslatedText(window, where, m_catalogues, m_lookups));
}

void Gallery::noteUntranslated(const QList<UntranslatedText> &found)
{
    if (m_language == QLatin1String("en"))
        return;
    for (const UntranslatedText &finding : found)
        say(QStringLiteral("UNTRANSLATED ") + finding.toString());
    m_untranslated += found;
}

void Gallery::fail(const QString &edition, const QString &why)
{
    const QString line = m_family + QLatin1Char('/') + edition + QStringLiteral(": ") + why;
    say(QStringLiteral("FAILED ") + line);
    m_failures << line;
}

int Gallery::finish()
{
    for (const QString &edition : qAsConst(m_editions)) {
        if (!m_offered.contains(edition))
            fail(edition, QStringLiteral("no such edition (known: %1)").arg(m_offered.join(QStringLiteral(", "))));
    }
    say(QStringLiteral("%1: %2 pictures looked at, %3 clipped texts, %4 untranslated texts, %5 failures")
            .arg(m_family)
            .arg(m_shown)
            .arg(m_found.size())
            .arg(m_untranslated.size())
            .arg(m_failures.size()));
    return m_found.isEmpty() && m_untranslated.isEmpty() && m_failures.isEmpty() && m_shown > 0 ? 0 : 1;
}
