#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <optional>
#include <string>

namespace ttj {

// The player's best accuracy and grade per level, kept in $XDG_DATA_HOME/thump-tap-jab/scores,
// one line per level: "level 1 accuracy 97.5 grade A".
class BestScores {
public:
    struct Best {
        int accuracyTenths = 0;
        char grade = 'D';
    };
    using Table = std::map<int, Best>;

    // The scores file's path; empty when the data folder cannot be found.
    static std::filesystem::path filePath();

    // Reads the scores file; none yet is an empty table. A damaged file is logged, kept aside
    // beside it (".damaged") and replaced by one holding no scores.
    static BestScores load();

    std::optional<Best> best(int level) const;
    // Takes the play's accuracy when it beats the level's best, or the level has none; tells whether it did.
    bool offer(int level, Best play);
    // Writes a new file and renames it over the old, so a crash or a full disk leaves the old
    // scores as they were. Logs and returns false when it cannot.
    bool save() const;

    const Table& table() const { return scores; }
    // The file's text, and its reading: nothing when any line is not a score.
    std::string format() const;
    static std::optional<Table> parse(std::istream& in);

private:
    Table scores;
};

} // namespace ttj
