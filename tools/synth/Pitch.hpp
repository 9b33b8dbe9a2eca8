#pragma once

#include <optional>
#include <string>
#include <vector>

namespace synth {

// Note and chord names of the song files, turned into frequencies in equal temperament (A4 = 440 Hz).
class Pitch {
public:
    // "A4", "C#3", "Bb2": a letter, an optional sharp or flat, an octave digit.
    static std::optional<float> noteFrequency(const std::string& name);
    // "C", "Am", "G7", "Fmaj7", "Dm7", "Esus4": the chord's tones around the third octave, root first.
    static std::optional<std::vector<float>> chordFrequencies(const std::string& name);

private:
    static std::optional<int> pitchClass(const std::string& name, std::size_t& length);
    static float midiFrequency(int midiNote);
};

} // namespace synth
