/*
 * Collects notes and renders them into one mono buffer. The helpers that place notes end in Add,
 * which repairs bad values before storing them, so RenderNote can divide by envelope times without
 * checking. Render adds the notes together, folds or trims the mix to SampleCount, then levels and
 * limits it. Loop length and peak are read at render time, and a deferred clip renders from a
 * copy, so both must be set before the clip is made.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Debug.h"

namespace platform {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Shortest attack and release: anything shorter is heard as a click.
constexpr float kMinEdge = 0.001f;

// xorshift32: tiny, and the same sequence everywhere (std:: engines' distributions are not).
class NoiseSource {
public:
    // Shifts and xors of a zero state give zero for ever, so a zero seed is replaced.
    explicit NoiseSource(uint32_t seed) : state_(seed != 0 ? seed : 0x6D2B79F5u) {}
    // Maps the 32-bit state onto -1 to 1: the largest state, 4294967295, divides to 2 and gives 1.
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483647.5 - 1.0;
    }

private:
    uint32_t state_;
};

// Corrects a naive square's jumps so their energy above the sample rate does not fold back.
double PolyBlep(double t, double dt) {
    // Just after a jump the correction runs from -1 at t = 0 to 0 at t = dt, so a square that has
    // just risen to 1 starts from 0 instead.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // Just before the jump it climbs from 0 towards 1, lifting the square's -1 to meet the other
    // half at 0.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Envelope level while the note is held: a half-cosine rise from 0 to 1, then a squared fall to
// the sustain level. With sustain 0, halfway through the decay the level is 0.25. A decay of 0
// drops straight to the sustain level.
double HeldLevel(const SynthEnvelope& env, double t) {
    if (t < env.attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / env.attack);
    const double d = env.decay > 0 ? std::min((t - env.attack) / env.decay, 1.0) : 1.0;
    return env.sustain + (1.0 - env.sustain) * (1.0 - d) * (1.0 - d);
}

float Sane(float value, const char* what, float at, bool& bad) {
    if (std::isfinite(value) && value >= 0) return value;
    Debug::LogWarning(std::string("Synth: the note at ") + std::to_string(at) + " s has a bad " + what + "; using 0");
    bad = true;
    return 0.0f;
}

// Leaves levels up to the knee alone and bends the rest with tanh, whose slope of 1 at the knee
// avoids a corner. An input of 1.0 gives 0.8 + 0.2 * tanh(1), about 0.952. The min holds the
// result at 1 if rounding carries it over.
float SoftLimit(float x) {
    const float a = std::fabs(x);
    if (a <= Synth::kLimiterKnee) return x;
    const float room = 1.0f - Synth::kLimiterKnee;
    const float bent = Synth::kLimiterKnee + room * std::tanh((a - Synth::kLimiterKnee) / room);
    return std::copysign(std::min(bent, 1.0f), x);
}

}  // namespace

Synth::Synth(uint32_t seed) : seed_(seed) {}

// Twelve note numbers double the frequency, so 81 gives 880 Hz.
float Synth::NoteFrequency(float noteNumber) { return 440.0f * std::pow(2.0f, (noteNumber - 69.0f) / 12.0f); }

// With sustain 0, a note held past 0.004 + decay seconds is already silent when its release
// begins; the release is heard on shorter notes.
SynthTone Synth::Pluck(float gain, float decay, float release) {
    SynthTone t;
    t.wave = SynthWave::Sine;
    t.gain = gain;
    t.envelope = {0.004f, decay, 0.0f, release};
    return t;
}

SynthTone Synth::Soft(SynthWave wave, float gain, float attack, float decay, float sustain, float release) {
    SynthTone t;
    t.wave = wave;
    t.gain = gain;
    t.envelope = {attack, decay, sustain, release};
    return t;
}

void Synth::Bell(float start, float duration, float noteNumber, float gain, float release) {
    Note(start, duration, NoteFrequency(noteNumber), Pluck(gain, 0.3f, release));
    Note(start, duration, NoteFrequency(noteNumber + 12),
         Soft(SynthWave::Triangle, gain * 0.2f, 0.004f, 0.12f, 0.0f, release * 0.6f));
}

void Synth::Add(const SynthNote& note) {
    SynthNote n = note;
    bool bad = false;
    // The log lines need a printable time even when the start itself is the bad value.
    const float at = std::isfinite(note.start) ? note.start : 0.0f;
    n.start = Sane(n.start, "start", at, bad);
    n.duration = Sane(n.duration, "duration", at, bad);
    n.frequency = Sane(n.frequency, "frequency", at, bad);
    n.tone.gain = Sane(n.tone.gain, "gain", at, bad);
    SynthEnvelope& e = n.tone.envelope;
    // The floor applies after the repair, so a rejected attack or release becomes kMinEdge rather
    // than 0. RenderNote divides by the release, and a zero there would give 0/0 on the first
    // released sample.
    e.attack = std::max(Sane(e.attack, "attack", at, bad), kMinEdge);
    e.decay = Sane(e.decay, "decay", at, bad);
    e.sustain = std::min(Sane(e.sustain, "sustain", at, bad), 1.0f);
    e.release = std::max(Sane(e.release, "release", at, bad), kMinEdge);
    // sweepTo is a ratio, so its neutral value is 1, not 0; RenderNote raises it to a fractional
    // power, which needs a positive base.
    if (!std::isfinite(n.tone.sweepTo) || n.tone.sweepTo <= 0) n.tone.sweepTo = 1.0f;
    n.tone.sweepTime = std::isfinite(n.tone.sweepTime) ? std::max(n.tone.sweepTime, 0.0f) : 0.0f;
    if (!std::isfinite(n.tone.vibratoDepth) || !std::isfinite(n.tone.vibratoRate)) n.tone.vibratoDepth = 0;
    if (n.start + n.duration + e.release > kMaxSeconds) {
        Debug::LogWarning("Synth: the note at " + std::to_string(at) + " s reaches past " +
                          std::to_string(static_cast<int>(kMaxSeconds)) + " s and is cut there");
        n.start = std::min(n.start, kMaxSeconds - e.release);
        n.duration = std::max(kMaxSeconds - e.release - n.start, 0.0f);
    }
    notes_.push_back(n);
}

void Synth::Note(float start, float duration, float frequency, const SynthTone& tone) {
    Add(SynthNote{start, duration, frequency, tone});
}

void Synth::Chord(float start, float duration, std::initializer_list<float> frequencies, const SynthTone& tone) {
    for (float f : frequencies) Note(start, duration, f, tone);
}

// Counts the zeros after a note to find how many beats it lasts, then jumps past them. With beat
// 0.5 and gap 0.06, the numbers 60, 0, 62 give a note at 0 s held for 0.94 s and one at 1 s held
// for 0.44 s.
void Synth::Melody(float start, float beat, std::span<const float> noteNumbers, const SynthTone& tone, float gap) {
    for (size_t q = 0; q < noteNumbers.size();) {
        size_t held = 1;
        while (q + held < noteNumbers.size() && noteNumbers[q + held] == 0) ++held;
        Note(start + static_cast<float>(q) * beat, static_cast<float>(held) * beat - gap, NoteFrequency(noteNumbers[q]),
             tone);
        q += held;
    }
}

void Synth::LoopLength(float seconds) {
    // A rejected length also clears one set earlier.
    if (!std::isfinite(seconds) || seconds <= 0 || seconds > kMaxSeconds) {
        Debug::LogWarning("Synth: loop length " + std::to_string(seconds) + " s is not usable; not looping");
        loopSeconds_ = 0;
        return;
    }
    loopSeconds_ = seconds;
}

float Synth::length() const {
    if (loopSeconds_ > 0) return loopSeconds_;
    float end = 0;
    for (const SynthNote& n : notes_) end = std::max(end, n.start + n.duration + n.tone.envelope.release);
    return end;
}

// Render sizes its result with this same count, so the length a deferred clip announces matches
// the samples it later gets. Unlooped lengths round up to keep the end of the last release.
size_t Synth::SampleCount() const {
    if (loopSeconds_ > 0) return static_cast<size_t>(std::lround(static_cast<double>(loopSeconds_) * kSampleRate));
    return static_cast<size_t>(std::ceil(static_cast<double>(length()) * kSampleRate));
}

void Synth::RenderNote(const SynthNote& note, size_t index, std::vector<float>& mix) const {
    const SynthTone& tone = note.tone;
    const SynthEnvelope& env = tone.envelope;
    // Silent notes add nothing to the mix, but length still counts them, and Render pads the
    // buffer to cover their time.
    if (note.frequency <= 0 || tone.gain <= 0) return;
    const size_t first = static_cast<size_t>(std::lround(static_cast<double>(note.start) * kSampleRate));
    const size_t count =
        static_cast<size_t>(std::ceil((note.duration + env.release) * static_cast<double>(kSampleRate)));
    const double held = note.duration;
    // The release fades from the level reached at the end of the hold. A note held for 0.05 s
    // under a 0.1 s attack stops at 0.5 and fades from there.
    const double releaseFrom = HeldLevel(env, held);
    const double sweepTime = tone.sweepTime > 0 ? tone.sweepTime : held;
    const double nyquist = kSampleRate * 0.5;
    // The note's index is mixed into the seed so that noise notes in one synth differ from each
    // other. Adding a note earlier in the list therefore changes the noise of later ones.
    NoiseSource noise(seed_ ^ (static_cast<uint32_t>(index + 1) * 0x9E3779B9u));
    double lowPassed = 0;
    double phase = 0;
    if (mix.size() < first + count) mix.resize(first + count, 0.0f);

    // Sweeps advance by a fixed ratio a sample; the vibrato factor, a few hertz, is refreshed every
    // kVibratoStride samples. Both keep the phase continuous, so neither is heard as a step.
    constexpr size_t kVibratoStride = 16;
    // A note with no held time and no sweepTime has nothing to glide over; skipping the sweep
    // avoids dividing by zero below.
    const bool sweeps = tone.sweepTo != 1.0f && sweepTime > 0;
    const size_t sweepSamples = sweeps ? static_cast<size_t>(sweepTime * kSampleRate) : 0;
    // The per-sample ratio is the whole ratio's root: an octave up over one second uses
    // 2^(1/44100), multiplied in 44100 times.
    const double sweepStep =
        sweeps ? std::pow(static_cast<double>(tone.sweepTo), 1.0 / (sweepTime * kSampleRate)) : 1.0;
    double swept = note.frequency;
    double vibrato = 1.0;

    for (size_t k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) / kSampleRate;
        double level;
        if (t < held) {
            level = HeldLevel(env, t);
        } else {
            const double r = std::min((t - held) / env.release, 1.0);
            level = releaseFrom * (1.0 - r) * (1.0 - r);
        }
        // The first sample keeps the note's own frequency, and after sweepSamples steps the pitch
        // stays where it arrived.
        if (k > 0 && k <= sweepSamples) swept *= sweepStep;
        if (tone.vibratoDepth != 0 && k % kVibratoStride == 0) {
            // Depth is in semitones, hence the division by 12 to get octaves: a depth of 0.5
            // swings the frequency by a factor of up to about 1.029.
            vibrato = std::exp2(tone.vibratoDepth / 12.0 * std::sin(kTwoPi * tone.vibratoRate * t));
        }
        // The cap keeps dt at 0.5 or less, since a higher pitch cannot be represented at this
        // sample rate and would fold back.
        const double f = std::min(swept * vibrato, nyquist);
        const double dt = f / kSampleRate;

        double v = 0;
        switch (tone.wave) {
            case SynthWave::Sine:
                v = std::sin(kTwoPi * phase);
                break;
            case SynthWave::Triangle: {
                // Shifted a quarter period so the wave starts at 0 and rises, like the sine.
                const double p = phase < 0.75 ? phase + 0.25 : phase - 0.75;
                // Phase 0 gives p = 0.25 and a value of 0, phase 0.25 gives 1, and phase 0.75
                // gives -1.
                v = 1.0 - 4.0 * std::fabs(p - 0.5);
                break;
            }
            case SynthWave::Square: {
                v = phase < 0.5 ? 1.0 : -1.0;
                // The first correction smooths the rise at phase 0. The second looks at the phase
                // half a period away to smooth the fall at 0.5, so it is subtracted.
                v += PolyBlep(phase, dt);
                v -= PolyBlep(phase < 0.5 ? phase + 0.5 : phase - 0.5, dt);
                break;
            }
            case SynthWave::Noise: {
                // For noise the pitch acts as the filter's cutoff, so sweeps and vibrato move its
                // brightness. The filter shrinks the noise power by a / (2 - a), which the square
                // root below undoes.
                const double a = 1.0 - std::exp(-kTwoPi * dt);
                lowPassed += a * (noise.Next() - lowPassed);
                // Keeps a low cutoff about as loud as a high one.
                v = lowPassed * std::sqrt((2.0 - a) / a) * 0.5;
                break;
            }
        }
        phase += dt;
        // The wave shapes and PolyBlep expect a phase from 0 up to 1.
        if (phase >= 1.0) phase -= std::floor(phase);
        mix[first + k] += static_cast<float>(tone.gain * level * v);
    }
}

// Levelling waits until every note is mixed and any loop is folded, because overlapping tails
// raise the peak it measures.
std::vector<float> Synth::Render() const {
    std::vector<float> mix;
    for (size_t i = 0; i < notes_.size(); ++i) RenderNote(notes_[i], i, mix);

    if (loopSeconds_ > 0) {
        const size_t loop = SampleCount();
        std::vector<float> folded(loop, 0.0f);
        // With a loop of 44100 samples, sample 44110 is added to sample 10; a tail longer than the
        // loop wraps round again.
        for (size_t i = 0; i < mix.size(); ++i) folded[i % loop] += mix[i];
        mix = std::move(folded);
    } else {
        // Rounding each note separately can leave the buffer slightly off the announced count, so
        // it is trimmed or padded here.
        mix.resize(SampleCount(), 0.0f);
    }

    float peak = 0;
    for (float v : mix) peak = std::max(peak, std::fabs(v));
    // A silent mix has peak 0 and keeps a scale of 1, which avoids dividing by zero.
    const float scale = normalizePeak_ > 0 && std::isfinite(normalizePeak_) && peak > 0 ? normalizePeak_ / peak : 1.0f;
    // The limiter runs after the scaling, so a target above the knee comes out a little lower: 0.9
    // becomes about 0.892.
    for (float& v : mix) v = SoftLimit(v * scale);
    return mix;
}

AudioClip Synth::MakeClip(std::string name) const {
    return AudioClip::FromSamples(std::move(name), Render(), kSampleRate, 1);
}

// The copy held by the loader fixes the notes, loop and peak as they are now, so later changes to
// this synth do not reach the clip.
AudioClip Synth::MakeDeferredClip(std::string name) const {
    return AudioClip::Deferred(std::move(name), SampleCount(), [synth = *this] { return synth.Render(); }, kSampleRate, 1);
}

}  // namespace platform
