#pragma once

namespace zp::detail {

// SFML aborts the process when it cannot reach an X server, even for a window it only
// constructs; ask X first so that the failure can be logged instead.
//
// The probe keeps its connection open for as long as it lives. An X server that loses its
// last client resets itself and drops the connections that arrive meanwhile (Xvfb does so by
// default), so closing the probe just before SFML connects could make SFML's own connection
// fail, and abort. Keep the probe alive until the window exists.
class XDisplayProbe {
public:
    XDisplayProbe();
    ~XDisplayProbe();
    XDisplayProbe(const XDisplayProbe&) = delete;
    XDisplayProbe& operator=(const XDisplayProbe&) = delete;

    bool reachable() const { return connection != nullptr; }

private:
    // An Xlib Display, kept opaque so that Xlib's macros stay out of the engine's headers.
    void* connection = nullptr;
};

} // namespace zp::detail
