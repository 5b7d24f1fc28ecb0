// SdlAudio: plays what the engine's mixer record asks for through SDL_mixer. Clips with samples play
// as they are; clips without (the placeholder sounds) play a short tone pitched by their name.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

struct Mix_Chunk;

namespace platform {

struct AudioClip;

class SdlAudio {
public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool ok() const { return open_; }
    // Takes the running engine's audio events and plays or stops them.
    void Update();

private:
    Mix_Chunk* Chunk(const AudioClip* clip, const std::string& name);

    bool open_ = false;
    int frequency_ = 22050;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::map<uint64_t, int> channels_;  // voice id -> mixer channel
};

}  // namespace platform
