#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/sdl/AudioFiles.h"

namespace platform {

namespace {

int16_t ToPcm(float v) {
    // NaN passes through clamp unchanged and has no defined rounding, so it becomes silence.
    if (!std::isfinite(v)) return 0;
    return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

// Null means that no voice has this id any more, which Update treats as the voice having ended.
const AudioVoice* FindVoice(const AudioSystem& system, uint64_t id) {
    for (const AudioVoice& v : system.voices()) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * ChannelMixer::kMaxVolume));
}

}  // namespace

class SdlAudio::Lock {
public:
    explicit Lock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~Lock() { SDL_UnlockAudioDevice(device_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

SdlAudio::SdlAudio(int frequency, int channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("no sound: ") + SDL_GetError());
        return;
    }
    // The device may rather have another rate or more channels: the clips are converted to its
    // rate, and the mix goes to every channel it has. SDL converts the 16-bit samples to whatever
    // the device itself takes.
    SDL_AudioSpec wanted{};
    wanted.freq = std::clamp(frequency, 8000, 192000);
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(std::clamp(channels, 1, 8));
    wanted.samples = 1024;
    wanted.callback = &SdlAudio::Callback;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        Debug::LogWarning(std::string("no sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    if (got.format != AUDIO_S16SYS || got.channels < 1 || got.freq <= 0) {
        Debug::LogWarning("no sound: the device's sample format is not usable");
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    frequency_ = got.freq;
    outputChannels_ = got.channels;
    {
        Lock lock(device_);
        mixer_ = ChannelMixer(kChannels, outputChannels_);
    }
    open_ = true;
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Waits for the callback to return, so the samples below are no longer read.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Callback(void* self, uint8_t* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    audio.mixer_.Mix(std::span<int16_t>(reinterpret_cast<int16_t*>(stream),
                                        static_cast<size_t>(std::max(bytes, 0)) / sizeof(int16_t)));
}

std::unique_ptr<const SdlAudio::Pcm> SdlAudio::FromSamples(const AudioClip& clip) const {
    // Averaged to mono, resampled linearly to the device's rate.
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
    auto pcm = std::make_unique<Pcm>();
    pcm->reserve(static_cast<size_t>(static_cast<double>(frames) / step + 1));
    for (double f = 0; f < static_cast<double>(frames); f += step) {
        const size_t i = static_cast<size_t>(f);
        const float frac = static_cast<float>(f - static_cast<double>(i));
        pcm->push_back(ToPcm(i + 1 < frames ? mono(i) * (1 - frac) + mono(i + 1) * frac : mono(i)));
    }
    if (pcm->empty()) return nullptr;
    return pcm;
}

std::unique_ptr<const SdlAudio::Pcm> SdlAudio::Tone(const AudioClip& clip) const {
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

const SdlAudio::Pcm* SdlAudio::Chunk(const AudioClipPtr& clip) {
    // By the clip itself, not its name: two clips may share a name ("click" of either game).
    for (const Cached& c : chunks_) {
        if (c.pcm && c.clip.lock() == clip) return c.pcm.get();
    }
    Cached made;
    made.clip = clip;
    // A synthesised clip renders its samples here, when it is first played.
    if (clip->HasSamples()) {
        made.pcm = FromSamples(*clip);
    } else if (!clip->file.empty()) {
        if (auto decoded = LoadAudioFile(clip->file)) {
            made.pcm = FromSamples(*decoded);
        } else {
            Debug::LogWarning("sound " + clip->name + ": cannot play " + clip->file);
        }
    } else {
        made.pcm = Tone(*clip);
    }
    if (!made.pcm) return nullptr;
    chunks_.push_back(std::move(made));
    return chunks_.back().pcm.get();
}

std::vector<std::unique_ptr<const SdlAudio::Pcm>> SdlAudio::TakeStaleChunks() {
    std::vector<std::unique_ptr<const Pcm>> stale;
    for (Cached& c : chunks_) {
        if (c.pcm && c.clip.expired() && !mixer_.Plays(c.pcm->data())) stale.push_back(std::move(c.pcm));
    }
    std::erase_if(chunks_, [](const Cached& c) { return !c.pcm; });
    return stale;
}

void SdlAudio::Update() {
    AudioSystem& system = AudioSystem::Current();
    std::vector<AudioEvent> events = system.TakeEvents();
    if (!open_) return;
    // The samples are made before the lock is taken: a synthesised clip renders on its first play,
    // and the device must not wait for that.
    std::vector<const Pcm*> sounds(events.size(), nullptr);
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].kind == AudioEvent::Kind::Stop) continue;
        // Muted voices start too, silently, so that unmuting lets them be heard where they are.
        const AudioVoice* voice = FindVoice(system, events[i].voice);
        if (voice && voice->clip) sounds[i] = Chunk(voice->clip);
    }
    std::vector<std::unique_ptr<const Pcm>> stale;  // freed after the lock is released
    Lock lock(device_);
    // Channels that fell silent first, so one handed out again is not taken for its old voice.
    std::erase_if(channels_, [this](const auto& entry) {
        const ChannelMixer::Channel c = mixer_.channel(entry.second.channel);
        return !c.playing() || c.samples != entry.second.pcm->data();
    });
    for (size_t i = 0; i < events.size(); ++i) {
        const AudioEvent& e = events[i];
        if (e.kind == AudioEvent::Kind::Stop) {
            auto it = channels_.find(e.voice);
            if (it != channels_.end()) {
                mixer_.Halt(it->second.channel);
                channels_.erase(it);
            }
            continue;
        }
        const AudioVoice* voice = FindVoice(system, e.voice);
        if (!voice || !sounds[i]) continue;
        const bool loops = voice->Looping();
        // Under an ad a new sound starts paused, and waits for it with the rest.
        const int channel = mixer_.Play(*sounds[i], loops, MixerVolume(voice->EffectiveVolume()), suspended_);
        if (channel < 0) {
            Debug::Log("sound " + e.clip + ": every mixer channel is busy");
            continue;
        }
        channels_[e.voice] = Playing{channel, loops, sounds[i]};
    }
    for (auto it = channels_.begin(); it != channels_.end();) {
        const Playing& p = it->second;
        const AudioVoice* voice = FindVoice(system, it->first);
        if (!voice) {
            // A one-shot's record may end a moment before its sound does: let it finish. A loop
            // without a voice would play for ever.
            if (p.loops) mixer_.Halt(p.channel);
            it = p.loops ? channels_.erase(it) : std::next(it);
        } else {
            mixer_.SetVolume(p.channel, MixerVolume(voice->EffectiveVolume()));
            ++it;
        }
    }
    stale = TakeStaleChunks();
}

std::optional<SdlAudio::VoiceChannel> SdlAudio::Channel(uint64_t voice) const {
    auto it = channels_.find(voice);
    if (it == channels_.end()) return std::nullopt;
    ChannelMixer::Channel c;
    {
        Lock lock(device_);
        c = mixer_.channel(it->second.channel);
    }
    VoiceChannel v;
    v.channel = it->second.channel;
    v.loops = it->second.loops;
    v.volume = c.volume;
    v.playing = c.playing() && c.samples == it->second.pcm->data();
    v.paused = v.playing && c.paused;
    v.frames = it->second.pcm->size();
    return v;
}

void SdlAudio::SetSuspended(bool suspended) {
    if (suspended == suspended_) return;
    suspended_ = suspended;
    if (!open_) return;
    Lock lock(device_);
    mixer_.SetAllPaused(suspended);
}

}  // namespace platform
