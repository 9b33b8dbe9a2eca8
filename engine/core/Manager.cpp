/*
 * Base start and stop only flip the flag that isStarted reports.
 */
#include "engine/core/Manager.hpp"

namespace zp {

int Manager::startUp()
{
    started = true;
    return 0;
}

void Manager::shutDown()
{
    started = false;
}

} // namespace zp
