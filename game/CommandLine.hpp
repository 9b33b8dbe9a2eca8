#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ttj {

// The game's command line. Every option is a flag; --help and --version are answered here, the
// others are asked for with has(). Adding an option is one row in kOptions (CommandLine.cpp):
// its name and its line in the help, which also makes it known to the parser.
class CommandLine {
public:
    static constexpr const char* kProgramName = "thump-tap-jab";
    // The exit status for an argument the game does not know, as other command-line tools use it.
    static constexpr int kUsageError = 2;

    // The arguments after the program's name.
    explicit CommandLine(std::vector<std::string> given);
    CommandLine(int argc, const char* const argv[]);

    // When the program should end at once: the help or version printed on out, or an unknown
    // argument reported with the usage on err; the value is the exit status. Empty: play.
    std::optional<int> answer(std::ostream& out, std::ostream& err) const;

    bool has(std::string_view option) const;

    static std::string usage();
    static std::string version();

private:
    std::vector<std::string> arguments;
};

} // namespace ttj
