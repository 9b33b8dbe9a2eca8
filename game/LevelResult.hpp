#pragma once

#include "game/Scoreboard.hpp"

#include <string>

namespace ttj {

// One finished play of a level: what the main menu shows afterwards and the log records.
struct LevelResult {
    int level = 0;
    std::string title;
    int notes = 0;
    // Every note judged: those never struck count as missed.
    Scoreboard board;
    // Whether this play became the level's best.
    bool newBest = false;

    int hits() const { return board.notesStruck(); }
    // "Level result: level N, H of T notes, accuracy A%, grade G, max combo C".
    std::string logLine() const;

    // Tenths of a percent with one decimal: 975 gives "97.5".
    static std::string percentText(int tenths);
};

} // namespace ttj
