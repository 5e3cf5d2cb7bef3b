#include <Velkor/velkorhardware.h>

#include <TQCom/pelupdate.h>

bool VelkorHardware::accepts(const PelUpdate &image) const
{
    if (!isValid() || image.targetHardwareMajor() < 0)
        return false;
    if (image.targetHardwareMajor() != m_code)
        return false;
    return image.targetHardwareMinor() == PelUpdate::AnyHardwareMinor
           || image.targetHardwareMinor() == m_revision;
}
