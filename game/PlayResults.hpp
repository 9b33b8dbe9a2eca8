#pragma once

#include "game/LevelResult.hpp"

#include <optional>

namespace ttj {

// The last finished play, kept for the main menu until the next level starts.
class PlayResults {
public:
    static void keep(const LevelResult& result) { stored() = result; }
    static void clear() { stored().reset(); }
    static const std::optional<LevelResult>& last() { return stored(); }

private:
    static std::optional<LevelResult>& stored()
    {
        static std::optional<LevelResult> result;
        return result;
    }
};

} // namespace ttj
