#include <Tarvo/tarvofblv50receiverview.h>
#include <Tarvo/tarvofblv52receiverview.h>

#include <Tarvo/tarvofblv52app.h>

// Firmware 5.1 ----------------------------------------------------------------

TarvoFblv50ReceiverView::TarvoFblv50ReceiverView(TarvoFblv50App *device)
    : TarvoFblv50ReceiverPage(device, setup())
{
}

TarvoFblv50ReceiverView::~TarvoFblv50ReceiverView() = default;

TarvoFblv50ReceiverPage::Setup TarvoFblv50ReceiverView::setup()
{
    using W = TarvoReceiverWalk;
    Setup setup;
    setup.texts = {tr("Move stick!"), QStringLiteral("-"), tr("n.A.")};
    const QString remote = tr("Remote sat");
    const QString data = tr("Data signal");
    const QString dataStyle =
        QStringLiteral("background-color: rgb(255, 20, 0); color: rgb(255, 255, 255);");
    setup.types = {{1, remote, QLatin1String(W::PlainFrame)},
                   {2, remote, QLatin1String(W::PlainFrame)},
                   {3, tr("SPPM"), QLatin1String(W::PurpleFrame)},
                   {4, data, dataStyle},
                   {5, data, dataStyle},
                   {6, data, dataStyle},
                   {7, data, dataStyle},
                   {8, tr("Standard"), QLatin1String(W::BlueFrame), true}};
    setup.otherType = {0, tr("No RX"), QLatin1String(W::PlainFrame)};
    // What the scan reports, as receiver types.
    setup.scanCodes = {{0, 2}, {1, 8}, {2, 4}, {3, 3}};
    return setup;
}

// Firmware 5.2 ----------------------------------------------------------------

TarvoFblv52ReceiverView::TarvoFblv52ReceiverView(TarvoFblv52App *app)
    : TarvoFblv50ReceiverPage(app, setup())
{
}

TarvoFblv52ReceiverView::~TarvoFblv52ReceiverView() = default;

TarvoFblv50ReceiverPage::Setup TarvoFblv52ReceiverView::setup()
{
    using W = TarvoReceiverWalk;
    Setup setup;
    setup.texts = {tr("Move stick!"), QStringLiteral("-"), tr("n.A.")};
    setup.types = W::tarvoReceiverTypes(9);
    setup.otherType = {0, tr("No RX"), QLatin1String(W::PlainFrame)};
    return setup;
}
