#include <Brenic/brenicv50app.h>
#include <Brenic/brenicviews.h>

BrenicOverview::BrenicOverview(VelkorDevice *device, bool unsupported)
    : TarvoOverview(device, unsupported)
{
}

BrenicOverview::~BrenicOverview() = default;

Brenicv50Overview::Brenicv50Overview(Brenicv50App *device, bool recovery)
    : TarvoFblv50_TarvoOverview(device, recovery)
{
}

Brenicv50Overview::~Brenicv50Overview() = default;

Brenicv50AnalyzeView::Brenicv50AnalyzeView(Brenicv50App *device)
    : TarvoFblv50AnalyzeView(device)
{
}

Brenicv50AnalyzeView::~Brenicv50AnalyzeView() = default;

Brenicv52ParameterView::Brenicv52ParameterView(Brenicv50App *device)
    : TarvoFblv52ParameterView(device)
{
}

Brenicv52ParameterView::~Brenicv52ParameterView() = default;

Brenicv52GovernorView::Brenicv52GovernorView(Brenicv50App *device)
    : TarvoFblv52GovernorView(device)
{
}

Brenicv52GovernorView::~Brenicv52GovernorView() = default;

Brenicv52ExpertView::Brenicv52ExpertView(Brenicv50App *device)
    : TarvoFblv52ExpertView(device)
{
}

Brenicv52ExpertView::~Brenicv52ExpertView() = default;

Brenicv50BackupRestoreView::Brenicv50BackupRestoreView(Brenicv50App *device)
    : TarvoFblv50BackupRestoreView(device)
{
}

Brenicv50BackupRestoreView::~Brenicv50BackupRestoreView() = default;
