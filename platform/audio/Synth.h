// Synth: a small deterministic synthesiser. Notes and chords placed on a timeline are rendered from
// oscillators under ADSR envelopes, mixed, levelled and soft-limited into mono float samples, so a
// game's sound cues are code: the same recipe gives the same samples on every run and machine.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/AudioClip.h"

namespace platform {

enum class SynthWave {
    Sine,
    Triangle,
    Square,  // band-limited at its edges, so high notes do not alias into hiss
    Noise    // white noise from the synth's own seeded generator, softened by a one-pole low-pass at the
             // note's frequency
};

// Times in seconds. The release starts when the note's held time ends and fades from whatever
// level the envelope reached, so a note shorter than its attack still ends without a click.
struct SynthEnvelope {
    float attack = 0.005f;
    float decay = 0.08f;
    float sustain = 0.7f;  // level held after the decay, 0 to 1
    float release = 0.12f;
};

// How a note sounds: its oscillator, envelope, loudness and pitch movement.
struct SynthTone {
    SynthWave wave = SynthWave::Sine;
    SynthEnvelope envelope;
    float gain = 0.3f;
    // The pitch glides exponentially to frequency * sweepTo over sweepTime (0: over the held time),
    // then stays there.
    float sweepTo = 1.0f;
    float sweepTime = 0.0f;
    // Gentle periodic pitch wobble: depth in semitones at `vibratoRate` Hz (0: none).
    float vibratoDepth = 0.0f;
    float vibratoRate = 5.0f;
};

struct SynthNote {
    float start = 0;     // on the timeline
    float duration = 0;  // held time, before the release
    float frequency = 440;
    SynthTone tone;
};

class Synth {
public:
    static constexpr int kSampleRate = 44100;
    // Mixed peaks above this are bent smoothly towards 1 rather than cut off.
    static constexpr float kLimiterKnee = 0.8f;
    // No note or loop reaches past this, so a mistyped time cannot ask for gigabytes of samples.
    static constexpr float kMaxSeconds = 600.0f;

    explicit Synth(uint32_t seed = 1);

    // The frequency of a note number in equal temperament, 69 being A at 440 Hz (60 is middle C).
    static float NoteFrequency(float noteNumber);

    // Tones the games' recipes share. A pluck: a sine struck and left to die away (no sustain).
    static SynthTone Pluck(float gain, float decay = 0.25f, float release = 0.12f);
    // Any wave under the envelope given.
    static SynthTone Soft(SynthWave wave, float gain, float attack, float decay, float sustain, float release);
    // A bright note by note number: a plucked sine with a quiet triangle an octave up for shimmer.
    void Bell(float start, float duration, float noteNumber, float gain, float release = 0.2f);

    // Negative or non-finite times, frequencies and gains are taken as 0 (a frequency of 0 is
    // silence), and a note reaching past kMaxSeconds is cut there, each with a log line.
    void Add(const SynthNote& note);
    void Note(float start, float duration, float frequency, const SynthTone& tone);
    // Several notes struck together with one tone.
    void Chord(float start, float duration, std::initializer_list<float> frequencies, const SynthTone& tone);
    // A tune of note numbers, one a beat from start; a 0 holds the note before it a beat longer.
    // Each note ends gap seconds before the next begins.
    void Melody(float start, float beat, std::span<const float> noteNumbers, const SynthTone& tone, float gap = 0.06f);

    // Scales the whole mix so its loudest sample reaches this level (0 keeps the gains as written).
    void NormalizeTo(float peak) { normalizePeak_ = peak; }
    // Rendered as a loop of this many seconds: what sounds past the end (release tails) is folded
    // back onto the start, so the last sample runs on into the first without a click.
    // A length that is not positive and finite turns looping off, with a log line.
    void LoopLength(float seconds);

    const std::vector<SynthNote>& notes() const { return notes_; }
    // Seconds until the last release has faded, or the loop length when looping.
    float length() const;
    // How many samples Render gives, known without rendering.
    size_t SampleCount() const;

    // Nothing rendered is ever outside -1 to 1.
    std::vector<float> Render() const;
    AudioClip MakeClip(std::string name) const;
    // The same clip, with its length known now and its samples rendered from a copy of this synth
    // on their first read.
    AudioClip MakeDeferredClip(std::string name) const;

private:
    void RenderNote(const SynthNote& note, size_t index, std::vector<float>& mix) const;

    uint32_t seed_;
    std::vector<SynthNote> notes_;
    float normalizePeak_ = 0;
    float loopSeconds_ = 0;
};

}  // namespace platform
