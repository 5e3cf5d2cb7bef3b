// A test as the test main runs every test of the project, run function by
// function by tst_warningguard: the main's warning guard must fail the
// function in which a page's slot hands on a name its binding does not
// hold, fail the run when such a warning comes on another thread, and let
// everything else pass.
#include <Velkor/velkorparameterbinding.h>

#include <TQWidgets/tqappbutton.h>

#include <QLoggingCategory>
#include <QWidget>

#include <thread>

#include <velkortest.h>

namespace {

// A page with one value button handed on by its one-line slot, bound by
// the page's binding or not.
class GuardedPage : public QWidget
{
    Q_OBJECT
public:
    explicit GuardedPage(bool bind)
    {
        m_binding = new VelkorParameterBinding(VelkorParameterBinding::Device(),
                                               VelkorParameterBinding::PageSlots, this);
        auto *pitch = new TQAppButton(this);
        pitch->setObjectName(QStringLiteral("ab_pitch"));
        if (bind)
            m_binding->addButton(1301, pitch);
        QMetaObject::connectSlotsByName(this);
    }

private slots:
    void on_ab_pitch_valueChanged(int value);

private:
    VelkorParameterBinding *m_binding;
};

VELKOR_VALUE_SLOT(GuardedPage, ab_pitch)

void showPage(bool bind)
{
    GuardedPage page(bind);
    page.show();
    QCoreApplication::sendPostedEvents();
}

} // namespace

class WarningGuardProbe : public QObject
{
    Q_OBJECT
private slots:
    void boundName()
    {
        showPage(true);
        QVERIFY(true);
    }
    void unboundName()
    {
        showPage(false);
        QVERIFY(true);
    }
    void warningOnAnotherThread()
    {
        std::thread([] {
            const QLoggingCategory binding("velkor.binding");
            qCWarning(binding, "said on another thread");
        }).join();
        QVERIFY(true);
    }
    void otherWarnings()
    {
        qWarning("a warning of no category");
        const QLoggingCategory other("velkor.other");
        qCWarning(other, "a warning of another category");
        QVERIFY(true);
    }
};

VELKOR_TEST_MAIN(WarningGuardProbe)
#include "warningguardprobe.moc"
