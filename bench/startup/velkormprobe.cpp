// The program as it starts for the user, ending at the first paint of its
// connect window.

#include "connectwindow.h"
#include "firstpaint.h"
#include "velkorm.h"
#include "velkormain.h"

int main(int argc, char **argv)
{
    FirstPaint firstPaint;
    return velkorMain(argc, argv, [&firstPaint](VelkorM &controller) {
        controller.connectWindow()->installEventFilter(&firstPaint);
    });
}
