#pragma once

// The device type of every family: VelkorDevice::DeviceType. It stands here,
// apart from the device class, so that each family's protocol header (which
// its simulated controller and its build tools share, none of them with a
// device class) names its family's type from this one list; the plugin's
// traits and the device take it from there.
struct VelkorDeviceTypes
{
    // Stored in the settings and exchanged with the main program: the
    // numbers are fixed. 0 is never the type of a device object.
    enum DeviceType {
        AnyDeviceType = 0,
        PellarDeviceType = 1,
        TarvoDeviceType = 2,
        TarvoV2DeviceType = 3,
        BrenicDeviceType = 4,
        FennicDeviceType = 5,
        ZR5400DeviceType = 8,
        ZR5410DeviceType = 9,
        ZephlinkDeviceType = 17
    };
};
