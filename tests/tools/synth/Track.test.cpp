/*
 * Checks mixing, echo, limiting and conversion to PCM on tracks of a few samples, small enough to
 * work out each expected value by hand.
 */
#include "tools/synth/Track.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Track, SoundsAddAtTheirStartAndAreCutAtTheEnd)
{
    synth::Track track(4);
    track.mix(1, {1.0f, 2.0f}, 0.5f);
    // Only the first of these three samples fits into a track of four; the others fall past its
    // end.
    track.mix(3, {1.0f, 1.0f, 1.0f}, 1.0f);
    EXPECT_EQ(track.data(), (std::vector<float>{0.0f, 0.5f, 1.0f, 1.0f}));
}

TEST(Track, EchoRepeatsEverythingLaterAndSofter)
{
    synth::Track track(7);
    track.mix(0, {1.0f}, 1.0f);
    // Two repeats, each 2 samples later at half the level: 0.5 at index 2 and 0.25 at index 4.
    track.echo(2, 0.5f, 2);
    EXPECT_EQ(track.data(), (std::vector<float>{1.0f, 0.0f, 0.5f, 0.0f, 0.25f, 0.0f, 0.0f}));
}

TEST(Track, TheSoftLimitLeavesQuietSamplesAndKeepsLoudOnesWithinTheCeiling)
{
    synth::Track track(5);
    track.mix(0, {0.5f, -0.6f, 0.9f, -3.0f, 50.0f}, 1.0f);
    track.softLimit(0.6f, 0.8f);
    const std::vector<float>& out = track.data();
    EXPECT_EQ(out[0], 0.5f);
    EXPECT_EQ(out[1], -0.6f);
    EXPECT_GT(out[2], 0.6f);
    EXPECT_LT(out[2], 0.8f);
    EXPECT_LT(out[3], -0.6f);
    EXPECT_GE(out[3], -0.8f);
    EXPECT_LE(out[4], 0.8f);
    EXPECT_GT(out[2], 0.7f); // bent, not flattened: louder in stays louder out
    EXPECT_LT(out[2], out[4]);
}

TEST(Track, PcmRoundsToSixteenBitsAndClampsAtFullScale)
{
    synth::Track track(4);
    track.mix(0, {0.5f, -1.0f, 2.0f, 0.0f}, 1.0f);
    // Full scale is 32767 on both sides: 0.5 gives 16383.5, rounded to 16384, and 2.0 is clamped.
    EXPECT_EQ(track.toPcm(), (std::vector<std::int16_t>{16384, -32767, 32767, 0}));
    // The peak is that of the mixed samples, before any clamping.
    EXPECT_FLOAT_EQ(track.peak(), 2.0f);
    EXPECT_NEAR(track.rms(), std::sqrt((0.25f + 1.0f + 4.0f) / 4.0f), 1e-6f);
}

} // namespace
