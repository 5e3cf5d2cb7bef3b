#pragma once

#include <dvnetClient/dvnetclient_global.h>

#include <QMetaType>

// Numbering of the online service. The values travel to the service and into
// the cache files, so they never change.
namespace dvn {

// A set of flags where an operation takes several kinds at once.
enum DataType {
    CommonData = 1,        // common to every device of a type
    CustomData = 2,        // made for one device
    CustomCatalogData = 4  // a catalog entry that can be made for a device
};

// A set of flags where an operation takes several kinds at once.
enum ContentType {
    Firmware = 1,
    PdfDocument = 2
};

// The device families as the service numbers them; 3 belongs to none.
enum DeviceType {
    PellarDevice = 1,
    ZR5400TQDevice = 2,
    TarvoDevice = 4,
    ZR5410TQDevice = 5,
    ZephlinkDevice = 6,
    FennicDevice = 7,
    BrenicDevice = 8,
    DemoDevice = 99
};

// State of a device in factory programming; no driver of this client
// reports one.
enum DeviceStatus {
    UnknownDeviceStatus = 0
};

// How a factory-programming data set is written into a device, a set of
// flags in 8 bits. The data selector stores and reports it; nothing in this
// client uses it yet.
enum ProgrammingMode {
    NoProgrammingMode = 0,
    BootloaderProgramming = 1,  // through the device's bootloader
    DebugPortProgramming = 2    // through the controller's debug port at the bench
};

constexpr DataType operator|(DataType a, DataType b)
{
    return DataType(int(a) | int(b));
}

constexpr ContentType operator|(ContentType a, ContentType b)
{
    return ContentType(int(a) | int(b));
}

constexpr ProgrammingMode operator|(ProgrammingMode a, ProgrammingMode b)
{
    return ProgrammingMode(int(a) | int(b));
}

} // namespace dvn

// The widgets carry these as properties.
Q_DECLARE_METATYPE(dvn::DeviceType)
Q_DECLARE_METATYPE(dvn::DataType)
Q_DECLARE_METATYPE(dvn::ContentType)
Q_DECLARE_METATYPE(dvn::ProgrammingMode)
