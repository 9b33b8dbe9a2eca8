#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace chart {

// Checks a level file the way the game reads it (its line rules and its own line parser) and
// says what would go wrong in play, one line a finding, "<file>:<line>: warning: ..." or
// "... error: ...", then a summary line. Errors make a level that cannot be played as meant:
// an unreadable file, notes no key strikes, notes that never spawn, music that will not play.
class LevelLint {
public:
    struct Report {
        std::vector<std::string> lines;
        int warnings = 0;
        int errors = 0;
        // 0 when clean, 1 with warnings only, 2 with errors.
        int exitStatus() const { return errors > 0 ? 2 : warnings > 0 ? 1 : 0; }
    };

    // level: the file; shownName: how findings name it; dataFolder: where its music is looked up.
    static Report check(const std::filesystem::path& level, const std::string& shownName,
                        const std::filesystem::path& dataFolder);
};

} // namespace chart
