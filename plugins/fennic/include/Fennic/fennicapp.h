#pragma once

#include <Fennic/fennic_global.h>
#include <Fennic/fennicfamily.h>

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvolineclass.h>

// The device base of the Fennic family: the Tarvo 5.x device class with an
// edition's family record (Fennic::family()): device type 5, hardware id 3,
// "FENNIC", the product keys, feature names, update target, preset,
// pictures and translation contexts. The protocol exchanges
// (identification, features, the status poll, definitions with values,
// reads and writes, menus, log and spectrum, the settings reset, the
// firmware upload, also from the bootloader) are the Tarvo core's, so the
// Tarvo pages take a Fennic device as they take a Tarvo one.
//
// Every edition has the same page list: 0 the overview, 1 "Control setup",
// 2 "Basic heli setup", 3 "Parameter setup", 4 "Backup and Presets",
// 5 "Analysis", 6 "Firmware update"; pages 2 and 3 open only while the
// device's menus may be entered. A device found in its bootloader
// (recovery) or with firmware the program does not serve (update-only)
// lists the overview and "Firmware update" only.
class FENNIC_EXPORT FennicApp : public TarvoFblv50App
{
    Q_OBJECT
public:
    // The editions' pages in the order of their page list, between the
    // start page (always row 0) and the firmware update page: every
    // edition's page table lists its pages in this order (the family's
    // file of lines checks it), so the rows below are any edition's.
    static constexpr PageKind FennicPageOrder[] = {PageKind::Control, PageKind::Wizard,
                                                   PageKind::Parameter, PageKind::Backup,
                                                   PageKind::Analyzer};
    static constexpr int FennicOverviewRow = 0;
    static constexpr int FennicControlRow = tarvoRowOf(FennicPageOrder, PageKind::Control);
    static constexpr int FennicWizardRow = tarvoRowOf(FennicPageOrder, PageKind::Wizard);
    static constexpr int FennicParameterRow = tarvoRowOf(FennicPageOrder, PageKind::Parameter);
    static constexpr int FennicBackupRow = tarvoRowOf(FennicPageOrder, PageKind::Backup);
    static constexpr int FennicAnalysisRow = tarvoRowOf(FennicPageOrder, PageKind::Analyzer);
    static constexpr int FennicUpdateRow = tarvoUpdateRow(FennicPageOrder);

    ~FennicApp() override;

    Fennic::Edition edition() const;

protected:
    // Only the editions are made, each with its firmware line: its page
    // list, titles in the edition class's context (in their order:
    // control, wizard, parameter, backup, analysis), its start page and its
    // demo device.
    FennicApp(VelkorPlugin *plugin, const QString &name, TQSerialPort *port, quint16 deviceWord,
              bool recovery, bool updateOnly, const QIcon &icon, const FirmwareLine &line,
              Fennic::Edition edition);

private:
    Q_DISABLE_COPY(FennicApp)
    Fennic::Edition m_edition;
};

// The family's firmware lines by version and edition: which edition class
// each firmware opens with, and whether only for its update, for the
// plugin's recognition; each edition class's row.
FENNIC_EXPORT const TarvoRecognition::Family &fennicFirmwareLines();

// The 5.x line from 5.1.6 on; also every Fennic controller whose firmware
// the program does not serve (update-only) and every one found in its
// bootloader (recovery).
class FENNIC_EXPORT Fennicv50App : public FennicApp
{
    Q_OBJECT
    TARVO_UPDATABLE_LINE_CLASS(Fennicv50App, VelkorPlugin, FennicApp, fennicFirmwareLines(),
                               Fennic::Edition::V50)
};

// The edition with the newer line's pages; the plugin makes it for the demo
// port only, where it shows the demo device.
class FENNIC_EXPORT FennicV58App : public FennicApp
{
    Q_OBJECT
    TARVO_UPDATABLE_LINE_CLASS(FennicV58App, VelkorPlugin, FennicApp, fennicFirmwareLines(),
                               Fennic::Edition::V58)
};

// The helicopter edition CoraxT7 (firmware 2005.1.6 on), always in normal
// mode. It has no demo device.
class FENNIC_EXPORT CoraxT7v50App : public FennicApp
{
    Q_OBJECT
    TARVO_UPDATABLE_LINE_CLASS(CoraxT7v50App, VelkorPlugin, FennicApp, fennicFirmwareLines(),
                               Fennic::Edition::CoraxT7)
};
