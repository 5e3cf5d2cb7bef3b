#pragma once

// The names of a device object's dynamic properties. Devices set them as
// they learn what they stand for and announce each with
// VelkorDevice::propertyChanged(QString); pages, the backup and update pages
// and the stored properties read them. Every name stands here once: a name
// spelt another way is a property nobody reads.
namespace VelkorProperty {

// The device's unique ID as text; the key of its stored properties.
constexpr char Serial[] = "serial";
constexpr char HardwareVersion[] = "hardwareVersion";
constexpr char FirmwareVersion[] = "firmwareVersion";
// The feature word as a number, and as the text the device's family makes
// of it.
constexpr char Features[] = "features";
constexpr char FeatureString[] = "featureString";
// The name the user gave the device: a stored property.
constexpr char DeviceName[] = "deviceName";
// The three numbers of a firmware the program does not serve.
constexpr char VersionMajor[] = "versionMajor";
constexpr char VersionMinor[] = "versionMinor";
constexpr char VersionPatch[] = "versionPatch";
// The adapter's switch-off time and PIN, and its Bluetooth module's version
// answer and address.
constexpr char DeviceTimeout[] = "deviceTimeout";
constexpr char PinCode[] = "pinCode";
constexpr char ModuleVersion[] = "HMVersion";
constexpr char ModuleAddress[] = "HMAddress";

} // namespace VelkorProperty
