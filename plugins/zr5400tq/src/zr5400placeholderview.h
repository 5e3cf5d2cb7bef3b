#pragma once

#include "zr5400build.h"

#include <Velkor/velkorview.h>

class QLabel;

// Stands in for a page whose work is not in this build: it names the page
// and says plainly that it is not available yet. It sends nothing to the
// device and ignores whatever the device reports.
class ZR5400PlaceholderView : public VelkorView
{
    Q_OBJECT
public:
    ZR5400PlaceholderView(VelkorDevice *device, const QString &title);
    ~ZR5400PlaceholderView() override;

    QString notice() const;

private:
    Q_DISABLE_COPY(ZR5400PlaceholderView)
    QLabel *m_notice;
};
