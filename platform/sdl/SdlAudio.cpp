#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace platform {

namespace {

// SDL_mixer keeps a paused channel's pause time where a flag would be, so a pause made in the very
// first millisecond after SDL started reads as not paused, and the channel mixes on. A pause
// therefore waits that millisecond out (once in a process, and at most a millisecond).
void PauseChannel(int channel) {
    while (SDL_GetTicks64() == 0) SDL_Delay(1);
    Mix_Pause(channel);
}

int16_t ToPcm(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

const AudioVoice* FindVoice(const AudioSystem& system, uint64_t id) {
    for (const AudioVoice& v : system.voices()) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(frequency_, AUDIO_S16SYS, 1, 1024) != 0) {
        Debug::LogWarning(std::string("no sound: ") + SDL_GetError());
        return;
    }
    // The device may have asked for another rate or for stereo; chunks are made to match it.
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS) {
        Debug::LogWarning("no sound: the device's sample format is not usable");
        Mix_CloseAudio();
        return;
    }
    frequency_ = frequency;
    outputChannels_ = std::max(channels, 1);
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (Cached& c : chunks_) Free(c);
    Mix_CloseAudio();
}

void SdlAudio::Free(Cached& cached) {
    if (!cached.chunk) return;
    Uint8* buffer = cached.chunk->abuf;
    Mix_FreeChunk(cached.chunk);
    if (cached.ownsBuffer) SDL_free(buffer);
    cached.chunk = nullptr;
}

Mix_Chunk* SdlAudio::FromSamples(const AudioClip& clip) {
    // Averaged to mono, resampled linearly to the device's rate, copied to each output channel.
    const int channels = std::max(clip.channels, 1);
    const std::vector<float>& samples = clip.Samples();
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    const double step = static_cast<double>(std::max(clip.frequency, 1)) / frequency_;
    auto mono = [&](size_t frame) {
        float sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(c)];
        return sum / static_cast<float>(channels);
    };
    std::vector<int16_t> pcm;
    pcm.reserve(static_cast<size_t>(static_cast<double>(frames) / step + 1) * static_cast<size_t>(outputChannels_));
    for (double f = 0; f < static_cast<double>(frames); f += step) {
        const size_t i = static_cast<size_t>(f);
        const float frac = static_cast<float>(f - static_cast<double>(i));
        const float v = i + 1 < frames ? mono(i) * (1 - frac) + mono(i + 1) * frac : mono(i);
        for (int c = 0; c < outputChannels_; ++c) pcm.push_back(ToPcm(v));
    }
    if (pcm.empty()) return nullptr;
    const Uint32 bytes = static_cast<Uint32>(pcm.size() * sizeof(int16_t));
    auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes));
    if (!buffer) return nullptr;
    std::memcpy(buffer, pcm.data(), bytes);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(buffer, bytes);
    if (!chunk) SDL_free(buffer);
    return chunk;
}

Mix_Chunk* SdlAudio::Tone(const AudioClip& clip) {
    // A soft blip: pitch from the name, length from the clip (at most a quarter second).
    const double pitch = 330.0 + static_cast<double>(std::hash<std::string>{}(clip.name) % 600);
    const double seconds = std::clamp(static_cast<double>(clip.length), 0.05, 0.25);
    const int n = static_cast<int>(seconds * frequency_);
    std::vector<float> samples;
    samples.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / frequency_;
        samples.push_back(static_cast<float>(std::sin(2 * M_PI * pitch * t) * std::exp(-6.0 * t / seconds) * 0.28));
    }
    return FromSamples(AudioClip::FromSamples(clip.name, std::move(samples), frequency_, 1));
}

Mix_Chunk* SdlAudio::Chunk(const AudioClipPtr& clip) {
    // By the clip itself, not its name: two clips may share a name ("click" of either game).
    for (const Cached& c : chunks_) {
        if (c.chunk && c.clip.lock() == clip) return c.chunk;
    }
    Cached made;
    made.clip = clip;
    // A synthesised clip renders its samples here, when it is first played.
    if (clip->HasSamples()) {
        made.chunk = FromSamples(*clip);
        made.ownsBuffer = true;
    } else if (!clip->file.empty()) {
        made.chunk = Mix_LoadWAV(clip->file.c_str());
        if (!made.chunk)
            Debug::LogWarning("sound " + clip->name + ": cannot play " + clip->file + ": " + Mix_GetError());
    } else {
        made.chunk = Tone(*clip);
        made.ownsBuffer = true;
    }
    if (!made.chunk) return nullptr;
    chunks_.push_back(made);
    return made.chunk;
}

void SdlAudio::DropStaleChunks() {
    for (Cached& c : chunks_) {
        if (!c.chunk || !c.clip.expired()) continue;
        bool inUse = false;
        for (int ch = 0; ch < kChannels && !inUse; ++ch) inUse = Mix_Playing(ch) && Mix_GetChunk(ch) == c.chunk;
        if (!inUse) Free(c);
    }
    std::erase_if(chunks_, [](const Cached& c) { return !c.chunk; });
}

void SdlAudio::Update() {
    AudioSystem& system = AudioSystem::Current();
    std::vector<AudioEvent> events = system.TakeEvents();
    if (!open_) return;
    // Channels that fell silent first, so one the mixer hands out again is not taken for its old voice.
    std::erase_if(channels_, [](const auto& entry) {
        return !Mix_Playing(entry.second.channel) || Mix_GetChunk(entry.second.channel) != entry.second.chunk;
    });
    for (const AudioEvent& e : events) {
        if (e.kind == AudioEvent::Kind::Stop) {
            auto it = channels_.find(e.voice);
            if (it != channels_.end()) {
                Mix_HaltChannel(it->second.channel);
                channels_.erase(it);
            }
            continue;
        }
        // Muted voices start too, silently, so that unmuting lets them be heard where they are.
        const AudioVoice* voice = FindVoice(system, e.voice);
        if (!voice || !voice->clip) continue;
        Mix_Chunk* chunk = Chunk(voice->clip);
        if (!chunk) continue;
        const bool loops = voice->Looping();
        const int channel = Mix_PlayChannel(-1, chunk, loops ? -1 : 0);
        if (channel < 0) {
            Debug::Log("sound " + e.clip + ": every mixer channel is busy");
            continue;
        }
        Mix_Volume(channel, MixerVolume(voice->EffectiveVolume()));
        if (suspended_) PauseChannel(channel);
        channels_[e.voice] = Playing{channel, loops, chunk};
    }
    for (auto it = channels_.begin(); it != channels_.end();) {
        const Playing& p = it->second;
        const AudioVoice* voice = FindVoice(system, it->first);
        if (!voice) {
            // A one-shot's record may end a moment before its sound does: let it finish. A loop
            // without a voice would play for ever.
            if (p.loops) Mix_HaltChannel(p.channel);
            it = p.loops ? channels_.erase(it) : std::next(it);
        } else {
            Mix_Volume(p.channel, MixerVolume(voice->EffectiveVolume()));
            ++it;
        }
    }
    DropStaleChunks();
}

std::optional<SdlAudio::VoiceChannel> SdlAudio::Channel(uint64_t voice) const {
    auto it = channels_.find(voice);
    if (it == channels_.end()) return std::nullopt;
    VoiceChannel v;
    v.channel = it->second.channel;
    v.loops = it->second.loops;
    v.volume = Mix_Volume(v.channel, -1);
    v.playing = Mix_Playing(v.channel) != 0;
    v.paused = Mix_Paused(v.channel) != 0;
    return v;
}

void SdlAudio::SetSuspended(bool suspended) {
    if (suspended == suspended_) return;
    suspended_ = suspended;
    if (!open_) return;
    if (suspended) {
        PauseChannel(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace platform
