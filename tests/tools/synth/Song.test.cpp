/*
 * Feeds song descriptions to the parser as text and checks both outcomes. Good ones must give the
 * right notes, events and gains, with steps turned into frames through the beat and steps lines.
 * Bad ones must give no song and an exact message that names the place of the mistake. Most texts
 * are put together from a shared header and a shared silent lead-in.
 */
#include "tools/synth/Song.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

const std::string kHeader = "music test.ogg\nbeat 16\nsteps 2\n";

std::optional<synth::Song> parse(const std::string& text, std::string& error)
{
    std::istringstream in(text);
    return synth::Song::parse(in, error);
}

// Eight silent steps (64 frames) before the chart, so the first notes can fly in.
const std::string kLeadIn = "pattern rest\n  kick x . . . . . . .\nend\n";

TEST(Song, ChartStepsBecomeArrivalFramesInWrittenOrder)
{
    // Two rests of 8 steps put pattern a at step 16. Its chart plays on its first and third step,
    // so the arrivals are 16 * 8 = 128 and 18 * 8 = 144.
    const std::string text = kHeader + kLeadIn +
                             "pattern a\n"
                             "  chart 31 . 2 . . . . .   # two zones, then one\n"
                             "  lead  C#4 - - . Bb3 . . .\n"
                             "end\n"
                             "play rest rest a\n";
    std::string error;
    const std::optional<synth::Song> song = parse(text, error);
    ASSERT_TRUE(song) << error;
    EXPECT_EQ(song->musicFile(), "test.ogg");
    EXPECT_EQ(song->framesPerStep(), 8);
    EXPECT_EQ(song->stepCount(), 24);

    const std::vector<synth::Song::ChartNote> notes = song->chartNotes();
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].zone, 3); // the order within a step is the order written
    EXPECT_EQ(notes[1].zone, 1);
    EXPECT_EQ(notes[2].zone, 2);
    EXPECT_EQ(notes[0].arrivalFrame, 16 * 8);
    EXPECT_EQ(notes[1].arrivalFrame, 16 * 8);
    EXPECT_EQ(notes[2].arrivalFrame, 18 * 8);

    // The held lead note lasts three steps; the sharp is a note, not a comment.
    int leads = 0;
    // A note's length is its own step plus one for each hold mark after it: C#4 with two marks
    // gives 3. Bb3 is the second lead event.
    for (const synth::Song::Event& event : song->events())
        if (event.voice == "lead") {
            ++leads;
            if (event.token == "C#4") {
                EXPECT_EQ(event.step, 16);
                EXPECT_EQ(event.length, 3);
            }
        }
    EXPECT_EQ(leads, 2);
}

// One refused description: what labels a failure in the test output, and error is the complete
// message expected.
struct BadSong {
    const char* what;
    std::string text;
    std::string error;
};

TEST(Song, DescriptionsThatCannotPlayAreRefusedWithTheirLine)
{
    const std::vector<BadSong> cases{
        {"voices of different lengths", kHeader + "pattern a\n  chart 1 . .\n  kick x .\nend\n",
         "line 7: voices of pattern 'a' differ in length (kick has 2 steps, expected 3)"},
        {"a note arriving too early", kHeader + "pattern a\n  chart 1\nend\nplay a\n",
         "end of file: a note arrives on frame 0, before a note can fly in (frame " +
             std::to_string(ttj::kArrivalDelayFrames) + ")"},
        {"one zone twice within ten frames",
         "music t.ogg\nbeat 8\nsteps 1\n" + std::string("pattern r\n  kick x x x x x x x x x x x x\nend\n") +
             "pattern a\n  chart 2 2\nend\nplay r a\n",
         "end of file: zone 2 has notes on frames 96 and 104, closer than 10 frames"},
        {"a zone outside 1..4", kHeader + "pattern a\n  chart 5\nend\nplay a\n",
         "line 7: in pattern 'a': chart cannot play '5' (step 1)"},
        {"three zones at once", kHeader + "pattern a\n  chart 123\nend\nplay a\n",
         "line 7: in pattern 'a': chart cannot play '123' (step 1)"},
        {"a hold with nothing sounding", kHeader + "pattern a\n  bass . -\nend\nplay a\n",
         "line 7: in pattern 'a': bass holds '-' at step 2 with nothing sounding"},
        {"an unknown chord", kHeader + "pattern a\n  pad Hm\nend\nplay a\n",
         "line 7: in pattern 'a': pad cannot play 'Hm' (step 1)"},
        {"a beat that does not split", "music t.ogg\nbeat 15\nsteps 2\n",
         "line 3: a beat of 15 frames does not split into 2 whole-frame steps"},
        {"an unknown pattern", kHeader + "play chorus\n", "line 4: no pattern 'chorus'"},
        {"an unknown voice", kHeader + "pattern a\n  tuba C3\nend\n", "line 5: unknown voice 'tuba'"},
        {"an unclosed pattern", kHeader + "pattern a\n  kick x\n", "end of file: pattern 'a' has no end"},
        {"no chart", kHeader + "pattern a\n  kick x\nend\nplay a\n", "end of file: the chart has no notes"},
        {"no tempo", "music t.ogg\npattern a\n  kick x\nend\n", "end of file: music, beat and steps must all be given"},
    };
    // Expectations that do not stop the test let the remaining cases run after one fails.
    for (const BadSong& bad : cases) {
        std::string error;
        EXPECT_FALSE(parse(bad.text, error)) << bad.what;
        EXPECT_EQ(error, bad.error) << bad.what;
    }
}

TEST(Song, GainsScaleOnlyTheirVoice)
{
    std::string error;
    const std::optional<synth::Song> song =
        parse(kHeader + "gain lead 0.5\n" + kLeadIn + "pattern a\n  chart 1\nend\nplay rest rest a\n", error);
    ASSERT_TRUE(song) << error;
    EXPECT_FLOAT_EQ(song->gain("lead"), 0.5f);
    // A voice without a gain line keeps the factor 1.
    EXPECT_FLOAT_EQ(song->gain("bass"), 1.0f);
}

} // namespace
