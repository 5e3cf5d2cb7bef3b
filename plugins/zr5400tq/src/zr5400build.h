#pragma once

#include <ZR5400TQ/zr5400protocol.h>

// One source tree, two plugins: the ZR5400TQ plugin and, built from the
// same files with ZR5400_BUILD_PELLAR defined, the Pellar plugin of the
// first generation. This header is the one place where the builds differ:
// the class names (the Pellar build's classes, their meta-objects and
// their translation contexts carry the Pel prefix) and the generation's
// values. There is no switch at run time.
#if defined(ZR5400_BUILD_PELLAR)
#  include <Pellar/pellar_global.h>
#  define ZR5400_EXPORT PELLAR_EXPORT
#  define ZR5400Plugin PelPlugin
#  define ZR5400PluginFactory PelPluginFactory
#  define ZR5400App PelApp
#  define ZR5400Overview PelOverview
#  define ZR5400BackupRestoreView PelBackupRestoreView
#  define ZR5400OverviewWidget PelOverviewWidget
#  define ZR5400Parameter PelParameter
#  define ZR5400ParameterWidget PelParameterWidget
#  define ZR5400Setup PelSetup
#  define ZR5400SetupWidget PelSetupWidget
#  define ZR5400_PLUGIN_HEADER <Pellar/pelplugin.h>
#  define ZR5400_OVERVIEW_FORM "ui_PelOverviewWidget.h"
#  define ZR5400_PARAMETER_FORM "ui_PelParameterWidget.h"
#  define ZR5400_SETUP_FORM "ui_PelSetupWidget.h"
#else
#  include <ZR5400TQ/zr5400tq_global.h>
#  define ZR5400_EXPORT ZR5400TQ_EXPORT
#  define ZR5400_PLUGIN_HEADER <ZR5400TQ/zr5400plugin.h>
#  define ZR5400_OVERVIEW_FORM "ui_ZR5400OverviewWidget.h"
#  define ZR5400_PARAMETER_FORM "ui_ZR5400ParameterWidget.h"
#  define ZR5400_SETUP_FORM "ui_ZR5400SetupWidget.h"
#endif

namespace ZR5400Build {

#if defined(ZR5400_BUILD_PELLAR)
inline constexpr const ZR5400Protocol::Generation &generation = ZR5400Protocol::PellarGeneration;
#else
inline constexpr const ZR5400Protocol::Generation &generation = ZR5400Protocol::ZR5400Generation;
#endif

// The variants of this build's devices (their numbers differ per build).
constexpr int VariantBasic = generation.variantBasic;
constexpr int VariantGovernor = generation.variantGovernor;
constexpr int VariantRecovery = generation.variantRecovery;
constexpr bool HasGovernor = VariantGovernor >= 0;

// The overview's icon and the folder of the build's small pictures (the
// status LEDs of the preset lists).
#if defined(ZR5400_BUILD_PELLAR)
constexpr char OverviewIcon[] = ":/Pellar/Resources/png/small/torqen.png";
constexpr char SmallPictures[] = ":/Pellar/Resources/png/small/";
// The wizard's mounting pictures: the first generation draws its own in
// the Tarvo tree, which the program always loads.
constexpr char OrientationPictures[] = ":/Tarvo/Resources/png/large/";
#else
constexpr char OverviewIcon[] = ":/ZR5400TQ/Resources/png/small/torqen.png";
constexpr char SmallPictures[] = ":/ZR5400TQ/Resources/png/small/";
constexpr char OrientationPictures[] = ":/ZR5400TQ/Resources/png/large/";
#endif

} // namespace ZR5400Build
