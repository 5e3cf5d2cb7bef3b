// The program as it starts for the user: prints the moment of the first
// paint of its connect window, then runs on until the start-up work that
// follows the paint has settled (the first port listing, which the window
// starts once it has been drawn, and the update check, asked at the same
// time), so that the peak memory the benchmark reads covers all of
// start-up, and ends.

#include "connectwindow.h"
#include "firstpaint.h"
#include "orchestrator.h"
#include "velkorm.h"
#include "velkormain.h"

#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    FirstPaint firstPaint(false);
    bool listed = false;
    const int result = velkorMain(argc, argv, [&](VelkorM &controller) {
        controller.connectWindow()->installEventFilter(&firstPaint);
        QObject::connect(Orchestrator::instance(), &Orchestrator::portDiscoveryFinished, &controller, [&] {
            listed = true;
            // What the listing queued (the window's status, the update
            // check's answer) runs before the end.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
        // A listing that never ends fails the run rather than hanging it.
        QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(3); });
    });
    if (result != 0)
        return result;
    if (!firstPaint.seen() || !listed) {
        std::fprintf(stderr, "the connect window was not painted or its ports were not listed\n");
        return 1;
    }
    return 0;
}
