#include "programicon.h"

QIcon programIcon()
{
    static const QIcon icon = [] {
        QIcon result;
        // With the size given, each picture is read only when it is needed.
        for (const int size : {16, 32, 48, 64, 128})
            result.addFile(QStringLiteral(":/VelkorM/Resources/png/velkor_icon/velkor_%1.png").arg(size),
                           QSize(size, size));
        return result;
    }();
    return icon;
}
