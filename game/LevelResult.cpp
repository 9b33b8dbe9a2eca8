/*
 * Turns a finished play into text for the log and the screen.
 */
#include "game/LevelResult.hpp"

namespace ttj {

// Expects zero or more: 1000 gives "100.0" and 5 gives "0.5".
std::string LevelResult::percentText(int tenths)
{
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string LevelResult::logLine() const
{
    return "Level result: level " + std::to_string(level) + ", " + std::to_string(hits()) + " of " +
           std::to_string(notes) + " notes, accuracy " + percentText(board.accuracyTenths()) + "%, grade " +
           std::string(1, board.grade()) + ", max combo " + std::to_string(board.maxCombo());
}

} // namespace ttj
