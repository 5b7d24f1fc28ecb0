#include "knife/KnifeSoundRecipes.h"

#include <iterator>

#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"

namespace knife {
namespace {

using platform::Synth;
using platform::SynthTone;
using platform::SynthWave;

float N(float noteNumber) { return Synth::NoteFrequency(noteNumber); }

// A tone whose pitch falls (or rises) by `ratio` over `seconds`.
SynthTone Swept(SynthTone tone, float ratio, float seconds) {
    tone.sweepTo = ratio;
    tone.sweepTime = seconds;
    return tone;
}

// Chops and splashes come many a second and together, so they sit lowest; the music stays under
// every cue.
constexpr float kCuePeak = 0.7f;
constexpr float kBusyPeak = 0.55f;
constexpr float kMusicPeak = 0.45f;

void Chop(Synth& s) {
    // A blade through flesh onto wood: a short bright scrape over a falling knock.
    s.Note(0, 0.02f, 3200, Swept(Synth::Soft(SynthWave::Noise, 0.5f, 0.001f, 0.04f, 0.0f, 0.03f), 0.4f, 0.05f));
    s.Note(0, 0.03f, 220, Swept(Synth::Soft(SynthWave::Sine, 0.6f, 0.001f, 0.06f, 0.0f, 0.04f), 0.45f, 0.07f));
}

void Juice(Synth& s) {
    // A wet burst and three small bubbles rising out of it.
    s.Note(0, 0.1f, 1400, Swept(Synth::Soft(SynthWave::Noise, 0.35f, 0.01f, 0.12f, 0.2f, 0.08f), 0.35f, 0.18f));
    const float bubbles[][2] = {{0.0f, 500}, {0.05f, 650}, {0.1f, 420}};
    for (const auto& b : bubbles) s.Note(b[0], 0.03f, b[1], Swept(Synth::Pluck(0.25f, 0.05f, 0.03f), 1.8f, 0.05f));
}

void Coin(Synth& s) {
    // Two bright steps up a fourth, square over sine.
    const SynthTone edge = Synth::Soft(SynthWave::Square, 0.18f, 0.002f, 0.1f, 0.3f, 0.08f);
    s.Note(0.0f, 0.05f, N(83), edge);
    s.Note(0.05f, 0.12f, N(88), edge);
    s.Bell(0.05f, 0.12f, 88, 0.3f, 0.1f);
}

void Crash(Synth& s) {
    // Metal on metal: a hiss, four clashing partials sagging, a heavy thud, then the rattle.
    s.Note(0, 0.2f, 5000, Swept(Synth::Soft(SynthWave::Noise, 0.5f, 0.002f, 0.3f, 0.1f, 0.25f), 0.3f, 0.5f));
    const SynthTone clang = Swept(Synth::Soft(SynthWave::Square, 0.12f, 0.002f, 0.25f, 0.0f, 0.2f), 0.92f, 0.4f);
    s.Chord(0, 0.15f, {311, 467, 593, 829}, clang);
    s.Note(0, 0.1f, 110, Swept(Synth::Soft(SynthWave::Sine, 0.6f, 0.002f, 0.2f, 0.0f, 0.1f), 0.4f, 0.2f));
    const SynthTone tick = Synth::Soft(SynthWave::Noise, 0.25f, 0.001f, 0.03f, 0.0f, 0.03f);
    for (float at : {0.14f, 0.23f, 0.34f}) s.Note(at, 0.01f, 7000, tick);
}

void Bowl(Synth& s) {
    // A ceramic clonk: a knock and three partials at the odd ratios of a struck bowl.
    s.Note(0, 0.005f, 2500, Synth::Soft(SynthWave::Noise, 0.2f, 0.001f, 0.02f, 0.0f, 0.02f));
    s.Note(0, 0.02f, 150, Swept(Synth::Soft(SynthWave::Sine, 0.3f, 0.001f, 0.05f, 0.0f, 0.03f), 0.6f, 0.05f));
    s.Note(0, 0.05f, 587, Synth::Pluck(0.4f, 0.35f, 0.15f));
    s.Note(0, 0.05f, 587 * 2.76f, Synth::Pluck(0.2f, 0.2f, 0.1f));
    s.Note(0, 0.05f, 587 * 5.4f, Synth::Pluck(0.08f, 0.1f, 0.06f));
}

void Fever(Synth& s) {
    // Rising air under a climbing arpeggio: the knife speeds up.
    s.Note(0, 0.25f, 600, Swept(Synth::Soft(SynthWave::Noise, 0.15f, 0.15f, 0.1f, 0.5f, 0.1f), 4.0f, 0.3f));
    s.Note(0, 0.25f, 400, Swept(Synth::Soft(SynthWave::Triangle, 0.1f, 0.05f, 0.1f, 0.6f, 0.1f), 2.0f, 0.3f));
    const float up[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i)
        s.Bell(0.06f * static_cast<float>(i), i == 3 ? 0.15f : 0.05f, up[i], 0.3f, i == 3 ? 0.25f : 0.12f);
}

void Won(Synth& s) {
    // Ta-ta-ta-taa on a bright lead over a major chord, and a sparkle at the top.
    for (int i = 0; i < 3; ++i) s.Bell(0.12f * static_cast<float>(i), 0.1f, 79, 0.35f, 0.08f);
    s.Bell(0.36f, 0.5f, 84, 0.4f, 0.35f);
    const SynthTone lead = Synth::Soft(SynthWave::Square, 0.06f, 0.005f, 0.08f, 0.6f, 0.08f);
    for (int i = 0; i < 3; ++i) s.Note(0.12f * static_cast<float>(i), 0.1f, N(67), lead);
    s.Note(0.36f, 0.5f, N(72), lead);
    s.Chord(0.36f, 0.45f, {N(60), N(64), N(67)}, Synth::Soft(SynthWave::Triangle, 0.12f, 0.02f, 0.25f, 0.6f, 0.4f));
    s.Note(0.36f, 0.45f, N(48), Synth::Soft(SynthWave::Sine, 0.3f, 0.02f, 0.2f, 0.7f, 0.4f));
    const float sparkle[] = {96, 100, 103};
    for (int i = 0; i < 3; ++i) s.Bell(0.5f + 0.06f * static_cast<float>(i), 0.04f, sparkle[i], 0.15f, 0.2f);
}

void Failed(Synth& s) {
    // Wah, wah, wah, waaah: four sagging steps down, the last one wobbling.
    const float notes[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        SynthTone lead = Swept(Synth::Soft(SynthWave::Triangle, 0.3f, 0.02f, 0.1f, 0.7f, 0.15f), 0.94f, 0);
        if (last) {
            lead.vibratoDepth = 0.3f;
            lead.vibratoRate = 6.0f;
        }
        const float at = 0.27f * static_cast<float>(i);
        const float held = last ? 0.4f : 0.22f;
        s.Note(at, held, N(notes[i]), lead);
        s.Note(at, held, N(notes[i] - 12), Synth::Soft(SynthWave::Sine, 0.2f, 0.02f, 0.1f, 0.7f, 0.15f));
    }
}

void Click(Synth& s) {
    s.Note(0, 0.012f, N(88), Synth::Pluck(0.5f, 0.03f, 0.02f));
    s.Note(0, 0.005f, 6000, Synth::Soft(SynthWave::Noise, 0.15f, 0.001f, 0.01f, 0.0f, 0.01f));
}

void Refused(Synth& s) {
    // A short low double buzz: not that one, not now.
    const SynthTone buzz = Synth::Soft(SynthWave::Square, 0.14f, 0.003f, 0.04f, 0.6f, 0.03f);
    s.Note(0.0f, 0.06f, N(50), buzz);
    s.Note(0.09f, 0.08f, N(49), buzz);
    s.Note(0.0f, 0.17f, N(38), Synth::Soft(SynthWave::Sine, 0.3f, 0.003f, 0.05f, 0.6f, 0.04f));
}

// Eight bars of 4/4 at 128 beats a minute (15 s): C G Am F C G F G, the G leading back to the top.
constexpr float kBeat = 60.0f / 128.0f;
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
        {48, {60, 64, 67}, {76, 79, 81, 79}},  // C
        {43, {59, 62, 67}, {74, 0, 71, 74}},   // G
        {45, {60, 64, 69}, {72, 76, 0, 74}},   // Am
        {41, {60, 65, 69}, {72, 0, 69, 0}},    // F
        {48, {60, 64, 67}, {76, 79, 84, 83}},  // C
        {43, {59, 62, 67}, {81, 79, 0, 74}},   // G
        {41, {60, 65, 69}, {77, 76, 74, 72}},  // F
        {43, {59, 62, 67}, {74, 0, 0, 0}},     // G
    };
    // clang-format on
    s.LoopLength(kBars * kBar);
    const SynthTone pad = Synth::Soft(SynthWave::Triangle, 0.04f, 0.2f, 0.5f, 0.7f, 0.4f);
    const SynthTone bass = Synth::Soft(SynthWave::Sine, 0.22f, 0.01f, 0.2f, 0.5f, 0.1f);
    const SynthTone arp = Synth::Pluck(0.06f, 0.2f, 0.1f);
    SynthTone lead = Synth::Soft(SynthWave::Triangle, 0.12f, 0.015f, 0.2f, 0.6f, 0.15f);
    lead.vibratoDepth = 0.06f;
    const SynthTone kick = Swept(Synth::Soft(SynthWave::Sine, 0.25f, 0.002f, 0.12f, 0.0f, 0.05f), 0.4f, 0.1f);
    const SynthTone hat = Synth::Soft(SynthWave::Noise, 0.04f, 0.001f, 0.03f, 0.0f, 0.02f);
    static const int arpPattern[8] = {0, 1, 2, 1, 0, 1, 2, 1};

    for (int b = 0; b < kBars; ++b) {
        const Bar& bar = bars[b];
        const float at = static_cast<float>(b) * kBar;
        s.Chord(at, kBar - 0.1f, {N(bar.chord[0]), N(bar.chord[1]), N(bar.chord[2])}, pad);
        for (int q = 0; q < 4; ++q) {
            const float beat = at + static_cast<float>(q) * kBeat;
            s.Note(beat, 0.3f, N(bar.root + (q % 2 == 1 ? 7.0f : 0.0f)), bass);
            if (q % 2 == 0) s.Note(beat, 0.02f, 120, kick);
            s.Note(beat + kBeat / 2, 0.01f, 8000, hat);
        }
        for (int e = 0; e < 8; ++e)
            s.Note(at + static_cast<float>(e) * kBeat / 2, 0.08f, N(bar.chord[arpPattern[e]] + 12), arp);
        s.Melody(at, kBeat, bar.melody, lead);
    }
}

constexpr platform::SoundRecipe kRecipes[] = {
    {"chop", Chop, kBusyPeak}, {"juice", Juice, kBusyPeak},  {"coin", Coin, 0.6f},   {"crash", Crash, kCuePeak},
    {"bowl", Bowl, 0.6f},      {"fever", Fever, 0.6f},       {"won", Won, kCuePeak}, {"failed", Failed, kCuePeak},
    {"click", Click, 0.5f},    {"refused", Refused, 0.5f},   {"music", Music, kMusicPeak},
};
static_assert(std::size(kRecipes) == kKnifeSoundNames.size());

platform::SoundBank Bank() { return platform::SoundBank("KnifeSounds", "knife/sound", kRecipes); }

}  // namespace

std::string KnifeSoundPath(std::string_view name) { return Bank().Path(name); }

std::shared_ptr<platform::AudioClip> MakeKnifeSound(std::string_view name) { return Bank().Make(name); }

int RegisterKnifeSounds() { return Bank().Register(); }

bool WriteKnifeSounds(const std::filesystem::path& dir) { return Bank().Write(dir); }

}  // namespace knife
