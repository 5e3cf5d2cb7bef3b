/*
 * Works the options window LanguageConfig by its buttons and compares three things: the button
 * selected at the start, the signal that announces a choice, and the value left in the settings.
 * The last two do not always go together: demo mode, the "System" color and the language are
 * announced without being stored by the window. Settings are cleared before each test, and the
 * folder chooser is replaced by one that answers with an empty path, so no dialog waits for a
 * user. Tests that need stored values write them before they build the window.
 */
#include "appsettings.h"
#include "languageconfig.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <velkortest.h>

Q_DECLARE_METATYPE(QLocale)

class TestLanguageConfig : public QObject
{
    Q_OBJECT

    static QVariant stored(const char *key) { return VelkorSettings::value(QLatin1String(key)); }
    // Stops the whole program with the name of the widget if it is not found, so callers can use
    // the result without a check.
    template <typename T>
    static T *child(const LanguageConfig &window, const char *name)
    {
        T *widget = window.findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no %s", name);
        return widget;
    }

private slots:
    void init()
    {
        appSettings().clear();
        appSettings().sync();
        // An empty path is the answer of a cancelled dialog. Setting it before each test also
        // replaces a chooser that refers to locals of an earlier one.
        LanguageConfig::setDirectoryChooser([](QWidget *, const QString &, const QString &) {
            return QString();
        });
    }

    void defaultsWithNothingStored()
    {
        LanguageConfig window(QStringLiteral("/data/velkor"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Velkor 15.8.4"));
        QVERIFY(child<QRadioButton>(window, "radioButton_2")->isChecked()); // Medium
        QVERIFY(child<QRadioButton>(window, "radioButton_5")->isChecked()); // Dark
        QVERIFY(child<QRadioButton>(window, "rb_zephlink")->isChecked());
        // In a window that is not shown every child reports itself invisible, so without this the
        // next check would pass whatever the frame's state.
        window.show();
        QVERIFY(!child<QFrame>(window, "frm_interface")->isVisible());
        QCOMPARE(child<QLineEdit>(window, "ledt_storage_path")->text(), QStringLiteral("/data/velkor"));
    }

    void storedChoicesSelected_data()
    {
        QTest::addColumn<QVariant>("fontSize");
        QTest::addColumn<QVariant>("color");
        QTest::addColumn<QString>("sizeButton");
        QTest::addColumn<QString>("colorButton");
        QTest::newRow("large bright") << QVariant(2u) << QVariant(1) << "radioButton_3" << "radioButton_4";
        QTest::newRow("small dark") << QVariant(0u) << QVariant(0) << "radioButton" << "radioButton_5";
        // Numbers outside the known choices must lead to the same buttons as an empty store:
        // Medium and Dark.
        QTest::newRow("out of range") << QVariant(7u) << QVariant(9) << "radioButton_2" << "radioButton_5";
        // A plain conversion of "big" to a number gives 0, which is the small font. Expecting the
        // medium button shows that a failed conversion has to be noticed and not used as 0.
        QTest::newRow("wrong type") << QVariant("big") << QVariant("pink") << "radioButton_2" << "radioButton_5";
    }
    void storedChoicesSelected()
    {
        QFETCH(QVariant, fontSize);
        QFETCH(QVariant, color);
        QFETCH(QString, sizeButton);
        QFETCH(QString, colorButton);
        VelkorSettings::setValue(QStringLiteral("font_size"), fontSize);
        VelkorSettings::setValue(QStringLiteral("display_color"), color);
        // The braces matter: with QString() in their place this line would declare a function
        // instead of a window.
        LanguageConfig window(QString{});
        QVERIFY(window.findChild<QRadioButton *>(sizeButton)->isChecked());
        QVERIFY(window.findChild<QRadioButton *>(colorButton)->isChecked());
    }

    void fontSizeStoredAndAnnounced()
    {
        LanguageConfig window(QString{});
        QSignalSpy spy(&window, &LanguageConfig::changeFontSize);
        // One click must give one signal, and the signal and the store must carry the same number,
        // 2 for this button.
        child<QRadioButton>(window, "radioButton_3")->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toUInt(), 2u);
        QCOMPARE(stored("font_size").toUInt(), 2u);
    }

    void colorStoredAndAnnounced()
    {
        LanguageConfig window(QString{});
        QSignalSpy spy(&window, &LanguageConfig::changeColorScheme);
        child<QRadioButton>(window, "radioButton_4")->click(); // Bright
        QCOMPARE(spy.count(), 1);
        // The color travels as a char but is stored as a number, so the spy's value is read as
        // char and the setting as int.
        QCOMPARE(spy.at(0).at(0).value<char>(), char(1));
        QCOMPARE(stored("display_color").toInt(), 1);

        // "System" switches the running program to 0 but keeps the stored value.
        child<QRadioButton>(window, "radioButton_9")->click();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).value<char>(), char(0));
        QCOMPARE(stored("display_color").toInt(), 1);
    }

    void interfaceChoice_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<char>("type");
        QTest::addColumn<QVariant>("stored");
        // The interface is stored as the code of its letter: 'u' is 117.
        QTest::newRow("cordlink") << "rb_cordlink" << 'u' << QVariant(117);
        // An invalid QVariant stands for a key that was never written, so the demo choice must
        // leave no trace in the settings.
        QTest::newRow("demo is not stored") << "rb_demomode" << 'd' << QVariant();
    }
    void interfaceChoice()
    {
        QFETCH(QString, button);
        QFETCH(char, type);
        QFETCH(QVariant, stored);
        LanguageConfig window(QString{});
        QSignalSpy spy(&window, &LanguageConfig::changeSysInterface);
        window.findChild<QRadioButton *>(button)->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<char>(), type);
        // The class name is needed because the fetched variable stored hides the function of the
        // same name.
        QCOMPARE(TestLanguageConfig::stored("sys_interface"), stored);
    }

    void languageButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("language");
        QTest::newRow("de") << "pb_deutsch" << int(QLocale::German);
        QTest::newRow("en") << "pb_inglese" << int(QLocale::English);
        QTest::newRow("fr") << "pb_francais" << int(QLocale::French);
        QTest::newRow("zh") << "pb_chinese" << int(QLocale::Chinese);
    }
    void languageButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, language);
        LanguageConfig window(QString{});
        QSignalSpy spy(&window, &LanguageConfig::changeLanguage);
        window.findChild<QPushButton *>(button)->click();
        QCOMPARE(spy.count(), 1);
        // Only the language is compared; the country part of the locale is left open.
        QCOMPARE(int(spy.at(0).at(0).value<QLocale>().language()), language);
        QVERIFY(!stored("language").isValid()); // the controller stores it
    }

    void storagePathChosen()
    {
        QString caption;
        QString start;
        // Takes the place of the folder dialog: it notes the caption and the folder it is asked to
        // start in, then answers with a new one. The window has to pass its current path as the
        // start.
        LanguageConfig::setDirectoryChooser([&](QWidget *, const QString &c, const QString &s) {
            caption = c;
            start = s;
            return QStringLiteral("/data/new");
        });
        LanguageConfig window(QStringLiteral("/data/old"));
        QSignalSpy spy(&window, &LanguageConfig::changeStoragePath);
        child<QPushButton>(window, "pb_change_storage_path")->click();
        QCOMPARE(caption, QStringLiteral("Choose Directory"));
        QCOMPARE(start, QStringLiteral("/data/old"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("/data/new"));
        // The chosen folder must reach three places: the signal, the stored setting and the field
        // on the window.
        QCOMPARE(stored("storage_path").toString(), QStringLiteral("/data/new"));
        QCOMPARE(child<QLineEdit>(window, "ledt_storage_path")->text(), QStringLiteral("/data/new"));
    }

    void cancelledChooserKeepsPath()
    {
        // Stored beforehand so that the check below can tell a kept path from one overwritten with
        // the empty answer of the cancelled chooser.
        VelkorSettings::setValue(QStringLiteral("storage_path"), QStringLiteral("/data/old"));
        LanguageConfig window(QStringLiteral("/data/old"));
        QSignalSpy spy(&window, &LanguageConfig::changeStoragePath);
        child<QPushButton>(window, "pb_change_storage_path")->click();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(stored("storage_path").toString(), QStringLiteral("/data/old"));
        QCOMPARE(child<QLineEdit>(window, "ledt_storage_path")->text(), QStringLiteral("/data/old"));
    }

    void backCloses()
    {
        LanguageConfig window(QString{});
        QSignalSpy spy(&window, &LanguageConfig::closeLanguageConfig);
        window.show();
        // Closing the window itself announces nothing. Only the pb_home button sends
        // closeLanguageConfig, and its click still works after the window has been closed.
        window.close();
        QCOMPARE(spy.count(), 0);
        child<QPushButton>(window, "pb_home")->click();
        QCOMPARE(spy.count(), 1);
    }
};

VELKOR_TEST_MAIN(TestLanguageConfig)
#include "tst_languageconfig.moc"
