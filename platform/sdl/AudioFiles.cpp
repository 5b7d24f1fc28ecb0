/*
 * Finds sound files under a folder and turns them into clips in two separate passes. Registration
 * walks the tree, tests each candidate's header and stores one loader per resource path; no
 * samples are decoded at that point. When such a loader runs, it goes by the extension to the Wav
 * reader or the Vorbis decoder, and either way the clip is cut at kMaxAudioFileSeconds. Failures
 * travel as an error string filled in by the helpers and are logged by the two public functions,
 * so a bad file costs a log line and not an exception.
 */
#include "platform/sdl/AudioFiles.h"

// The header's static callback tables are unused here and would trip -Werror.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/audio/Wav.h"
#include "platform/core/Debug.h"

namespace platform {
namespace {

std::string Extension(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // Lower case makes "CLICK.WAV" count as ".wav". The lambda takes unsigned char because tolower
    // is undefined for negative char values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// Opens the Vorbis stream; the caller clears `vf` when this returns true.
bool OpenVorbis(const std::filesystem::path& file, OggVorbis_File& vf, std::string& error) {
    // A failed ov_fopen leaves no open stream, so this path returns without ov_clear.
    const int result = ov_fopen(file.string().c_str(), &vf);
    if (result != 0) {
        error = result == OV_ENOTVORBIS ? "not an Ogg Vorbis file"
                                        : "the Ogg stream cannot be read (" + std::to_string(result) + ")";
        return false;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->channels > Wav::kMaxChannels || info->rate < 1) {
        // The stream is open by now, and the caller clears only after true, so a rejected format
        // has to be released here.
        ov_clear(&vf);
        error = "the Ogg stream has an unusable format";
        return false;
    }
    return true;
}

// Opening parses the Vorbis headers and sets up the decoder, which is enough to tell a usable file
// without decoding its sound.
bool CheckOgg(const std::filesystem::path& file, std::string& error) {
    OggVorbis_File vf;
    if (!OpenVorbis(file, vf, error)) return false;
    ov_clear(&vf);
    return true;
}

// Decodes block by block into interleaved floats. An error partway keeps what was already decoded;
// null comes back only when there is not a single sample.
std::shared_ptr<AudioClip> ReadOgg(const std::filesystem::path& file, std::string& error) {
    OggVorbis_File vf;
    if (!OpenVorbis(file, vf, error)) return nullptr;
    const vorbis_info* info = ov_info(&vf, -1);
    const int channels = info->channels;
    const int rate = static_cast<int>(info->rate);
    // The cap counts frames, one sample per channel each: at 44100 Hz it is 600 * 44100 =
    // 26,460,000.
    const size_t maxFrames = static_cast<size_t>(kMaxAudioFileSeconds * static_cast<float>(rate));
    std::vector<float> samples;
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    // The total is negative when the stream cannot tell its length; the vector then simply grows.
    // The minimum keeps a huge stated length from reserving more than the cap allows.
    if (total > 0)
        samples.reserve(static_cast<size_t>(std::min<ogg_int64_t>(total, static_cast<ogg_int64_t>(maxFrames))) *
                        channels);
    int section = 0;
    size_t frames = 0;
    for (;;) {
        float** pcm = nullptr;
        const long got = ov_read_float(&vf, &pcm, 4096, &section);
        // Zero is the end of the stream; negative values are error codes.
        if (got == 0) break;
        if (got < 0) {
            // A damaged page: the stream resumes after it.
            if (got == OV_HOLE) continue;
            error = "the Ogg stream breaks off (" + std::to_string(got) + ")";
            break;
        }
        // A chained stream may change its channel count; only the first layout is kept.
        const vorbis_info* now = ov_info(&vf, section);
        // The samples of a section with another layout are dropped and not counted in frames,
        // since mixing layouts would break the interleaving.
        if (!now || now->channels != channels) continue;
        // The subtraction cannot wrap: the loop ends as soon as frames reaches maxFrames.
        const size_t take = std::min(static_cast<size_t>(got), maxFrames - frames);
        for (size_t i = 0; i < take; ++i) {
            // Vorbis hands out one array per channel, while the clip wants L R L R. Decoded peaks
            // can overshoot 1, hence the clamp.
            for (int c = 0; c < channels; ++c) samples.push_back(std::clamp(pcm[c][i], -1.0f, 1.0f));
        }
        frames += take;
        if (frames >= maxFrames) {
            Debug::LogWarning("audio " + file.string() + ": longer than " +
                              std::to_string(static_cast<int>(kMaxAudioFileSeconds)) + " s; cut there");
            break;
        }
    }
    ov_clear(&vf);
    if (samples.empty()) {
        if (error.empty()) error = "the Ogg stream holds no sound";
        return nullptr;
    }
    // With samples in hand the error becomes a warning and is cleared, so the caller sees a
    // success.
    if (!error.empty()) Debug::LogWarning("audio " + file.string() + ": " + error + "; keeping what came before");
    error.clear();
    return std::make_shared<AudioClip>(
        AudioClip::FromSamples(file.stem().string(), std::move(samples), rate, channels));
}

}  // namespace

std::shared_ptr<AudioClip> LoadAudioFile(const std::filesystem::path& file) {
    std::string error;
    std::shared_ptr<AudioClip> clip;
    const std::string ext = Extension(file);
    if (ext == ".wav") {
        clip = Wav::Read(file, error);
        // Samples() counts every channel, so the limit does too: 600 s of 48000 Hz stereo is
        // 57,600,000 values. Being a multiple of the channel count, it cuts between whole frames.
        const size_t limit = clip ? static_cast<size_t>(kMaxAudioFileSeconds * static_cast<float>(clip->frequency)) *
                                        static_cast<size_t>(clip->channels)
                                  : 0;
        if (clip && clip->Samples().size() > limit) {
            Debug::LogWarning("audio " + file.string() + ": longer than " +
                              std::to_string(static_cast<int>(kMaxAudioFileSeconds)) + " s; cut there");
            std::vector<float> kept(clip->Samples().begin(), clip->Samples().begin() + static_cast<std::ptrdiff_t>(limit));
            *clip = AudioClip::FromSamples(clip->name, std::move(kept), clip->frequency, clip->channels);
        }
    } else if (ext == ".ogg") {
        clip = ReadOgg(file, error);
    } else {
        error = "not a .wav or .ogg file";
    }
    if (!clip) Debug::LogWarning("audio " + file.string() + ": cannot read: " + error);
    return clip;
}

int RegisterAudioFiles(const std::filesystem::path& root) {
    std::error_code ec;
    // Passing ec makes a missing or unreadable root return false instead of throwing.
    if (!std::filesystem::is_directory(root, ec)) return 0;
    // Path -> file; a .wav sorts before an .ogg of the same path and is kept.
    std::map<std::string, std::filesystem::path> found;
    std::vector<std::filesystem::path> files;
    // An error while walking ends the loop, and the files gathered up to then are still
    // registered.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string ext = Extension(it->path());
        if (it->is_regular_file() && (ext == ".wav" || ext == ".ogg")) files.push_back(it->path());
    }
    // Every .wav comes before every .ogg, even "b.wav" before "a.ogg"; within one kind the path
    // decides, which keeps the result independent of directory order.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        const bool aWav = Extension(a) == ".wav", bWav = Extension(b) == ".wav";
        return aWav != bWav ? aWav : a < b;
    });
    for (const std::filesystem::path& file : files) {
        // generic_string gives forward slashes on every platform, so resource paths stay the same.
        const std::string path = std::filesystem::relative(file, root).replace_extension().generic_string();
        std::string error;
        const bool usable = Extension(file) == ".wav" ? Wav::Check(file, error) : CheckOgg(file, error);
        // An unusable file never enters the map, so a readable .ogg still gets the path when the
        // .wav beside it is broken.
        if (!usable) {
            Debug::LogWarning("audio " + path + ": cannot read " + file.string() + ": " + error + "; skipped");
            continue;
        }
        // emplace leaves an existing entry alone, so the first file in sort order wins.
        if (!found.emplace(path, file).second) {
            Debug::LogWarning("audio " + path + ": " + file.filename().string() + " is ignored; " +
                              found[path].filename().string() + " is used");
        }
    }
    for (const auto& [path, file] : found) {
        // The loader outlives this map, so it holds its own copy of the file path.
        Resources::RegisterLoader<AudioClip>(path, [file = file] { return LoadAudioFile(file); });
    }
    return static_cast<int>(found.size());
}

}  // namespace platform
