#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace platform {

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(frequency_, AUDIO_S16SYS, 1, 1024) != 0) {
        Debug::LogWarning(std::string("no sound: ") + SDL_GetError());
        return;
    }
    Mix_AllocateChannels(16);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) {
        Uint8* buffer = chunk->abuf;
        Mix_FreeChunk(chunk);
        SDL_free(buffer);
    }
    Mix_CloseAudio();
}

Mix_Chunk* SdlAudio::Chunk(const AudioClip* clip, const std::string& name) {
    auto it = chunks_.find(name);
    if (it != chunks_.end()) return it->second;
    std::vector<int16_t> pcm;
    if (clip && !clip->samples.empty()) {
        // Mono at the mixer's rate, nearest sample.
        const int channels = std::max(clip->channels, 1);
        const size_t frames = clip->samples.size() / static_cast<size_t>(channels);
        const double step = static_cast<double>(clip->frequency) / frequency_;
        for (double f = 0; f < static_cast<double>(frames); f += step) {
            float v = clip->samples[static_cast<size_t>(f) * static_cast<size_t>(channels)];
            pcm.push_back(static_cast<int16_t>(std::clamp(v, -1.0f, 1.0f) * 32000));
        }
    } else {
        // A soft blip: pitch from the name, length from the clip (at most a quarter second).
        const double pitch = 330.0 + static_cast<double>(std::hash<std::string>{}(name) % 600);
        const double seconds = std::clamp(clip ? static_cast<double>(clip->length) : 0.12, 0.05, 0.25);
        const int n = static_cast<int>(seconds * frequency_);
        for (int i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / frequency_;
            double envelope = std::exp(-6.0 * t / seconds);
            pcm.push_back(static_cast<int16_t>(std::sin(2 * M_PI * pitch * t) * envelope * 9000));
        }
    }
    const Uint32 bytes = static_cast<Uint32>(pcm.size() * sizeof(int16_t));
    auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes));
    if (!buffer) return nullptr;
    std::memcpy(buffer, pcm.data(), bytes);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(buffer, bytes);
    if (!chunk) {
        SDL_free(buffer);
        return nullptr;
    }
    chunks_[name] = chunk;
    return chunk;
}

void SdlAudio::Update() {
    AudioSystem& system = AudioSystem::Current();
    std::vector<AudioEvent> events = system.TakeEvents();
    if (!open_) return;
    for (const AudioEvent& e : events) {
        if (e.kind == AudioEvent::Kind::Stop) {
            auto it = channels_.find(e.voice);
            if (it != channels_.end()) {
                Mix_HaltChannel(it->second);
                channels_.erase(it);
            }
            continue;
        }
        if (e.muted || e.volume <= 0) continue;
        const AudioClip* clip = nullptr;
        for (const AudioVoice& v : system.voices()) {
            if (v.id == e.voice) clip = v.clip.get();
        }
        Mix_Chunk* chunk = Chunk(clip, e.clip);
        if (!chunk) continue;
        int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel < 0) continue;
        Mix_Volume(channel, static_cast<int>(std::clamp(e.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        channels_[e.voice] = channel;
    }
    // Forget channels that finished.
    for (auto it = channels_.begin(); it != channels_.end();) {
        it = Mix_Playing(it->second) ? std::next(it) : channels_.erase(it);
    }
}

}  // namespace platform
