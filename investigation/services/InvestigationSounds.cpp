#include "investigation/services/InvestigationSounds.h"

#include <algorithm>
#include <vector>

#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"

namespace investigation {
namespace {

using platform::Synth;
using platform::SynthTone;
using platform::SynthWave;

float N(float noteNumber) { return Synth::NoteFrequency(noteNumber); }

// Cues sit a little below full scale; the music stays under them.
constexpr float kCuePeak = 0.7f;
constexpr float kMusicPeak = 0.45f;

void Click(Synth& s) {
    s.Note(0, 0.02f, N(96), Synth::Pluck(0.5f, 0.035f, 0.03f));
    s.Note(0, 0.02f, N(84), Synth::Soft(SynthWave::Triangle, 0.25f, 0.003f, 0.03f, 0.0f, 0.025f));
}

void Refused(Synth& s) {
    // Two dull knocks a semitone apart: the price is out of reach.
    const SynthTone knock = Synth::Soft(SynthWave::Triangle, 0.4f, 0.003f, 0.05f, 0.4f, 0.04f);
    s.Note(0.0f, 0.05f, N(55), knock);
    s.Note(0.08f, 0.07f, N(54), knock);
    s.Note(0.0f, 0.15f, N(43), Synth::Soft(SynthWave::Sine, 0.25f, 0.003f, 0.06f, 0.5f, 0.04f));
}

void Right(Synth& s) {
    // A rising fifth.
    s.Bell(0.0f, 0.08f, 84, 0.45f, 0.15f);
    s.Bell(0.09f, 0.16f, 91, 0.5f, 0.28f);
}

void Wrong(Synth& s) {
    // A falling major third on a dull, slightly sagging tone.
    SynthTone low = Synth::Soft(SynthWave::Triangle, 0.45f, 0.01f, 0.08f, 0.5f, 0.12f);
    low.sweepTo = 0.97f;
    s.Note(0.0f, 0.12f, N(64), low);
    s.Note(0.15f, 0.16f, N(60), low);
    SynthTone sub = Synth::Soft(SynthWave::Sine, 0.3f, 0.01f, 0.1f, 0.5f, 0.12f);
    s.Note(0.0f, 0.12f, N(52), sub);
    s.Note(0.15f, 0.16f, N(48), sub);
}

void Hint(Synth& s) {
    // A major-seventh sparkle with a faint echo.
    const float notes[] = {84, 88, 91, 95, 96};
    for (int echo = 0; echo < 2; ++echo) {
        const float offset = echo * 0.13f;
        const float gain = echo == 0 ? 0.3f : 0.1f;
        for (int i = 0; i < 5; ++i) {
            SynthTone t = Synth::Pluck(gain, 0.22f, 0.2f);
            t.vibratoDepth = 0.05f;
            s.Note(offset + i * 0.055f, 0.06f, N(notes[i]), t);
        }
    }
}

void CountDown(Synth& s) {
    // Tick and tock a fourth apart.
    s.Note(0.0f, 0.04f, N(81), Synth::Pluck(0.5f, 0.08f, 0.06f));
    s.Note(0.0f, 0.03f, N(93), Synth::Soft(SynthWave::Triangle, 0.12f, 0.002f, 0.04f, 0.0f, 0.03f));
    s.Note(0.16f, 0.04f, N(76), Synth::Pluck(0.45f, 0.08f, 0.08f));
    s.Note(0.16f, 0.03f, N(88), Synth::Soft(SynthWave::Triangle, 0.1f, 0.002f, 0.04f, 0.0f, 0.03f));
}

void GameOver(Synth& s) {
    // G, E flat, C falling, closing on a low C minor chord that sags a little.
    SynthTone lead = Synth::Soft(SynthWave::Triangle, 0.35f, 0.015f, 0.15f, 0.5f, 0.18f);
    s.Note(0.0f, 0.18f, N(67), lead);
    s.Note(0.22f, 0.18f, N(63), lead);
    s.Note(0.44f, 0.18f, N(60), lead);
    SynthTone chord = Synth::Soft(SynthWave::Triangle, 0.18f, 0.03f, 0.3f, 0.6f, 0.35f);
    chord.sweepTo = 0.985f;
    s.Chord(0.66f, 0.34f, {N(48), N(55), N(60), N(63)}, chord);
    s.Note(0.66f, 0.34f, N(36), Synth::Soft(SynthWave::Sine, 0.3f, 0.03f, 0.3f, 0.6f, 0.35f));
}

void Win(Synth& s) {
    const float up[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) s.Bell(i * 0.1f, 0.09f, up[i], 0.35f, 0.15f);
    s.Bell(0.3f, 0.3f, 84, 0.4f, 0.4f);
    s.Chord(0.3f, 0.35f, {N(60), N(64), N(67)}, Synth::Soft(SynthWave::Triangle, 0.14f, 0.02f, 0.25f, 0.6f, 0.4f));
}

void Finish(Synth& s) {
    // Run-up, then F, G and C major: a full close for the end of a chapter.
    const float up[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) s.Bell(i * 0.09f, 0.08f, up[i], 0.3f, 0.12f);
    SynthTone brass = Synth::Soft(SynthWave::Triangle, 0.14f, 0.02f, 0.12f, 0.7f, 0.12f);
    s.Chord(0.4f, 0.14f, {N(65), N(69), N(72)}, brass);
    s.Chord(0.58f, 0.14f, {N(67), N(71), N(74)}, brass);
    brass.envelope.release = 0.38f;
    s.Chord(0.76f, 0.3f, {N(72), N(76), N(79), N(84)}, brass);
    s.Note(0.76f, 0.3f, N(48), Synth::Soft(SynthWave::Sine, 0.3f, 0.02f, 0.2f, 0.7f, 0.38f));
    s.Bell(0.76f, 0.3f, 91, 0.2f, 0.38f);
}

void Spin(Synth& s) {
    // A wheel's ticks, slowing down and climbing a pentatonic scale, over a soft falling whoosh.
    const float scale[] = {72, 74, 76, 79, 81};
    float t = 0;
    for (int k = 0; k < 14; ++k) {
        const float note = scale[k % 5] + 12.0f * static_cast<float>(k / 5);
        s.Note(t, 0.015f, N(note), Synth::Soft(SynthWave::Triangle, 0.3f, 0.002f, 0.03f, 0.0f, 0.04f));
        t += 0.045f + 0.006f * static_cast<float>(k);
    }
    SynthTone whoosh = Synth::Soft(SynthWave::Noise, 0.12f, 0.12f, 0.3f, 0.6f, 0.2f);
    whoosh.sweepTo = 0.35f;
    s.Note(0.0f, 0.9f, 1200.0f, whoosh);
}

// Eight bars of 4/4 at 120 beats a minute (16 s): Am F C G Am F G E, the E leading back to the top.
constexpr float kBeat = 0.5f;
constexpr float kBar = 4 * kBeat;
constexpr int kBars = 8;

void Music(Synth& s) {
    struct Bar {
        float root;
        float chord[3];
        float melody[4];  // one note a beat; 0 holds the previous one
    };
    // clang-format off
    static const Bar bars[kBars] = {
        {45, {57, 60, 64}, {76, 0, 72, 74}},   // Am
        {41, {57, 60, 65}, {72, 0, 69, 0}},    // F
        {48, {55, 60, 64}, {67, 72, 76, 0}},   // C
        {43, {55, 59, 62}, {74, 0, 0, 0}},     // G
        {45, {57, 60, 64}, {76, 81, 79, 76}},  // Am
        {41, {57, 60, 65}, {77, 0, 76, 72}},   // F
        {43, {55, 59, 62}, {74, 0, 71, 0}},    // G
        {40, {56, 59, 64}, {71, 0, 68, 0}},    // E
    };
    // clang-format on
    s.LoopLength(kBars * kBar);
    SynthTone pad = Synth::Soft(SynthWave::Triangle, 0.05f, 0.35f, 0.6f, 0.75f, 0.6f);
    pad.vibratoDepth = 0.04f;
    pad.vibratoRate = 4.0f;
    const SynthTone bass = Synth::Soft(SynthWave::Sine, 0.2f, 0.012f, 0.3f, 0.6f, 0.2f);
    const SynthTone arp = Synth::Pluck(0.07f, 0.28f, 0.15f);
    SynthTone lead = Synth::Soft(SynthWave::Sine, 0.11f, 0.025f, 0.25f, 0.6f, 0.28f);
    lead.vibratoDepth = 0.08f;
    static const int arpPattern[8] = {0, 1, 2, 3, 2, 1, 0, 1};

    for (int b = 0; b < kBars; ++b) {
        const Bar& bar = bars[b];
        const float at = b * kBar;
        s.Chord(at, kBar - 0.1f, {N(bar.chord[0]), N(bar.chord[1]), N(bar.chord[2])}, pad);
        s.Note(at, 0.8f, N(bar.root), bass);
        s.Note(at + 2 * kBeat, 0.8f, N(bar.root + (b == kBars - 1 ? 7.0f : 0.0f)), bass);
        for (int e = 0; e < 8; ++e) {
            const int i = arpPattern[e];
            const float note = i < 3 ? bar.chord[i] + 12 : bar.chord[0] + 24;
            s.Note(at + e * kBeat / 2, 0.1f, N(note), arp);
        }
        s.Melody(at, kBeat, bar.melody, lead);
    }
}

constexpr platform::SoundRecipe kRecipes[] = {
    {"click", Click, 0.5f},   {"right", Right, kCuePeak},         {"wrong", Wrong, kCuePeak},
    {"hint", Hint, kCuePeak}, {"countdown", CountDown, kCuePeak}, {"gameover", GameOver, kCuePeak},
    {"win", Win, kCuePeak},   {"finish", Finish, kCuePeak},       {"bg", Music, kMusicPeak},
    {"spin", Spin, 0.6f},     {"refused", Refused, 0.5f},
};
static_assert(std::size(kRecipes) == kInvestigationSoundNames.size());

platform::SoundBank Bank() { return platform::SoundBank("InvestigationSounds", "investigation/sound", kRecipes); }

}  // namespace

std::string InvestigationSoundPath(std::string_view name) { return Bank().Path(name); }

std::shared_ptr<platform::AudioClip> MakeInvestigationSound(std::string_view name) { return Bank().Make(name); }

int RegisterInvestigationSounds() { return Bank().Register(); }

bool WriteInvestigationSounds(const std::filesystem::path& dir) { return Bank().Write(dir); }

}  // namespace investigation
