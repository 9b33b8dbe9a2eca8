#pragma once

#include "engine/input/Key.hpp"

#include <SFML/Window/Keyboard.hpp>

namespace zp::detail {

// SFML's key code in the engine's terms; Undefined for every key the engine does not know.
Key toKey(sf::Keyboard::Key code);

} // namespace zp::detail
