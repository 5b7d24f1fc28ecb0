// SdlAudio: plays what the engine's mixer record asks for through SDL_mixer, one mixer channel per
// voice. Clips with samples play as they are, clips with only a file play the file, and clips with
// neither (the placeholder sounds) play a short tone pitched by their name. Every update follows the
// voices' volume and mute live, so a muted source keeps running silently and unmuting resumes it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AudioClip.h"

struct Mix_Chunk;

namespace platform {

class SdlAudio {
public:
    static constexpr int kChannels = 16;

    // What a voice is doing on the mixer.
    struct VoiceChannel {
        int channel = -1;
        bool loops = false;
        int volume = 0;  // 0 to 128
        bool playing = false;
        bool paused = false;
    };

    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool ok() const { return open_; }
    // Takes the running engine's audio events, plays or stops them, and applies every voice's
    // current volume.
    void Update();
    // The mixer channel of a voice the engine started, while it has one.
    std::optional<VoiceChannel> Channel(uint64_t voice) const;
    // While a full-screen ad runs the ad has the sound, as on a phone: every channel of the game,
    // and any started meanwhile, pauses where it is and goes on when the ad closes.
    void SetSuspended(bool suspended);
    bool suspended() const { return suspended_; }

private:
    struct Cached {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
        bool ownsBuffer = false;  // samples we converted, as opposed to a chunk the mixer decoded
    };
    struct Playing {
        int channel = -1;
        bool loops = false;
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* Chunk(const AudioClipPtr& clip);
    Mix_Chunk* FromSamples(const AudioClip& clip);
    Mix_Chunk* Tone(const AudioClip& clip);
    void Free(Cached& cached);
    // Frees the chunks of clips nobody holds any more that no channel is playing.
    void DropStaleChunks();

    bool open_ = false;
    bool suspended_ = false;
    int frequency_ = 44100;
    int outputChannels_ = 1;
    std::vector<Cached> chunks_;
    std::map<uint64_t, Playing> channels_;  // voice id -> mixer channel
};

}  // namespace platform
