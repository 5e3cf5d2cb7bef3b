#include <Velkor/velkororchestrator.h>

VelkorOrchestrator::~VelkorOrchestrator() = default;
