#pragma once

#include <filesystem>

namespace ttj {

// The player's own folders, after the XDG Base Directory rules: the variable when it holds an
// absolute path, else its default under $HOME. Each ends in the game's own folder name and is not
// created here: whoever writes first creates it. Empty when neither the variable nor $HOME helps.
std::filesystem::path userConfigFolder(); // $XDG_CONFIG_HOME/thump-tap-jab, ~/.config/...
std::filesystem::path userDataFolder();   // $XDG_DATA_HOME/thump-tap-jab, ~/.local/share/...
std::filesystem::path userStateFolder();  // $XDG_STATE_HOME/thump-tap-jab, ~/.local/state/...

} // namespace ttj
