#include "programicon.h"

QIcon programIcon()
{
    static const QIcon icon = [] {
        QIcon result;
        for (const int size : {16, 32, 48, 64, 128})
            result.addFile(QStringLiteral(":/VelkorM/Resources/png/velkor_icon/velkor_%1.png").arg(size));
        return result;
    }();
    return icon;
}
