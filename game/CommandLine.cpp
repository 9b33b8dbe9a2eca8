/*
 * Checks the arguments against a table of options and builds the texts printed for them. A
 * constructor stores the arguments, answer() decides whether the program ends at once, and has()
 * tells whether a given option was named. kOptions feeds both the check and usage(), so an option
 * in the table is accepted and listed together.
 */
#include "game/CommandLine.hpp"

#include "game/InstallLayout.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace ttj {

namespace {
struct Option {
    std::string_view name;
    std::string_view help;
};

constexpr std::string_view kHelp = "--help";
constexpr std::string_view kVersion = "--version";

constexpr std::array<Option, 2> kOptions = {{
    {kHelp, "print this help and exit"},
    {kVersion, "print the version and exit"},
}};

bool isKnown(const std::string& argument)
{
    return std::any_of(kOptions.begin(), kOptions.end(), [&](const Option& option) { return option.name == argument; });
}
} // namespace

CommandLine::CommandLine(std::vector<std::string> given) : arguments(std::move(given)) {}

// min() covers an argc of 0, where starting at argv + 1 would lie past the end of the range; with
// argc 3 the two arguments after the program's name are kept.
CommandLine::CommandLine(int argc, const char* const argv[]) : arguments(argv + std::min(argc, 1), argv + argc) {}

bool CommandLine::has(std::string_view option) const
{
    return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
}

std::optional<int> CommandLine::answer(std::ostream& out, std::ostream& err) const
{
    // Unknown arguments are looked for first, so "--help" beside a wrong word prints the error and
    // returns 2; "--help" with "--version" prints the help alone.
    const auto unknown = std::find_if_not(arguments.begin(), arguments.end(), isKnown);
    if (unknown != arguments.end()) {
        err << kProgramName << ": unknown option '" << *unknown << "'\n" << usage();
        return kUsageError;
    }
    if (has(kHelp)) {
        out << usage();
        return 0;
    }
    if (has(kVersion)) {
        out << version();
        return 0;
    }
    return std::nullopt;
}

std::string CommandLine::usage()
{
    std::size_t width = 0;
    for (const Option& option : kOptions)
        width = std::max(width, option.name.size());

    std::string text = std::string("Usage: ") + kProgramName + " [OPTION]...\n" +
                       "Thump & Tap & Jab, a keyboard rhythm game: strike each note with E, F, J or I as it\n"
                       "crosses its zone. The arrow keys and Space choose in the menus; Escape leaves a level.\n"
                       "\n"
                       "Options:\n";
    // Pads the names to one column: "--version" sets width to 9, so "--help" gets 9 - 6 + 2 = 5
    // spaces and "--version" gets 2.
    for (const Option& option : kOptions)
        text += "  " + std::string(option.name) + std::string(width - option.name.size() + 2, ' ') +
                std::string(option.help) + "\n";
    text += "\n"
            "The game reads its data from the working directory when that holds sprites/, sounds/\n"
            "and levels/, and writes its log zephrin.log there. Otherwise it reads the installed\n"
            "data and writes the log to $XDG_STATE_HOME/thump-tap-jab/ (by default\n"
            "~/.local/state/thump-tap-jab/).\n";
    return text;
}

std::string CommandLine::version()
{
    return std::string(kProgramName) + " " + kGameVersion + "\n";
}

} // namespace ttj
