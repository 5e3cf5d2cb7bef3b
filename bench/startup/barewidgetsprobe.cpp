// The yardstick: a Qt Widgets program that shows one empty window and ends
// at its first paint.

#include "firstpaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    FirstPaint firstPaint;
    QWidget window;
    window.installEventFilter(&firstPaint);
    window.show();
    return app.exec();
}
