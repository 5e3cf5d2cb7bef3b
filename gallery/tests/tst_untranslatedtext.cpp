// The check of texts shown in English where a catalogue translates them, on
// small widgets whose texts are looked up as pages look them up: in the
// context that marks them, in one that does not (a subclass's run-time
// name), or not at all.

#include <untranslatedtext.h>

#include <velkortest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A German catalogue: "Test" is marked and translated by the page class,
// "Hover pitch" by the form; "Unknown" is marked by a context that leaves
// it in English on purpose.
class GermanCatalogue : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QByteArray c(context);
        const QByteArray s(source);
        if (c == "PageView" && s == "Test")
            return QStringLiteral("Testen");
        if (c == "PageForm" && s == "Hover pitch")
            return QStringLiteral("Schwebepitch");
        return QString();
    }
};

CatalogueTexts catalogues()
{
    CatalogueTexts texts;
    texts.add(QStringLiteral("PageView"), QStringLiteral("Test"), QStringLiteral("Testen"));
    texts.add(QStringLiteral("PageForm"), QStringLiteral("Hover pitch"), QStringLiteral("Schwebepitch"));
    texts.add(QStringLiteral("EnglishPage"), QStringLiteral("Test"), QString());
    return texts;
}

// A chart that paints one text by hand and lists it as the check expects.
class PaintedProbe : public QWidget
{
    Q_OBJECT
public:
    explicit PaintedProbe(const QString &text)
        : m_text(text)
    {
    }
    Q_INVOKABLE QVariantList paintedTextList() const
    {
        return {QVariantMap{{QStringLiteral("text"), m_text}, {QStringLiteral("rect"), QRect(0, 0, 40, 10)}}};
    }

private:
    QString m_text;
};

} // namespace

class TestUntranslatedText : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCoreApplication::installTranslator(&m_german);
        QCoreApplication::installTranslator(&m_lookups);
    }
    void cleanup()
    {
        QCoreApplication::removeTranslator(&m_lookups);
        QCoreApplication::removeTranslator(&m_german);
        m_lookups.clear();
    }

    void shownTexts_data()
    {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<bool>("lookedUp");
        QTest::addColumn<bool>("painted");
        QTest::addColumn<QStringList>("lookedUpIn");
        QTest::addColumn<QStringList>("translatedIn");
        const QStringList none;
        QTest::newRow("in its marking context") << QByteArray("PageView") << QByteArray("Test") << true << false
                                                << none << none;
        QTest::newRow("in a subclass's run-time name")
            << QByteArray("BrandPageView") << QByteArray("Test") << true << false
            << QStringList{QStringLiteral("BrandPageView")} << QStringList{QStringLiteral("PageView")};
        QTest::newRow("painted, in a subclass's run-time name")
            << QByteArray("BrandPageView") << QByteArray("Test") << true << true
            << QStringList{QStringLiteral("BrandPageView")} << QStringList{QStringLiteral("PageView")};
        QTest::newRow("where it stays English on purpose")
            << QByteArray("EnglishPage") << QByteArray("Test") << true << false << none << none;
        QTest::newRow("never looked up") << QByteArray() << QByteArray("Test") << false << false << none << none;
        QTest::newRow("translated nowhere") << QByteArray("Elsewhere") << QByteArray("Exit") << true << false << none
                                            << none;
        QTest::newRow("a form's text in another form's context")
            << QByteArray("OtherForm") << QByteArray("Hover pitch") << true << false
            << QStringList{QStringLiteral("OtherForm")} << QStringList{QStringLiteral("PageForm")};
    }
    void shownTexts()
    {
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(bool, lookedUp);
        QFETCH(bool, painted);
        QFETCH(QStringList, lookedUpIn);
        QFETCH(QStringList, translatedIn);
        const QString text = lookedUp ? QCoreApplication::translate(context.constData(), source.constData())
                                      : QString::fromUtf8(source);
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        QWidget *shown = painted ? static_cast<QWidget *>(new PaintedProbe(text)) : new QPushButton(text);
        shown->setObjectName(QStringLiteral("probe"));
        layout->addWidget(shown);
        layout->addWidget(new QLabel(QCoreApplication::translate("PageForm", "Hover pitch")));
        page.resize(200, 100);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        const QList<UntranslatedText> found = findUntranslatedText(&page, QStringLiteral("page"), catalogues(), m_lookups);
        if (lookedUpIn.isEmpty()) {
            QVERIFY2(found.isEmpty(), qPrintable(found.value(0).toString()));
            return;
        }
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.at(0).where, QStringLiteral("page"));
        QCOMPARE(found.at(0).objectName, QStringLiteral("probe"));
        QCOMPARE(found.at(0).text, QString::fromUtf8(source));
        QCOMPARE(found.at(0).lookedUpIn, lookedUpIn);
        QCOMPARE(found.at(0).translatedIn, translatedIn);
    }

    // Besides the lookup that made the shown text, the text was looked up
    // elsewhere: where it is marked and translated (the form's text, which
    // the page then replaced), or where it is marked and kept in English
    // (an edition kept in English, after a family's own context was tried
    // first). Only the first leaves the shown English unexplained.
    void otherLookups_data()
    {
        QTest::addColumn<QByteArray>("other");
        QTest::addColumn<bool>("found");
        QTest::newRow("marked and translated elsewhere") << QByteArray("PageView") << true;
        QTest::newRow("marked and kept in English elsewhere") << QByteArray("EnglishPage") << false;
    }
    void otherLookups()
    {
        QFETCH(QByteArray, other);
        QFETCH(bool, found);
        QCoreApplication::translate(other.constData(), "Test");
        QLabel label(QCoreApplication::translate("BrandPageView", "Test"));
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QCOMPARE(findUntranslatedText(&label, QStringLiteral("page"), catalogues(), m_lookups).size(), found ? 1 : 0);
    }

    // The rows of a page list, which stand outside any widget.
    void listTexts()
    {
        const QStringList rows{QCoreApplication::translate("PageView", "Test"),
                               QCoreApplication::translate("BrandApp", "Test")};
        const QList<UntranslatedText> found =
            findUntranslatedText(rows, QStringLiteral("edition"), QStringLiteral("page list"), catalogues(), m_lookups);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.at(0).objectName, QStringLiteral("page list"));
        QCOMPARE(found.at(0).lookedUpIn, QStringList{QStringLiteral("BrandApp")});
    }

    // What a catalogue file and a form kept out of the catalogues mark.
    void readsFiles()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString ts = dir.filePath(QStringLiteral("probe_de.ts"));
        QFile tsFile(ts);
        QVERIFY(tsFile.open(QIODevice::WriteOnly));
        tsFile.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PageView</name>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gone</source>
        <translation type="vanished">Weg</translation>
    </message>
    <message numerus="yes">
        <source>%n values</source>
        <translation><numerusform>%n Wert</numerusform><numerusform>%n Werte</numerusform></translation>
    </message>
</context>
</TS>
)");
        tsFile.close();
        const QString ui = dir.filePath(QStringLiteral("probe.ui"));
        QFile uiFile(ui);
        QVERIFY(uiFile.open(QIODevice::WriteOnly));
        uiFile.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>EnglishForm</class>
 <widget class="QWidget" name="EnglishForm">
  <property name="windowTitle"><string>Hover pitch</string></property>
  <widget class="QLabel" name="label"><property name="text"><string notr="true">-</string></property></widget>
 </widget>
</ui>
)");
        uiFile.close();

        CatalogueTexts texts;
        QString why;
        QVERIFY2(texts.addCatalogue(ts, &why), qPrintable(why));
        QVERIFY2(texts.addForm(ui, &why), qPrintable(why));
        QVERIFY(texts.marks(QStringLiteral("PageView"), QStringLiteral("Test")));
        QVERIFY(texts.marks(QStringLiteral("PageView"), QStringLiteral("Later")));
        QVERIFY(!texts.marks(QStringLiteral("PageView"), QStringLiteral("Gone")));
        QVERIFY(texts.marks(QStringLiteral("EnglishForm"), QStringLiteral("Hover pitch")));
        QVERIFY(!texts.marks(QStringLiteral("EnglishForm"), QStringLiteral("-")));
        QCOMPARE(texts.translatingContexts(QStringLiteral("Test")), QStringList{QStringLiteral("PageView")});
        QCOMPARE(texts.translatingContexts(QStringLiteral("%n values")), QStringList{QStringLiteral("PageView")});
        QVERIFY(texts.translatingContexts(QStringLiteral("Later")).isEmpty());
        QVERIFY(texts.translatingContexts(QStringLiteral("Hover pitch")).isEmpty());
        QVERIFY(!texts.addCatalogue(dir.filePath(QStringLiteral("missing_de.ts")), &why));
        // Another language's catalogue marks its texts without translating.
        CatalogueTexts other;
        QVERIFY2(other.addCatalogue(ts, &why, false), qPrintable(why));
        QVERIFY(other.marks(QStringLiteral("PageView"), QStringLiteral("Test")));
        QVERIFY(other.translatingContexts(QStringLiteral("Test")).isEmpty());
    }

private:
    GermanCatalogue m_german;
    TranslationLookups m_lookups;
};

VELKOR_TEST_MAIN(TestUntranslatedText)
#include "tst_untranslatedtext.moc"
