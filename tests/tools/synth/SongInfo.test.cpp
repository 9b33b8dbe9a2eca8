/*
 * Checks the song information derived from a description: its text form, the fallback for a
 * missing artist and the absence of information without a title.
 */
#include "tools/synth/Song.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The head must name the music; tempo, rest and chart are added here so each test writes just the
// lines it is about. At 9 frames a step the note arrives on frame 99.
std::optional<synth::Song> songOf(const std::string& head)
{
    // Eleven steps of rest before the one note: it must have time to fly in.
    std::istringstream description(head + "beat 18\nsteps 2\npattern rest\n  kick x . . . . . . . . . .\nend\n"
                                          "pattern a\n  chart 1 .\nend\nplay rest a\n");
    std::string error;
    std::optional<synth::Song> song = synth::Song::parse(description, error);
    EXPECT_TRUE(song) << error;
    return song;
}

TEST(SongInfo, TheSongNamesItsTitleArtistAndDifficultyAndItsBeatGivesTheTempo)
{
    // The doubled space and the comment are there on purpose: the expected title has single spaces
    // and ends before the comment sign.
    const std::optional<synth::Song> song =
        songOf("music a.ogg\ntitle Sunday  Walk   # a comment\nartist Some One\ndifficulty quite gentle\n");
    ASSERT_TRUE(song);
    const std::optional<ttj::SongInfo> info = song->info();
    ASSERT_TRUE(info);
    // 18 frames of 33 ms a beat: 101.01 beats a minute.
    EXPECT_EQ(info->format(), "title Sunday Walk\nartist Some One\ntempo 101\ndifficulty quite gentle\n");
    // The formatted text must also be readable by the parser of the same type.
    std::istringstream written(info->format());
    EXPECT_TRUE(ttj::SongInfo::parse(written));
}

TEST(SongInfo, WithoutAnArtistTheGameIsTheArtistAndWithoutATitleThereIsNoInformation)
{
    const std::optional<synth::Song> anonymous = songOf("music a.ogg\ntitle T\ndifficulty easy\n");
    ASSERT_TRUE(anonymous && anonymous->info());
    EXPECT_EQ(anonymous->info()->artist, "Thump & Tap & Jab");
    const std::optional<synth::Song> untitled = songOf("music a.ogg\ndifficulty easy\n");
    ASSERT_TRUE(untitled);
    // A missing title does not make the song itself invalid, which is why parsing is asserted
    // first.
    EXPECT_FALSE(untitled->info());
}

} // namespace
