/*
 * Drives the device registration widget through its public calls and checks what a user would see:
 * which page frame is unhidden and what the notice label says. Each test builds its own widget,
 * sets a status by method or by property, then reads the result back through child widgets found
 * by object name. The notice is checked by parsing its HTML link back into address, subject and
 * text, so that escaping mistakes show up as a wrong subject. The later tests change the language,
 * by a bare event or by an installed catalogue, and look at the same texts again.
 */
#include <dvnetClient/dvnetdeviceregistration.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTranslator>
#include <QUrl>
#include <QUrlQuery>

#include <velkortest.h>

using Status = DVNetDeviceRegistration::RegistrationStatus;

namespace {

// Entries are object names passed to findChild, whose result is dereferenced unchecked, so a frame
// renamed in the form must be renamed here too. Expected lists in the tests follow this order.
const QStringList frames{"frmDeviceRegistrationError", "frmDeviceSelfRegistered", "frmDeviceTakeOwnership",
                         "frmDeviceRequestOwnership"};

// The mail link of the notice: its address and its subject, decoded.
struct MailLink
{
    QString address;
    QString subject;
    QString text;
};

// Takes the first link in the HTML. Without a match all three fields stay empty, so the
// comparisons in the caller fail instead of reading stale data.
MailLink mailLink(const QString &html)
{
    // The address ends at the next double quote and the link text at the next tag, so an unescaped
    // quote in the serial would cut the address short.
    static const QRegularExpression link(QStringLiteral("<a href=\"([^\"]*)\">([^<]*)</a>"));
    const QRegularExpressionMatch match = link.match(html);
    if (!match.hasMatch())
        return MailLink();
    // The HTML escape is undone before parsing, otherwise a second query item would get a key
    // starting with "amp;". Strict mode rejects a malformed address instead of repairing it, which
    // would hide an encoding error.
    const QUrl url(match.captured(1).replace(QLatin1String("&amp;"), QLatin1String("&")), QUrl::StrictMode);
    MailLink mail;
    mail.address = url.path();
    // Full decoding turns percent sequences back into characters, so the result can be compared
    // with the raw serial.
    mail.subject = QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded);
    mail.text = match.captured(2);
    return mail;
}

} // namespace

class TestDVNetDeviceRegistration : public QObject
{
    Q_OBJECT

    static QStringList visibleFrames(const DVNetDeviceRegistration &widget)
    {
        QStringList shown;
        for (const QString &name : frames) {
            // The widgets are never shown on screen, so isVisible would be false for each frame.
            // isHidden tells only whether the frame itself was hidden.
            if (!widget.findChild<QFrame *>(name)->isHidden())
                shown << name;
        }
        return shown;
    }

    static QLabel *notice(const DVNetDeviceRegistration &widget)
    {
        // findChild ignores visibility, so the notice can be read even while another page is up.
        return widget.findChild<QLabel *>(QStringLiteral("label_18"));
    }

private slots:
    void newWidgetShowsTheErrorPage()
    {
        DVNetDeviceRegistration widget;
        QCOMPARE(widget.objectName(), QStringLiteral("DeviceRegistrationWidget"));
        QCOMPARE(widget.currentRegistrationStatus(), DVNetDeviceRegistration::RegistrationError);
        QCOMPARE(visibleFrames(widget), QStringList{"frmDeviceRegistrationError"});
    }

    void onePagePerState_data()
    {
        // The status travels as an int so that a row can hold a number without an enumerator, and
        // the test casts it back.
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("error") << -1 << QStringList{"frmDeviceRegistrationError"};
        QTest::newRow("own") << 0 << QStringList{"frmDeviceSelfRegistered"};
        QTest::newRow("free") << 1 << QStringList{"frmDeviceTakeOwnership"};
        QTest::newRow("someone else's") << 2 << QStringList{"frmDeviceRequestOwnership"};
        // An unknown status hides all four frames, yet the widget still reports 7 as its current
        // status.
        QTest::newRow("out of range") << 7 << QStringList{};
    }

    void onePagePerState()
    {
        QFETCH(int, status);
        QFETCH(QStringList, shown);
        DVNetDeviceRegistration widget;
        widget.setRegistrationStatus(Status(status), QStringLiteral("000A1B2C3D4E"));
        QCOMPARE(visibleFrames(widget), shown);
        QCOMPARE(int(widget.currentRegistrationStatus()), status);

        // The property reaches the same pages.
        DVNetDeviceRegistration byProperty;
        // A fresh widget is used, so its page can only come from the property. setProperty returns
        // false when the variant's type does not fit the property.
        QVERIFY(byProperty.setProperty("currentRegistrationStatus", QVariant::fromValue(Status(status))));
        QCOMPARE(visibleFrames(byProperty), shown);
        QCOMPARE(byProperty.property("currentRegistrationStatus").value<Status>(), Status(status));
    }

    // A press only announces the wish to register: the status and the page stay as they were.
    // Since click does nothing on a disabled button, the second count also shows that the button
    // stays enabled.
    void registerButtonEmitsOncePerPress()
    {
        DVNetDeviceRegistration widget;
        widget.setRegistrationStatus(DVNetDeviceRegistration::TakeOwnership);
        QSignalSpy taken(&widget, &DVNetDeviceRegistration::takeOwnership);
        auto *button = widget.findChild<QPushButton *>(QStringLiteral("btnTakeOwnership"));
        QCOMPARE(button->text(), QStringLiteral("Register Device"));
        button->click();
        QCOMPARE(taken.count(), 1);
        button->click();
        QCOMPARE(taken.count(), 2);
        QCOMPARE(widget.currentRegistrationStatus(), DVNetDeviceRegistration::TakeOwnership);
        QCOMPARE(visibleFrames(widget), QStringList{"frmDeviceTakeOwnership"});
    }

    void serialEndsTheMailSubject_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::newRow("serial") << "000A1B2C3D4E";
        // Unescaped, the quote and the bracket would close the link's attribute and let the rest
        // become tags.
        QTest::newRow("markup") << "<b>x</b>\"><img src=y>";
        // Unencoded, the ampersand would end the subject after "1" and the hash would start a
        // fragment.
        QTest::newRow("query") << "1&subject=other&body=x#frag";
        // A very long serial has to arrive whole, not shortened.
        QTest::newRow("long") << QString(5000, QLatin1Char('7'));
    }

    void serialEndsTheMailSubject()
    {
        QFETCH(QString, serial);
        DVNetDeviceRegistration widget;
        widget.setRegistrationStatus(DVNetDeviceRegistration::RequestOwnership, serial);
        const QString html = notice(widget)->text();
        const MailLink mail = mailLink(html);
        QCOMPARE(mail.address, QStringLiteral("support@dorvane.net"));
        QCOMPARE(mail.subject, QStringLiteral("Move registration SN: ") + serial);
        QCOMPARE(mail.text, QStringLiteral("the dorvane Network support"));
        // The serial never becomes markup: one link, no other tags.
        QCOMPARE(html.count(QLatin1String("<a ")), 1);
        QVERIFY(!html.contains(QLatin1String("<b>")));
        QVERIFY(!html.contains(QLatin1String("<img")));
        // Fixed text on both sides of the link shows that no part of the serial spills out around
        // it.
        QVERIFY(html.startsWith(QLatin1String("This device is registered to another dorvane Network user account.")));
        QVERIFY(html.endsWith(QLatin1String(" to move registration.")));
    }

    void propertyClearsTheSerial()
    {
        DVNetDeviceRegistration widget;
        widget.setRegistrationStatus(DVNetDeviceRegistration::RequestOwnership, QStringLiteral("000A1B2C3D4E"));
        // The property carries a status but no serial, so the notice is rewritten with an empty
        // one and the subject ends right after "SN: ".
        widget.setProperty("currentRegistrationStatus", QVariant::fromValue(DVNetDeviceRegistration::SelfRegistered));
        QCOMPARE(visibleFrames(widget), QStringList{"frmDeviceSelfRegistered"});
        QCOMPARE(mailLink(notice(widget)->text()).subject, QStringLiteral("Move registration SN: "));
    }

    // On a language change the form's own notice replaces the one built by the widget, so a serial
    // set before is gone from the text while the page stays the same.
    void languageChangeBringsTheFormsTextBack()
    {
        DVNetDeviceRegistration widget;
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers at once and leaves ownership with the caller, so the label can be
        // read on the next line and the same event object sent again below.
        QCoreApplication::sendEvent(&widget, &change);
        const QString form = notice(widget)->text();
        const MailLink formMail = mailLink(form);
        // The form's notice and the widget's own agree on where mail goes.
        QCOMPARE(formMail.address, QStringLiteral("support@dorvane.net"));
        QCOMPARE(formMail.subject, QStringLiteral("Move registration SN: "));

        widget.setRegistrationStatus(DVNetDeviceRegistration::RequestOwnership, QStringLiteral("000A1B2C3D4E"));
        QVERIFY(notice(widget)->text().contains(QLatin1String("000A1B2C3D4E")));
        QCoreApplication::sendEvent(&widget, &change);
        QCOMPARE(notice(widget)->text(), form);
        QCOMPARE(visibleFrames(widget), QStringList{"frmDeviceRequestOwnership"});
    }

    void catalogueTranslatesTheWidget_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de";
        QTest::newRow("fr") << "fr";
        QTest::newRow("zh") << "zh";
    }

    void catalogueTranslatesTheWidget()
    {
        QFETCH(QString, language);
        DVNetDeviceRegistration widget;
        auto *button = widget.findChild<QPushButton *>(QStringLiteral("btnTakeOwnership"));
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/Resources/Translations/dvnetclient_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        // Installing a translator reaches widgets through posted events, so the test has to let
        // the event loop run until the text changes.
        QTRY_VERIFY(button->text() != QLatin1String("Register Device"));
        widget.setRegistrationStatus(DVNetDeviceRegistration::RequestOwnership, QStringLiteral("<1>"));
        const MailLink mail = mailLink(notice(widget)->text());
        // The subject keeps its English wording in each language, while the link text has to
        // differ from the English one.
        QCOMPARE(mail.subject, QStringLiteral("Move registration SN: <1>"));
        QVERIFY(mail.text != QLatin1String("the dorvane Network support"));
        // Taken out again so that the next row starts untranslated. The wait below confirms that
        // the widget follows back to English.
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(button->text(), QStringLiteral("Register Device"));
    }
};

VELKOR_TEST_MAIN(TestDVNetDeviceRegistration)
#include "tst_dvnetdeviceregistration.moc"
