#include "engine/display/XDisplayProbe.hpp"

// Xlib defines macros such as None and Status, so it stays alone in this file.
#include <X11/Xlib.h>

namespace zp::detail {

XDisplayProbe::XDisplayProbe() : connection(XOpenDisplay(nullptr)) {}

XDisplayProbe::~XDisplayProbe()
{
    if (connection != nullptr)
        XCloseDisplay(static_cast<::Display*>(connection));
}

} // namespace zp::detail
