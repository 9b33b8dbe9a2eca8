/*
 * Synthesizes each instrument's note or hit from scratch as a buffer of float samples. The drums
 * and interface sounds have fixed lengths and fade by plain exponentials, while the pitched voices
 * last for the held samples plus a tail and take their loudness from envelope(). Bass, lead and
 * pad build bright waves and darken them with one-pole filters; the bell gets its colour from
 * modulation instead. Kick, snare, hat and tap all draw on the same noise source. Nothing is
 * clipped to -1 to 1 here: the two partials of the blip weigh 1.25 together.
 */
#include "tools/synth/Instruments.hpp"

#include <array>
#include <cmath>

namespace synth {

namespace {

constexpr float kTwoPi = 6.2831853f;

// Coefficient of a one-pole low-pass filter with the given cut-off.
float lowPassCoefficient(float cutoffHz)
{
    // Between 0 and 1 for any positive cut-off, so a filter stepping by this share of the
    // remaining distance never overshoots its input.
    return 1.0f - std::exp(-kTwoPi * cutoffHz / static_cast<float>(Instruments::kSampleRate));
}

// Smooths the jump of a waveform over one sample either side (polyBLEP), which keeps the
// bright voices free of the aliasing a bare jump folds back below the audible limit.
float polyBlep(float t, float step)
{
    // Just after the jump the correction runs from -1 up to 0; just before it, from 0 up to 1.
    // Taken from a saw that drops from 1 to -1, it makes both sides meet at 0. t must already be
    // wrapped to 0 to 1.
    if (t < step) {
        const float x = t / step;
        return x + x - x * x - 1.0f;
    }
    if (t > 1.0f - step) {
        const float x = (t - 1.0f) / step;
        return x * x + x + x + 1.0f;
    }
    return 0.0f;
}

float fraction(float phase)
{
    return phase - std::floor(phase);
}

// step is the phase advance per sample, frequency / sample rate.
float sawWave(float phase, float step)
{
    const float t = fraction(phase);
    return 2.0f * t - 1.0f - polyBlep(t, step);
}

float pulseWave(float phase, float step, float duty)
{
    const float t = fraction(phase);
    // The wave jumps up at 0 and down at duty, so each edge gets its own correction, with opposite
    // signs. Shifting by 1 - duty moves the second edge to 0: with duty 0.3, t = 0.3 gives
    // fraction(1.0) = 0.
    return (t < duty ? 1.0f : -1.0f) + polyBlep(t, step) - polyBlep(fraction(t + 1.0f - duty), step);
}

} // namespace

std::size_t Instruments::samplesFor(float seconds)
{
    // A part of a sample is dropped, so the length never exceeds the time asked for.
    return static_cast<std::size_t>(seconds * static_cast<float>(kSampleRate));
}

float Instruments::timeOf(std::size_t sample)
{
    return static_cast<float>(sample) / static_cast<float>(kSampleRate);
}

float Instruments::envelope(std::size_t sample, std::size_t heldSamples, float attack, float decay, float sustain,
                            float release)
{
    const float t = timeOf(sample);
    const float held = timeOf(heldSamples);
    // Rises in a straight line to 1, then falls exponentially towards sustain. With the bass's
    // values, one decay time after the attack it stands at 0.65 + 0.35 * 0.37, about 0.78.
    auto level = [&](float at) {
        if (at < attack)
            return at / attack;
        return sustain + (1.0f - sustain) * std::exp(-(at - attack) / decay);
    };
    if (t < held)
        return level(t);
    // The release starts from the level reached at that moment, so a note let go during its attack
    // fades without a jump. With no held samples that level is 0 and the note is silent.
    return level(held) * std::exp(-(t - held) / release);
}

std::vector<float> Instruments::kick(bool accent)
{
    std::vector<float> sound(samplesFor(0.45f));
    float phase = 0.0f;
    const float level = accent ? 1.0f : 0.8f;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float t = timeOf(i);
        const float frequency = 48.0f + 110.0f * std::exp(-t / 0.035f);
        // The pitch sweeps from 158 Hz down towards 48 Hz, about 88 Hz after 0.035 s. Summing the
        // phase step by step keeps the sine continuous; multiplying the current frequency by the
        // time would bend the pitch wrongly.
        phase += frequency / static_cast<float>(kSampleRate);
        const float body = std::sin(kTwoPi * phase) * std::exp(-t / 0.16f);
        const float click = noise.next() * std::exp(-t / 0.0015f) * 0.35f;
        sound[i] = level * (body + click);
    }
    return sound;
}

std::vector<float> Instruments::snare(bool accent)
{
    std::vector<float> sound(samplesFor(0.3f));
    float previous = 0.0f;
    const float level = accent ? 1.0f : 0.7f;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float t = timeOf(i);
        const float white = noise.next();
        const float bright = white - 0.6f * previous; // tilt the noise upwards, like a snare's wires
        previous = white;
        // The noise outlasts the tone: its decay is 0.07 s against 0.045 s, so the hit ends as
        // rattle.
        const float rattle = 0.55f * bright * std::exp(-t / 0.07f);
        const float tone = 0.45f * std::sin(kTwoPi * 185.0f * t) * std::exp(-t / 0.045f);
        sound[i] = level * (rattle + tone);
    }
    return sound;
}

std::vector<float> Instruments::hat(bool open, bool accent)
{
    const float decay = open ? 0.11f : 0.014f;
    std::vector<float> sound(samplesFor(open ? 0.45f : 0.09f));
    float previous = 0.0f;
    const float level = accent ? 1.0f : 0.65f;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float white = noise.next();
        // Subtracting the whole previous sample removes the lows more strongly than the snare's
        // 0.6 does. The difference can peak at twice the noise's level, which the 0.5 makes up
        // for.
        sound[i] = level * 0.5f * (white - previous) * std::exp(-timeOf(i) / decay);
        previous = white;
    }
    return sound;
}

std::vector<float> Instruments::tap(int zone)
{
    // Rising from the left zone to the right one, with an inharmonic partial that makes it wooden.
    static const std::array<float, 4> pitches{1046.5f, 1244.5f, 1568.0f, 1864.7f};
    // Zones count from 1; the mask keeps the index within the table, so zone 5 wraps to the first
    // pitch and zone 0 to the last.
    const float pitch = pitches[static_cast<std::size_t>((zone - 1) & 3)];
    std::vector<float> sound(samplesFor(0.12f));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float t = timeOf(i);
        const float body = std::sin(kTwoPi * pitch * t) * std::exp(-t / 0.03f) +
                           0.4f * std::sin(kTwoPi * pitch * 2.76f * t) * std::exp(-t / 0.012f);
        const float strike = 0.5f * noise.next() * std::exp(-t / 0.002f);
        sound[i] = body + strike;
    }
    return sound;
}

std::vector<float> Instruments::bass(float frequency, std::size_t heldSamples)
{
    // The tail leaves room for the release: 0.25 s is five release times of 0.05 s, by which the
    // note has faded to under 1 percent.
    std::vector<float> sound(heldSamples + samplesFor(0.25f));
    float phase = 0.0f;
    float filtered = 0.0f;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float t = timeOf(i);
        const float step = frequency / static_cast<float>(kSampleRate);
        phase += step;
        const float raw = 0.6f * sawWave(phase, step) + 0.6f * std::sin(kTwoPi * phase);
        // The filter opens on the attack and closes again: a plucked, round bass.
        filtered += lowPassCoefficient(220.0f + 1400.0f * std::exp(-t / 0.07f)) * (raw - filtered);
        sound[i] = filtered * envelope(i, heldSamples, 0.004f, 0.18f, 0.65f, 0.05f);
    }
    return sound;
}

std::vector<float> Instruments::lead(float frequency, std::size_t heldSamples)
{
    std::vector<float> sound(heldSamples + samplesFor(0.4f));
    float phase = 0.0f;
    float first = 0.0f;
    float second = 0.0f;
    const float coefficient = lowPassCoefficient(2600.0f);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float t = timeOf(i);
        // Vibrato comes in once the note has settled.
        const float vibrato =
            1.0f + 0.004f * std::sin(kTwoPi * 5.5f * t) * std::min(1.0f, std::max(0.0f, (t - 0.2f) * 4.0f));
        // Vibrato changes the step, not the phase, so the wave stays continuous. Its depth of 0.4
        // percent is zero until 0.2 s and full from 0.45 s on.
        const float step = frequency * vibrato / static_cast<float>(kSampleRate);
        phase += step;
        // The saw sounds an octave up; its step is doubled along with its phase so that the
        // smoothing still spans one sample either side of the jump.
        const float raw = 0.7f * pulseWave(phase, step, 0.3f) + 0.3f * sawWave(phase * 2.0f, step * 2.0f);
        // Two equal filters in a row cut the highs twice as steeply as one.
        first += coefficient * (raw - first);
        second += coefficient * (first - second);
        sound[i] = second * envelope(i, heldSamples, 0.01f, 0.25f, 0.7f, 0.09f);
    }
    return sound;
}

std::vector<float> Instruments::bell(float frequency, std::size_t heldSamples)
{
    std::vector<float> sound(heldSamples + samplesFor(0.9f));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float t = timeOf(i);
        // The index sets how strong the overtones are: it falls from 1.8 to about 0.66 after 0.25
        // s, so the bell starts bright and ends close to a pure sine.
        const float index = 1.8f * std::exp(-t / 0.25f);
        // At twice the carrier's frequency the modulation adds only odd multiples of the note,
        // which keeps it in tune.
        const float modulator = std::sin(kTwoPi * frequency * 2.0f * t);
        const float carrier = std::sin(kTwoPi * frequency * t + index * modulator);
        sound[i] = carrier * envelope(i, heldSamples, 0.003f, 0.35f, 0.25f, 0.3f);
    }
    return sound;
}

std::vector<float> Instruments::pad(const std::vector<float>& frequencies, std::size_t heldSamples)
{
    constexpr std::array<float, 2> kDetune{0.997f, 1.003f};
    std::vector<float> sound(heldSamples + samplesFor(0.6f));
    // Each voice keeps its own phase, stored tone by tone: the first voice of the second tone is
    // at index 2. The two voices of a 440 Hz tone lie about 2.6 Hz apart and beat slowly against
    // each other.
    std::vector<float> phases(frequencies.size() * kDetune.size(), 0.0f);
    float first = 0.0f;
    float second = 0.0f;
    const float coefficient = lowPassCoefficient(1100.0f);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        float raw = 0.0f;
        for (std::size_t tone = 0; tone < frequencies.size(); ++tone)
            for (std::size_t voice = 0; voice < kDetune.size(); ++voice) {
                float& phase = phases[tone * kDetune.size() + voice];
                const float step = frequencies[tone] * kDetune[voice] / static_cast<float>(kSampleRate);
                phase += step;
                raw += sawWave(phase, step);
            }
        first += coefficient * (raw - first);
        second += coefficient * (first - second);
        // The factor is fixed, not divided by the number of tones, so a fuller chord comes out
        // louder.
        sound[i] = 0.15f * second * envelope(i, heldSamples, 0.18f, 0.5f, 0.8f, 0.35f);
    }
    return sound;
}

std::vector<float> Instruments::blip()
{
    std::vector<float> sound(samplesFor(0.09f));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float t = timeOf(i);
        // A ramp of 2 ms from zero softens the start, which would otherwise click.
        const float attack = std::min(1.0f, t / 0.002f);
        sound[i] =
            attack * std::exp(-t / 0.025f) * (std::sin(kTwoPi * 1318.5f * t) + 0.25f * std::sin(kTwoPi * 2637.0f * t));
    }
    return sound;
}

std::vector<float> Instruments::chime()
{
    constexpr float kSecondToneAt = 0.075f;
    std::vector<float> sound(samplesFor(0.45f));
    const std::array<float, 2> tones{1046.5f, 1568.0f};
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float t = timeOf(i);
        for (std::size_t k = 0; k < tones.size(); ++k) {
            // Each tone runs on its own clock, so the second starts its sine and its attack from
            // zero at 0.075 s and is added over the first one's fading end.
            const float at = t - kSecondToneAt * static_cast<float>(k);
            if (at < 0.0f)
                continue;
            const float attack = std::min(1.0f, at / 0.003f);
            const float partials = std::sin(kTwoPi * tones[k] * at) + 0.3f * std::sin(kTwoPi * tones[k] * 3.0f * at);
            sound[i] += attack * std::exp(-at / 0.12f) * partials;
        }
    }
    return sound;
}

} // namespace synth
