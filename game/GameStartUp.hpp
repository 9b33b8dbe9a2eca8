#pragma once

namespace ttj {

// Prepares the game between the engine's start-up and the game loop: the window's title,
// the sprites and menu sounds by label, and the main menu.
void startGame();

} // namespace ttj
