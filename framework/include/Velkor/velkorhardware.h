#pragma once

#include <Velkor/velkor_global.h>

#include <QtGlobal>

class PelUpdate;

// The hardware a device reports: its family's hardware code and the board's
// revision, as numbers. Whether a firmware update file fits a device is
// decided on these alone, never on a text shown to the user.
//
// A default value is invalid: the device has not told its hardware yet, and
// such a device accepts no firmware.
class VELKOR_EXPORT VelkorHardware
{
public:
    constexpr VelkorHardware() = default;
    constexpr VelkorHardware(int code, int revision)
        : m_code(code)
        , m_revision(revision)
    {
    }

    constexpr bool isValid() const { return m_code >= 0 && m_revision >= 0; }
    constexpr int code() const { return m_code; }
    constexpr int revision() const { return m_revision; }

    // Whether image is made for this hardware: its target major is the code
    // and its target minor is the revision or any revision. An invalid
    // hardware, or an image that was never read, accepts nothing.
    bool accepts(const PelUpdate &image) const;

    friend constexpr bool operator==(const VelkorHardware &a, const VelkorHardware &b)
    {
        return a.m_code == b.m_code && a.m_revision == b.m_revision;
    }
    friend constexpr bool operator!=(const VelkorHardware &a, const VelkorHardware &b)
    {
        return !(a == b);
    }

private:
    int m_code = -1;
    int m_revision = -1;
};
Q_DECLARE_TYPEINFO(VelkorHardware, Q_PRIMITIVE_TYPE);
