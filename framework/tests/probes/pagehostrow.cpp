// A row of a device's page table as tst_pagehostrows compiles it, once per
// case: a page that hears PROBE_HEARING and ignores PROBE_IGNORING (each a
// VelkorPageHost::Hearing, either left out) and, with PROBE_KEEPS set, has
// its own slot for every hearing, with PROBE_KEEPS_VALUES for values only;
// without either, it has only what VelkorView gives every page. A row that
// hears what the page has a slot of its own for, and ignores only what
// VelkorView's empty slot takes, must compile; every other row must be
// refused by the host's check of the row.
#include <Velkor/velkorpagehost.h>
#include <Velkor/velkorview.h>

#include <QByteArray>
#include <QPair>
#include <QString>

#if !defined(PROBE_HEARING) && !defined(PROBE_IGNORING)
#error "PROBE_HEARING or PROBE_IGNORING names what the row says of its page"
#endif

namespace {

class ProbePage : public VelkorView
{
public:
    explicit ProbePage(VelkorDevice *device)
        : VelkorView(device)
    {
    }

#if defined(PROBE_KEEPS) || defined(PROBE_KEEPS_VALUES)
    void valueChanged(ushort, int) override {}
#endif
#ifdef PROBE_KEEPS
    void definitionChanged(ushort, int, int, int) override {}
    void updatePreset(QPair<int, int>, int) override {}
    void updateMenuStatus(const QByteArray &) override {}
    void updateProperty(const QString &) {}
    void changeStoragePath(const QString &) {}
#endif
};

constexpr VelkorPageHost::Hearings probeRow()
{
    VelkorPageHost::Hearings row;
#ifdef PROBE_HEARING
    row |= VelkorPageHost::PROBE_HEARING;
#endif
#ifdef PROBE_IGNORING
    row |= VelkorPageHost::Ignores<VelkorPageHost::PROBE_IGNORING>;
#endif
    return row;
}

} // namespace

void queueProbeRow(VelkorPageHost *host, VelkorDevice *device)
{
    host->addPage<probeRow()>(QStringLiteral("Probe"), [device] { return new ProbePage(device); });
}
