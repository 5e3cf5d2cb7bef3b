#pragma once

#include <Brenic/brenic_global.h>

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv50analyzeview.h>
#include <Tarvo/tarvofblv50backuprestoreview.h>
#include <Tarvo/tarvofblv52expertview.h>
#include <Tarvo/tarvofblv52governorview.h>
#include <Tarvo/tarvofblv52parameterview.h>
#include <Tarvo/tarvooverview.h>

class Brenicv50App;

// The pages of a square-generation device that are the Tarvo pages under
// the Brenic names: each takes its texts' context and its pictures from the
// device's family record (Brenic::family()).

// The start page of a device with unsupported firmware (BrenicUnknown).
class BRENIC_EXPORT BrenicOverview : public TarvoOverview
{
    Q_OBJECT
public:
    BrenicOverview(VelkorDevice *device, bool unsupported);
    ~BrenicOverview() override;
};

// The overview page and override view of every firmware class; in recovery
// mode its recovery form.
class BRENIC_EXPORT Brenicv50Overview : public TarvoFblv50_TarvoOverview
{
    Q_OBJECT
public:
    Brenicv50Overview(Brenicv50App *device, bool recovery);
    ~Brenicv50Overview() override;
};

// "Analyzation": event log and vibration spectrum.
class BRENIC_EXPORT Brenicv50AnalyzeView : public TarvoFblv50AnalyzeView
{
    Q_OBJECT
public:
    explicit Brenicv50AnalyzeView(Brenicv50App *device);
    ~Brenicv50AnalyzeView() override;
};

// "Parameter setup".
class BRENIC_EXPORT Brenicv52ParameterView : public TarvoFblv52ParameterView
{
    Q_OBJECT
public:
    explicit Brenicv52ParameterView(Brenicv50App *device);
    ~Brenicv52ParameterView() override;
};

// "Governor setup", in the Tarvo page's layout.
class BRENIC_EXPORT Brenicv52GovernorView : public TarvoFblv52GovernorView
{
    Q_OBJECT
public:
    explicit Brenicv52GovernorView(Brenicv50App *device);
    ~Brenicv52GovernorView() override;
};

// "Expert setup".
class BRENIC_EXPORT Brenicv52ExpertView : public TarvoFblv52ExpertView
{
    Q_OBJECT
public:
    explicit Brenicv52ExpertView(Brenicv50App *device);
    ~Brenicv52ExpertView() override;
};

// "Backup and Presets": restore points of profile 3 and the family's six
// built-in presets.
class BRENIC_EXPORT Brenicv50BackupRestoreView : public TarvoFblv50BackupRestoreView
{
    Q_OBJECT
public:
    explicit Brenicv50BackupRestoreView(Brenicv50App *device);
    ~Brenicv50BackupRestoreView() override;
};
