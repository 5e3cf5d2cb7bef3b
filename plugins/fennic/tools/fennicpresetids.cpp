// Build-time tool: writes the ids the family's built-in preset may set (the
// parameters the controller is read with at connect, all three banks), one
// a line, for the preset tool.
//
//   fennicpresetids <ids.txt>

#include <Fennic/fennicprotocol.h>

#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fennicpresetids <ids.txt>\n");
        return 2;
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
        return 1;
    }
    for (quint16 id : FennicProtocol::loadIds())
        out.write(QByteArray::number(id) + '\n');
    return out.error() == QFile::NoError ? 0 : 1;
}
