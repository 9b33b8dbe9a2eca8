/*
 * Renders a parsed song by placing one instrument sound per event at its step on a sample grid.
 * render() computes positions, lengths and gains, and sound() picks the instrument from the voice
 * name and token. Lead notes gather on a track of their own, so that the echo touches nothing
 * else, and join the rest at the end. The code relies on the checks in Song::parse() for valid
 * voices and tokens.
 */
#include "tools/synth/SongRenderer.hpp"

#include "tools/synth/Pitch.hpp"

#include <map>
#include <string>

namespace synth {

namespace {

// Levels that sit well together before the whole track is brought to its loudness.
const std::map<std::string, float> kVoiceLevels{
    {"kick", 0.5f}, {"snare", 0.7f}, {"hat", 0.4f},  {"chart", 0.5f},
    {"bass", 0.5f}, {"lead", 0.18f}, {"bell", 0.2f}, {"pad", 0.4f},
};
// The lead answers itself three steps later, softly.
constexpr int kEchoSteps = 3;
// Each repeat is scaled by this once more: 0.28, then about 0.078, then about 0.022.
constexpr float kEchoFeedback = 0.28f;
constexpr int kEchoRepeats = 3;

} // namespace

std::vector<float> SongRenderer::sound(const Song::Event& event, std::size_t heldSamples)
{
    const std::string& voice = event.voice;
    // Struck voices write an accent as a capital X; "x" and "o" are unaccented.
    const bool accent = event.token == "X";
    if (voice == "kick")
        return instruments.kick(accent);
    if (voice == "snare")
        return instruments.snare(accent);
    if (voice == "hat")
        return instruments.hat(event.token == "o", accent);
    if (voice == "chart") {
        // Two zones at once make one tap of both pitches.
        std::vector<float> mixed;
        // Dividing by the number of zones lets each of two taps count half, so the mix peaks no
        // higher than the louder tap alone.
        for (const char zone : event.token) {
            const std::vector<float> one = instruments.tap(zone - '0');
            mixed.resize(one.size(), 0.0f);
            for (std::size_t i = 0; i < one.size(); ++i)
                mixed[i] += one[i] / static_cast<float>(event.token.size());
        }
        return mixed;
    }
    if (voice == "pad")
        return instruments.pad(*Pitch::chordFrequencies(event.token), heldSamples);
    // The remaining voices, bass, bell and lead, all carry a note name.
    const float frequency = *Pitch::noteFrequency(event.token);
    if (voice == "bass")
        return instruments.bass(frequency, heldSamples);
    if (voice == "bell")
        return instruments.bell(frequency, heldSamples);
    return instruments.lead(frequency, heldSamples);
}

Track SongRenderer::render(const Song& song)
{
    // Whole frames per step make this exact, so steps do not drift: at 48 * 33 = 1584 samples per
    // frame, a step of 4 frames is 6336 samples.
    const std::size_t stepSamples = kSamplesPerFrame * static_cast<std::size_t>(song.framesPerStep());
    const std::size_t length = stepSamples * static_cast<std::size_t>(song.stepCount()) +
                               static_cast<std::size_t>(kTailSeconds * Instruments::kSampleRate);
    Track master(length);
    Track lead(length);
    for (const Song::Event& event : song.events()) {
        const std::size_t start = stepSamples * static_cast<std::size_t>(event.step);
        const std::size_t held = stepSamples * static_cast<std::size_t>(event.length);
        // The built-in level times the song's own gain, which is 1 unless set.
        const float gain = kVoiceLevels.at(event.voice) * song.gain(event.voice);
        (event.voice == "lead" ? lead : master).mix(start, sound(event, held), gain);
    }
    // The echo must follow the loop, since it repeats what the lead track holds at that moment.
    lead.echo(stepSamples * kEchoSteps, kEchoFeedback, kEchoRepeats);
    master.mix(lead, 1.0f);
    return master;
}

} // namespace synth
