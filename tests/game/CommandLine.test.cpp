/*
 * Checks how the command line is answered before the game would start. The arguments go in as a
 * list, the answer writes to two string streams, and the helper returns those texts with the
 * optional exit status. The tests compare whole texts, so a stray character on either stream fails
 * them. The last test uses the constructor that takes argc and argv.
 */
#include "game/CommandLine.hpp"

#include "game/InstallLayout.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using ttj::CommandLine;

namespace {

struct Outcome {
    // Empty means that the game goes on to play; a value is the exit status to end with.
    std::optional<int> status;
    std::string out;
    std::string err;
};

Outcome answer(std::vector<std::string> arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    const CommandLine commandLine(std::move(arguments));
    const std::optional<int> status = commandLine.answer(out, err);
    return {status, out.str(), err.str()};
}

TEST(CommandLine, WithoutArgumentsTheGamePlays)
{
    const Outcome outcome = answer({});
    EXPECT_FALSE(outcome.status.has_value());
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "");
}

TEST(CommandLine, HelpPrintsTheUsageAndEnds)
{
    const Outcome outcome = answer({"--help"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, CommandLine::usage());
    EXPECT_EQ(outcome.err, "");
    // Searching backwards from position 0 can only match at the very start, so this tests a
    // prefix.
    EXPECT_EQ(outcome.out.rfind("Usage: thump-tap-jab [OPTION]...\n", 0), 0u) << outcome.out;
    for (const char* line :
         {"\n  --help     print this help and exit\n", "\n  --version  print the version and exit\n"})
        EXPECT_NE(outcome.out.find(line), std::string::npos) << line;
}

TEST(CommandLine, VersionPrintsTheGameVersionAndEnds)
{
    const Outcome outcome = answer({"--version"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, std::string("thump-tap-jab ") + ttj::kGameVersion + "\n");
    EXPECT_EQ(outcome.err, "");
}

// Anything the game does not know ends it with one line naming it and the usage, before it
// would act on any other option.
TEST(CommandLine, AnUnknownArgumentIsAUsageError)
{
    // The unknown argument must stand last in each row, because the loop takes it from there for
    // the expected message. An empty argument counts as unknown too.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"}, {"-h"}, {"level1"}, {"--help=all"}, {""}, {"--help", "--bogus"}, {"--version", "-v"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        const Outcome outcome = answer(arguments);
        const std::string& unknown = arguments.back();
        EXPECT_EQ(outcome.status, CommandLine::kUsageError) << unknown;
        EXPECT_EQ(outcome.out, "") << unknown;
        EXPECT_EQ(outcome.err, "thump-tap-jab: unknown option '" + unknown + "'\n" + CommandLine::usage()) << unknown;
    }
    // The loop compares with the constant itself, so the number that a shell would see is fixed
    // here.
    EXPECT_EQ(CommandLine::kUsageError, 2);
}

TEST(CommandLine, ReadsTheArgumentsAfterTheProgramName)
{
    const char* argv[] = {"thump-tap-jab", "--version"};
    const CommandLine commandLine(2, argv);
    EXPECT_TRUE(commandLine.has("--version"));
    EXPECT_FALSE(commandLine.has("thump-tap-jab"));
    EXPECT_FALSE(commandLine.has("--help"));

    // With the program name alone the argument list is empty, which means play, as in the first
    // test.
    const char* alone[] = {"thump-tap-jab"};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_FALSE(CommandLine(1, alone).answer(out, err).has_value());
}

} // namespace
