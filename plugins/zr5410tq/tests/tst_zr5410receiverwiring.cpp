// What the receiver page's Skip buttons write: the page as the device
// builds it, against the simulated ZR5410TQ controller behind a real
// port. Each row names a widget and what the user does with
// it once, and the writes the controller must then receive, in order and
// nothing else, read off the controller's ordered log behind the barrier.
// The id and the bits are typed in here by hand from the page's tables.

#include "zr5410pagerig.h"

#include <ZR5410TQ/zr5410receiverview.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QStackedWidget>

#include <memory>

using namespace ZR5410PageTest;

namespace {

using Request = TarvoSimulator::Request;
using View = ZR5410FblV50ReceiverView;

enum class Action { Plus, Minus, Choose, Click };

struct Write
{
    quint16 id;
    int value;
};

struct Row
{
    QList<Write> before; // what the controller holds when the page opens
    const char *widget;
    Action action;
    const char *text; // the radio's text (Choose)
    QList<Write> written;
};

// Outside the menu, Skip sets its own bit in the skip mask (2500) and
// keeps the others: 0x2 governor / AUX 2, 0x1 ZezeduzoRaverov.
const Row Rows[] = {
    {{{2500, 4}}, "pb_governor", Action::Click, "", {{2500, 6}}},
    {{{2500, 4}}, "pb_attitudeControl", Action::Click, "", {{2500, 5}}},
    {{{2500, 1}}, "pb_governor", Action::Click, "", {{2500, 3}}},
    {{{2500, 2}}, "pb_attitudeControl", Action::Click, "", {{2500, 3}}},
};

} // namespace

Q_DECLARE_METATYPE(Action)

class TestZR5410ReceiverWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<Rig<View>> m_rig;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Action>();
        m_rig = std::make_unique<Rig<View>>(AllFeatures, [](TarvoSimulator &device) {
            device.setParameter(2017, {0, 15, 3, 3});
            device.setParameter(2018, {0, 15, 5, 5});
        });
        QVERIFY(m_rig->app);
        QVERIFY(m_rig->page);
        m_rig->page->init();
    }
    void cleanupTestCase() { m_rig.reset(); }

    void writes_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(Rows)); ++i) {
            const Row &row = Rows[i];
            const QString tag = QStringLiteral("%1: %2 %3")
                                    .arg(i + 1)
                                    .arg(QLatin1String(row.widget))
                                    .arg(row.action == Action::Choose ? QString::fromUtf8(row.text)
                                         : row.action == Action::Plus  ? QStringLiteral("plus")
                                         : row.action == Action::Minus ? QStringLiteral("minus")
                                                                       : QStringLiteral("click"));
            QTest::newRow(tag.toUtf8().constData()) << i;
        }
    }
    void writes()
    {
        QFETCH(int, row);
        const Row &w = Rows[row];
        Rig<View> &r = *m_rig;
        // The page opens afresh (as the device window brings it on screen)
        // and reads what the controller holds.
        QSignalSpy values(r.app.data(), &TarvoFblApp::valueChanged);
        for (const Write &report : w.before)
            r.store(report.id, report.value);
        r.page->init();
        for (const Write &report : w.before) {
            QVERIFY(waitUntil([&] {
                return values.contains(QVariantList{ushort(report.id), report.value});
            }, 20000));
        }
        const QString widget = QLatin1String(w.widget);
        QWidget *target = nullptr;
        if (w.action == Action::Choose) {
            auto *group = r.page->findChild<QButtonGroup *>(widget);
            QVERIFY2(group, w.widget);
            for (QAbstractButton *button : group->buttons()) {
                if (button->text() == QString::fromUtf8(w.text))
                    target = button;
            }
        } else {
            target = r.page->findChild<QWidget *>(widget);
        }
        QVERIFY2(target, w.widget);
        QVERIFY2(target->isVisible() && target->isEnabled(),
                 "the button is shown, and takes a click");

        // Whatever came before is behind the controller.
        QVERIFY(passBarrier(r.app));
        r.bench.device.clearRequests();
        if (auto *valueButton = qobject_cast<TQAppButton *>(target))
            step(valueButton, w.action == Action::Plus);
        else
            qobject_cast<QAbstractButton *>(target)->click();
        QVERIFY(passBarrier(r.app));
        QList<Request> written;
        for (const Request &request : beforeBarrier(r.bench.device)) {
            if (request.command == CommandWriteValue)
                written << request;
        }
        QList<Request> expected;
        for (const Write &write : w.written)
            expected << writeOf(write.id, write.value);
        QCOMPARE(written, expected);
    }
};

VELKOR_TEST_MAIN(TestZR5410ReceiverWiring)
#include "tst_zr5410receiverwiring.moc"
