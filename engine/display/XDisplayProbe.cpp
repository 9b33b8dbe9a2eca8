#include "engine/display/XDisplayProbe.hpp"

// Xlib defines macros such as None and Status, so it stays alone in this file.
#include <X11/Xlib.h>

namespace zp {

bool displayReachable()
{
    // The probe's connection stays open for the rest of the process. An X server such as Xvfb
    // resets when its last client leaves and hangs up on connections made during the reset,
    // so closing it here could make SFML's own connection, made right after, fail and abort.
    static ::Display* const connection = XOpenDisplay(nullptr);
    return connection != nullptr;
}

} // namespace zp
