#pragma once

#include "engine/core/Manager.hpp"
#include "engine/input/Key.hpp"

#include <array>

namespace zp {

/// Turns the window's pending events into keyboard and mouse events, delivered at once to
/// every object, and keeps the keys held down in the order they were pressed.
class InputManager : public Manager {
public:
    static constexpr int kMaxHeldKeys = 99;

    static InputManager& instance();

    /// -1 unless the display is started; switches key repeat off so a held key gives one press.
    int startUp() override;
    void shutDown() override;

    /// Drains every pending window event, delivering each before fetching the next. When the
    /// window has lost the focus, the keys held are released after them: their real releases
    /// would go to another window.
    void pollInput();

    /// Delivers a Released event for every held key, in list order, and empties the list.
    void releaseHeldKeys();

    int getHeldKeyCount() const { return heldKeyCount; }
    Key getHeldKey(int index) const { return heldKeys[static_cast<std::size_t>(index)]; }

    /// The held list's bookkeeping, also used by pollInput for each press and release.
    void recordPress(Key key);
    void recordRelease(Key key);

private:
    InputManager() = default;

    // Room for 101 keys of which kMaxHeldKeys are ever used: the size is the designed layout, not the limit.
    std::array<Key, 101> heldKeys{};
    int heldKeyCount = 0;
};

} // namespace zp
