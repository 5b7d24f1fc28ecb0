// AudioFiles: every .wav and .ogg under a resources folder becomes an audio clip loader at its
// relative path without the extension ("investigation/sound/click.wav" -> "investigation/sound/click"),
// decoded to samples when first loaded, so the clip knows its length even with no sound device.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/assets/AudioClip.h"

namespace platform {

// Longer files are cut here when decoding (with a log line), so one stray recording cannot fill memory.
inline constexpr float kMaxAudioFileSeconds = 600.0f;

// Registers the sound files found below root; returns how many. Call it after generated clips are
// registered, so a file at the same path takes the generated clip's place. A file whose header
// cannot be read is skipped with a log line and leaves what was registered at its path; when a .wav
// and an .ogg share a path, the .wav is used. A missing folder registers nothing.
int RegisterAudioFiles(const std::filesystem::path& root);

// Decodes a .wav (any layout Wav reads) or an .ogg (Vorbis) into a clip named after the file's stem;
// null with a log line when it cannot.
std::shared_ptr<AudioClip> LoadAudioFile(const std::filesystem::path& file);

}  // namespace platform
