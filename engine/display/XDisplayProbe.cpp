#include "engine/display/XDisplayProbe.hpp"

// Xlib defines macros such as None and Status, so it stays alone in this file.
#include <X11/Xlib.h>

namespace zp {

bool displayReachable()
{
    ::Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    XCloseDisplay(display);
    return true;
}

} // namespace zp
