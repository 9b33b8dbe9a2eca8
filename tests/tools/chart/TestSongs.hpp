#pragma once

#include "tools/synth/AudioFileWriter.hpp"
#include "tools/synth/Instruments.hpp"
#include "tools/synth/Pitch.hpp"
#include "tools/synth/Track.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace chart::test {

// A song from the synthesizer whose beats and onsets are known to the sample.
struct TestSong {
    std::string name;
    std::vector<double> beats;  // seconds; empty for a song without a beat
    std::vector<double> onsets; // the moments sounds are struck, seconds
    std::vector<double> partStarts;
    std::vector<double> partBpms; // the true tempo of each part
    std::vector<float> samples;
    unsigned sampleRate = synth::Instruments::kSampleRate;
};

// The ground-truth songs: several tempos whose beats fall between the game's 33 ms frames, a
// swing and a syncopated groove, a tempo change, a quiet intro, and one without any beat.
class TestSongs {
public:
    struct Style {
        bool swing = false;      // the off-beat hat two thirds into the beat
        bool syncopated = false; // kicks on the "and" of two and three
        double introSeconds = 0; // soft pads only before the first beat
    };

    // The names of the ground-truth set, each made by make().
    static std::vector<std::string> names()
    {
        return {"steady-87",      "steady-120",     "steady-143",      "swing-110",
                "syncopated-128", "change-100-130", "quiet-intro-115", "beatless"};
    }

    static TestSong make(const std::string& name)
    {
        if (name == "steady-87")
            return steady(name, 87.0);
        if (name == "steady-120")
            return steady(name, 120.0);
        if (name == "steady-143")
            return steady(name, 143.0);
        if (name == "swing-110")
            return grooved(name, 110.0, Style{true, false, 0.0});
        if (name == "syncopated-128")
            return grooved(name, 128.0, Style{false, true, 0.0});
        if (name == "change-100-130")
            return tempoChange(name, 100.0, 130.0, 13.0);
        if (name == "quiet-intro-115")
            return grooved(name, 115.0, Style{false, false, 7.0});
        return beatless(name);
    }

    static std::vector<TestSong> all()
    {
        std::vector<TestSong> songs;
        for (const std::string& name : names())
            songs.push_back(make(name));
        return songs;
    }

    static TestSong steady(const std::string& name, double bpm, double seconds = kSeconds)
    {
        return render(name, {kFirstBeat}, {bpm}, seconds, Style{});
    }

    static TestSong grooved(const std::string& name, double bpm, const Style& style)
    {
        return render(name, {kFirstBeat + style.introSeconds}, {bpm}, kSeconds, style);
    }

    static TestSong tempoChange(const std::string& name, double from, double to, double changeSeconds)
    {
        // The new tempo starts on the first whole bar after the change.
        const double bar = 4 * 60.0 / from;
        const double start = kFirstBeat + std::ceil((changeSeconds - kFirstBeat) / bar) * bar;
        return render(name, {kFirstBeat, start}, {from, to}, kSeconds, Style{});
    }

    // Pads and taps at irregular moments: onsets, but no pulse.
    static TestSong beatless(const std::string& name)
    {
        TestSong song;
        song.name = name;
        synth::Instruments instruments(kSeed);
        synth::Track track(samplesAt(kSeconds));
        std::uint32_t state = kSeed;
        const auto next = [&state] {
            state = state * 1664525u + 1013904223u;
            return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
        };
        for (double t = 0.3; t < kSeconds - kTail; t += 0.15 + 1.2 * next()) {
            const int zone = 1 + static_cast<int>(next() * 4) % 4;
            track.mix(samplesAt(t), instruments.tap(zone), 0.5f);
            song.onsets.push_back(t);
        }
        for (double t = 0.0; t < kSeconds; t += 1.5 + 2.5 * next())
            track.mix(samplesAt(t), instruments.pad(*synth::Pitch::chordFrequencies("Am"), samplesAt(2.0)), 0.3f);
        finish(song, track);
        return song;
    }

    // Writes the song as 16-bit samples; the extension picks the format (.wav, .ogg, .flac).
    static bool write(const TestSong& song, const std::string& path)
    {
        synth::Track track(song.samples.size());
        track.mix(0, song.samples, 1.0f);
        return synth::AudioFileWriter::write(path, song.sampleRate, track.toPcm());
    }

    static constexpr double kSeconds = 25.0; // with the last second ringing out
    static constexpr double kFirstBeat = 0.37;

private:
    static constexpr std::uint32_t kSeed = 16;
    static constexpr double kTail = 1.0;
    static constexpr double kTogetherSeconds = 0.001;

    static std::size_t samplesAt(double seconds)
    {
        return static_cast<std::size_t>(std::lround(seconds * synth::Instruments::kSampleRate));
    }

    // Beats from each part's start at its tempo up to the next part, then the song's end.
    static TestSong render(const std::string& name, const std::vector<double>& starts, const std::vector<double>& bpms,
                           double seconds, const Style& style)
    {
        TestSong song;
        song.name = name;
        song.partStarts = starts;
        song.partBpms = bpms;
        for (std::size_t part = 0; part < starts.size(); ++part) {
            const double until = part + 1 < starts.size() ? starts[part + 1] - 1e-6 : seconds - kTail;
            for (double beat = starts[part]; beat < until; beat += 60.0 / bpms[part])
                song.beats.push_back(beat);
        }
        synth::Instruments instruments(kSeed);
        synth::Track track(samplesAt(seconds));
        const char* bassNotes[] = {"A1", "A1", "C2", "E2", "F1", "F1", "G1", "E2"};
        const char* chords[] = {"Am", "F", "C", "G"};
        if (style.introSeconds > 0.0)
            for (double t = 0.0; t < style.introSeconds; t += 2.0)
                track.mix(samplesAt(t),
                          instruments.pad(*synth::Pitch::chordFrequencies(chords[int(t / 2) % 4]), samplesAt(1.9)),
                          0.15f);
        const auto hit = [&](double t, const std::vector<float>& sound, float gain) {
            track.mix(samplesAt(t), sound, gain);
            song.onsets.push_back(t);
        };
        for (std::size_t i = 0; i < song.beats.size(); ++i) {
            const double beat = song.beats[i];
            const double length =
                i + 1 < song.beats.size() ? song.beats[i + 1] - beat : song.beats[i] - song.beats[i - 1];
            const int inBar = static_cast<int>(i % 4);
            if (inBar == 0 || (inBar == 2 && !style.syncopated))
                hit(beat, instruments.kick(inBar == 0), 0.5f);
            if (style.syncopated && (inBar == 1 || inBar == 2))
                hit(beat + length / 2, instruments.kick(false), 0.5f);
            if (inBar == 1 || inBar == 3)
                hit(beat, instruments.snare(false), 0.7f);
            hit(beat, instruments.hat(false, false), 0.4f);
            hit(beat + length * (style.swing ? 2.0 / 3.0 : 0.5), instruments.hat(false, false), 0.3f);
            track.mix(samplesAt(beat),
                      instruments.bass(*synth::Pitch::noteFrequency(bassNotes[i % 8]), samplesAt(length * 0.6)), 0.5f);
            if (inBar == 0)
                track.mix(
                    samplesAt(beat),
                    instruments.pad(*synth::Pitch::chordFrequencies(chords[(i / 4) % 4]), samplesAt(length * 3.8)),
                    0.25f);
        }
        finish(song, track);
        return song;
    }

    static void finish(TestSong& song, synth::Track& track)
    {
        // The loudness and peak handling of the game's own music.
        track.scale(0.13f / track.rms());
        track.softLimit(0.6f, 0.8f);
        song.samples = track.data();
        // Sounds struck together are one onset.
        std::sort(song.onsets.begin(), song.onsets.end());
        song.onsets.erase(std::unique(song.onsets.begin(), song.onsets.end(),
                                      [](double a, double b) { return b - a < kTogetherSeconds; }),
                          song.onsets.end());
    }
};

} // namespace chart::test
