// A row of a device's page table as tst_pagehostrows compiles it, once per
// case: a page that hears PROBE_HEARING (a VelkorPageHost::Hearing) and,
// with PROBE_KEEPS set, has its own slot for every hearing; without it, it
// has only what VelkorView gives every page. The first must compile, the
// second must be refused by the host's check of the row.
#include <Velkor/velkorpagehost.h>
#include <Velkor/velkorview.h>

#include <QByteArray>
#include <QPair>
#include <QString>

#ifndef PROBE_HEARING
#error "PROBE_HEARING names the hearing the row promises"
#endif

namespace {

class ProbePage : public VelkorView
{
public:
    explicit ProbePage(VelkorDevice *device)
        : VelkorView(device)
    {
    }

#ifdef PROBE_KEEPS
    void valueChanged(ushort, int) override {}
    void definitionChanged(ushort, int, int, int) override {}
    void updatePreset(QPair<int, int>, int) override {}
    void updateMenuStatus(const QByteArray &) override {}
    void updateProperty(const QString &) {}
    void changeStoragePath(const QString &) {}
#endif
};

} // namespace

void queueProbeRow(VelkorPageHost *host, VelkorDevice *device)
{
    host->addPage<VelkorPageHost::PROBE_HEARING>(QStringLiteral("Probe"),
                                                 [device] { return new ProbePage(device); });
}
