/*
 * Turns the words of a command line into a ChartCommandLine, stopping at the first mistake with a
 * message in error. The first word fixes the command, then parse walks the rest, hands words that
 * start with a dash to readOption and takes the one other word as input. The command must be known
 * before any option is read, since some options belong to make alone.
 */
#include "tools/chart/ChartCommandLine.hpp"

namespace chart {

namespace {
constexpr int kLevelSlots = 3;
}

// On entry at is the index of the option; when a value follows, at is moved onto it, so that the
// loop in parse goes on behind it. False means that error has been set.
bool ChartCommandLine::readOption(const std::vector<std::string>& words, std::size_t& at)
{
    const std::string& option = words[at];
    const bool makeOnly = option == "--level" || option == "--difficulty" || option == "--force";
    if (option != "--data" && !makeOnly) {
        error = "unknown option '" + option + "'";
        return false;
    }
    if (makeOnly && command != Command::Make) {
        error = "lint takes no " + option;
        return false;
    }
    // Handled before the check for a value because it takes none and may be the last word.
    if (option == "--force") {
        force = true;
        return true;
    }
    if (at + 1 >= words.size()) {
        error = option + " needs a value";
        return false;
    }
    const std::string& value = words[++at];
    if (option == "--data") {
        dataFolder = value;
    } else if (option == "--level") {
        // Just one character from 1 to 3 is accepted. Words such as 0, 4 or 12 give 0, which also
        // stands for a level never set.
        level = value.size() == 1 && value[0] >= '1' && value[0] < '1' + kLevelSlots ? value[0] - '0' : 0;
        if (level == 0) {
            error = "--level must be 1, 2 or 3, not '" + value + "'";
            return false;
        }
    } else {
        for (const auto candidate :
             {ChartMaker::Difficulty::Easy, ChartMaker::Difficulty::Normal, ChartMaker::Difficulty::Hard})
            if (value == ChartMaker::name(candidate)) {
                difficulty = candidate;
                return true;
            }
        error = "--difficulty must be easy, normal or hard, not '" + value + "'";
        return false;
    }
    return true;
}

ChartCommandLine ChartCommandLine::parse(const std::vector<std::string>& words)
{
    ChartCommandLine line;
    if (words.empty()) {
        line.error = "no command: make or lint";
        return line;
    }
    // The command is still Help and error is empty, so this counts as understood; later words are
    // not looked at.
    if (words[0] == "--help" || words[0] == "-h")
        return line;
    if (words[0] == "make")
        line.command = Command::Make;
    else if (words[0] == "lint")
        line.command = Command::Lint;
    else {
        line.error =
            words[0].rfind("-", 0) == 0 ? "unknown option '" + words[0] + "'" : "unknown command '" + words[0] + "'";
        return line;
    }
    bool haveInput = false;
    for (std::size_t at = 1; at < words.size(); ++at) {
        // A single dash is not an option and is taken as the input.
        if (words[at].size() > 1 && words[at][0] == '-') {
            if (!line.readOption(words, at))
                return line;
        } else if (!haveInput) {
            line.input = words[at];
            haveInput = true;
        } else {
            line.error = "unexpected argument '" + words[at] + "'";
            return line;
        }
    }
    // Missing parts can be judged only after the last word, as options may stand before or after
    // the input.
    if (!haveInput)
        line.error = line.command == Command::Make ? "make needs a song file" : "lint needs a level file";
    else if (line.command == Command::Make && line.level == 0)
        line.error = "make needs --level 1, 2 or 3";
    return line;
}

} // namespace chart
