#pragma once

#include <functional>

class VelkorM;

// The program's start-up: resources, settings names, application object,
// command line, log file, controller and event loop. started runs once the
// controller exists (the connect window is shown), before the event loop.
int velkorMain(int argc, char **argv, const std::function<void(VelkorM &)> &started = {});
