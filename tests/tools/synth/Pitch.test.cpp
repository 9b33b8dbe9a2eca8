/*
 * Checks the tables behind note and chord names: the names are turned into frequencies and
 * compared within 0.01 Hz, and malformed names must give no value.
 */
#include "tools/synth/Pitch.hpp"

#include <gtest/gtest.h>

namespace {

struct NoteCase {
    const char* name;
    float hz;
};

TEST(Pitch, NoteNamesGiveEqualTemperedFrequencies)
{
    // The octave number belongs to the letter, before the sharp or flat is applied: B#3 sounds as
    // C4, and Cb4 lies a semitone below C4.
    for (const NoteCase& c :
         {NoteCase{"A4", 440.0f}, NoteCase{"C4", 261.626f}, NoteCase{"C#4", 277.183f}, NoteCase{"Db4", 277.183f},
          NoteCase{"E1", 41.203f}, NoteCase{"Bb2", 116.541f}, NoteCase{"B#3", 261.626f}, NoteCase{"Cb4", 246.942f}}) {
        const std::optional<float> hz = synth::Pitch::noteFrequency(c.name);
        ASSERT_TRUE(hz) << c.name;
        EXPECT_NEAR(*hz, c.hz, 0.01f) << c.name;
    }
    for (const char* bad : {"", "H4", "A", "A#", "A9", "a4", "A4x", "Am"})
        EXPECT_FALSE(synth::Pitch::noteFrequency(bad)) << bad;
}

TEST(Pitch, ChordsStackTheirIntervalsOnTheRoot)
{
    const std::optional<std::vector<float>> am = synth::Pitch::chordFrequencies("Am");
    ASSERT_TRUE(am);
    ASSERT_EQ(am->size(), 3u);
    EXPECT_NEAR((*am)[0], 220.0f, 0.01f);   // A3
    EXPECT_NEAR((*am)[1], 261.626f, 0.01f); // C4, the minor third
    EXPECT_NEAR((*am)[2], 329.628f, 0.01f); // E4
    EXPECT_EQ(synth::Pitch::chordFrequencies("G7")->size(), 4u);
    // A chord name has no octave; its root is taken from the third, so F# starts at 184.997 Hz.
    EXPECT_NEAR(synth::Pitch::chordFrequencies("F#")->front(), 184.997f, 0.01f);
    for (const char* bad : {"", "Amm", "X", "C9", "c"})
        EXPECT_FALSE(synth::Pitch::chordFrequencies(bad)) << bad;
}

} // namespace
