// Build-time tool: renders an SVG source to a square-or-sized PNG.
//
//   velkor_svgrender <input.svg> <output.png> <width> [height]
//
// The program's pictures are drawn as SVG in the repository and turned into
// the PNG files its resources name while the program is built.

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <velkortoolenvironment.h>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr, "usage: %s <input.svg> <output.png> <width> [height]\n", argv[0]);
        return 2;
    }
    // Text in a picture needs the font database, which needs an application
    // object; nothing is shown, so the offscreen platform serves.
    VelkorToolEnvironment environment;
    int appArgc = 1;
    QGuiApplication app(appArgc, argv);

    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    bool okWidth = false;
    bool okHeight = true;
    const int width = QByteArray(argv[3]).toInt(&okWidth);
    const int height = argc == 5 ? QByteArray(argv[4]).toInt(&okHeight) : width;
    if (!okWidth || !okHeight || width < 1 || height < 1 || width > 4096 || height > 4096) {
        std::fprintf(stderr, "invalid size\n");
        return 2;
    }

    QSvgRenderer renderer(input);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    QDir().mkpath(QFileInfo(output).absolutePath());
    if (!image.save(output, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
