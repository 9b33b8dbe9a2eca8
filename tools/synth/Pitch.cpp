/*
 * Parses note and chord names and computes their frequencies by way of MIDI note numbers. Both
 * public methods let pitchClass() read the letter and accidental, then interpret the rest of the
 * name themselves, as an octave digit or as a chord quality. A name that does not match in full
 * yields nothing.
 */
#include "tools/synth/Pitch.hpp"

#include <cmath>
#include <map>

namespace synth {

namespace {
constexpr int kMidiA4 = 69;
constexpr float kFrequencyA4 = 440.0f;
constexpr int kChordRootMidi = 48; // C3: pads sit between the bass and the lead
} // namespace

// Sets length to the characters used, 1 or 2, and leaves it alone on failure.
std::optional<int> Pitch::pitchClass(const std::string& name, std::size_t& length)
{
    static const std::map<char, int> letters{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    if (name.empty() || letters.count(name[0]) == 0)
        return std::nullopt;
    int pitch = letters.at(name[0]);
    length = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        pitch += name[1] == '#' ? 1 : -1;
        length = 2;
    }
    // Adding 12 first keeps the remainder from going negative: Cb is (0 - 1 + 12) % 12 = 11, and
    // B# wraps to 0.
    return (pitch + 12) % 12;
}

float Pitch::midiFrequency(int midiNote)
{
    return kFrequencyA4 * std::pow(2.0f, static_cast<float>(midiNote - kMidiA4) / 12.0f);
}

std::optional<float> Pitch::noteFrequency(const std::string& name)
{
    std::size_t length = 0;
    const std::optional<int> pitch = pitchClass(name, length);
    // Exactly one character, the octave digit, may follow the letter and accidental.
    if (!pitch || name.size() != length + 1 || name[length] < '0' || name[length] > '8')
        return std::nullopt;
    // Cb and B# belong to the neighbouring octave.
    int octave = name[length] - '0';
    if (name[0] == 'C' && length == 2 && name[1] == 'b')
        --octave;
    if (name[0] == 'B' && length == 2 && name[1] == '#')
        ++octave;
    // MIDI octaves start at C, with C4 = 60. A4 gives 5 * 12 + 9 = 69; Cb4 has become octave 3
    // with pitch 11, so 59, one semitone below C4.
    return midiFrequency((octave + 1) * 12 + *pitch);
}

std::optional<std::vector<float>> Pitch::chordFrequencies(const std::string& name)
{
    // Semitones above the root; the empty quality is a plain major chord.
    static const std::map<std::string, std::vector<int>> qualities{
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}}, {"sus2", {0, 2, 7}},  {"add9", {0, 4, 7, 14}},
    };
    std::size_t length = 0;
    const std::optional<int> root = pitchClass(name, length);
    if (!root)
        return std::nullopt;
    const auto quality = qualities.find(name.substr(length));
    if (quality == qualities.end())
        return std::nullopt;
    std::vector<float> tones;
    // Am has root 9 and intervals 0, 3, 7, so its tones are MIDI 57, 60 and 64.
    for (const int interval : quality->second)
        tones.push_back(midiFrequency(kChordRootMidi + *root + interval));
    return tones;
}

} // namespace synth
