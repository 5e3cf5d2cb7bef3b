#pragma once

#include <QByteArray>

// Protocol values every device family shares. Each family keeps its own
// values (factory-reset guard, keep-alive check, bootloader check pair) in a
// header of its own next to its device classes and its simulated device.
namespace VelkorProtocol {

// The program's own subscriber number: every request is sent from here.
constexpr quint8 SubscriberProgram = 6;
// Requests to a device's application and to its bootloader.
constexpr quint8 SubscriberApplication = 1;
constexpr quint8 SubscriberBootloader = 0;

// Command 0 to the application restarts it into its bootloader, command 2 to
// the bootloader asks for its information block.
constexpr quint8 CommandResetToBootloader = 0;
constexpr quint8 CommandBootloaderInfo = 2;

// Request kind under which the bootloader's answers come back.
constexpr int RequestKindBootloader = 6;

// The firmware restarts into its bootloader only when the reset command
// carries this exact sequence, so line noise or a stray packet cannot send a
// device into its bootloader. It deliberately shares no prefix with any
// family's factory-reset guard: the two resets must never be confused.
constexpr char BootloaderGuard[6] = {'\xB0', '\x07', '\x1D', '\xE5', '\x4A', '\xC3'};

inline QByteArray bootloaderGuard()
{
    return QByteArray(BootloaderGuard, int(sizeof(BootloaderGuard)));
}

// Time-out and tries of the bootloader-information request; the bootloader
// takes a while to come up after the reset.
constexpr int BootloaderInfoRetries = 7;
constexpr int BootloaderInfoTimeout = 2000;

// A factory reset the device has done reaches the pages as this value of
// this id, which is no parameter of any family (VelkorBackupView).
constexpr quint16 ResetAckId = 0xFFFF;
constexpr qint32 ResetAckValue = 0x12345678;

} // namespace VelkorProtocol
