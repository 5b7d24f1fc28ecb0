/*
 * Moves pictures between PNG files and Sprite pixels, which are tightly packed RGBA rows from the
 * top. Reading checks the header's size first, then lets SDL_image decode, converts to one pixel
 * format and copies the rows out. Writing wraps a sprite's pixels in a surface and encodes it
 * through SavePng, which also takes surfaces from elsewhere. DecodePng and SavePng report a
 * failure only through their result and the error text; WritePng and RegisterPngSprites turn that
 * into a log line.
 */
#include "platform/sdl/SdlPngSprites.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/core/Debug.h"
#include "platform/core/OutputFile.h"
#include "platform/render/Sprite.h"
#include "platform/sdl/SdlPngAtlases.h"

namespace platform {

namespace {

// Width and height from the IHDR chunk, which a PNG must hold first, right after its signature.
bool PngHeaderSize(const std::filesystem::path& file, uint32_t& width, uint32_t& height, std::string& error) {
    static constexpr unsigned char kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    unsigned char head[24] = {};
    std::ifstream in(file, std::ios::binary);
    // A file shorter than the 24 bytes fails the read, which also leaves the stream false and so
    // picks the "no header" message below.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || std::memcmp(head, kStart, sizeof kStart) != 0) {
        error = in ? "not a PNG file" : "not a PNG file (no header)";
        return false;
    }
    auto be32 = [](const unsigned char* p) {
        // Each byte is widened before its shift, since a byte of 128 or more shifted by 24 as an
        // int would not fit. The bytes 0, 0, 1, 2 give 258.
        return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
    };
    // The 16 bytes compared above end where the width starts; the height follows four bytes later.
    width = be32(head + 16);
    height = be32(head + 20);
    return true;
}

}  // namespace

std::shared_ptr<Sprite> DecodePng(const std::filesystem::path& file, std::string& error, int maxWidth, int maxHeight) {
    uint32_t width = 0, height = 0;
    if (!PngHeaderSize(file, width, height, error)) return nullptr;
    // Compared unsigned, so a header value above the int range counts as too large and not as
    // negative. A negative limit acts as 0.
    if (width > static_cast<uint32_t>(std::max(maxWidth, 0)) || height > static_cast<uint32_t>(std::max(maxHeight, 0))) {
        error = "its header says " + std::to_string(width) + " x " + std::to_string(height) + " pixels, larger than " +
                std::to_string(maxWidth) + " x " + std::to_string(maxHeight) + "; it is not decoded";
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    // Palette, grey and RGB files all become four bytes a pixel, in the order R, G, B, A in memory
    // on either byte order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->width = rgba->w;
    sprite->height = rgba->h;
    sprite->shape = "image";
    std::vector<uint8_t>& pixels = sprite->Pixels();
    pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so the source steps by pitch and the target by width times 4. One
        // copy of the whole block would carry the padding along and skew the picture.
        std::memcpy(pixels.data() + static_cast<size_t>(y) * row, src + static_cast<size_t>(y) * rgba->pitch, row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return sprite;
}

// Commit comes last, after the encoder has succeeded, so each earlier return leaves the picture
// uncommitted under its final name.
bool SavePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    OutputFile out(file);
    if (!out.ok()) {
        error = out.error();
        return false;
    }
    // The stream writes into the temp file through its own descriptor and closes it when done.
    const int fd = ::dup(out.fd());
    std::FILE* stream = fd < 0 ? nullptr : ::fdopen(fd, "wb");
    if (!stream) {
        if (fd >= 0) ::close(fd);
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    // SDL_TRUE hands the stream over to the RWops. Where that fails, the stream is still ours and
    // is closed here.
    SDL_RWops* rw = SDL_RWFromFP(stream, SDL_TRUE);
    if (!rw) {
        std::fclose(stream);
        error = "cannot write " + file.string() + ": " + SDL_GetError();
        return false;
    }
    // The final 1 has the encoder close the RWops, and with it the stream, so buffered bytes reach
    // the temp file before Commit. The descriptor of `out` stays open because the stream had a
    // duplicate.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    if (!out.Commit()) {
        error = out.error();
        return false;
    }
    return true;
}

bool WritePng(const std::filesystem::path& file, const Sprite& sprite) {
    // Negative sides become 0 before the cast, which would otherwise make them huge. A 2 x 3
    // sprite must hold exactly 24 bytes, or the surface below would not match its buffer.
    const size_t bytes = static_cast<size_t>(std::max(sprite.width, 0)) * static_cast<size_t>(std::max(sprite.height, 0)) * 4;
    const std::vector<uint8_t>& pixels = sprite.Pixels();
    if (bytes == 0 || pixels.size() != bytes) {
        Debug::LogWarning("sprite " + sprite.name + ": no pixels to write to " + file.string());
        return false;
    }
    std::string error;
    // A bare file name has no parent path, and then there is no folder to make.
    if (file.has_parent_path() && !OutputFile::MakeFolder(file.parent_path(), error)) {
        Debug::LogWarning("sprite " + sprite.name + ": " + error);
        return false;
    }
    // The surface only borrows the pixels; saving does not write to them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), sprite.width,
                                                              sprite.height, 32, sprite.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) error = "cannot write " + file.string() + ": " + SDL_GetError();
    // A null surface skips the save and keeps the error set just above.
    const bool ok = surface && SavePng(surface, file, error);
    if (!ok) Debug::LogWarning("sprite " + sprite.name + ": " + error);
    // Frees the surface alone; the pixels stay the sprite's. Null is accepted.
    SDL_FreeSurface(surface);
    return ok;
}

// Unlike the atlas pictures, these are decoded at once, during the walk, and handed to the
// registry as finished sprites.
int RegisterPngSprites(const std::filesystem::path& root) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) return 0;
    int count = 0;
    auto& registry = Resources::Registry();
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::filesystem::path& file = it->path();
        std::string ext = file.extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (!it->is_regular_file() || ext != ".png") continue;
        const std::filesystem::path relative = std::filesystem::relative(file, root);
        // Atlas pictures are decoded when their atlas is loaded, not kept resident.
        if (IsAtlasPicture(relative)) continue;
        std::string path = std::filesystem::path(relative).replace_extension().generic_string();
        std::string error;
        // No generated picture is consulted here, so the limit is kMaxPictureSide on each side.
        auto sprite = DecodePng(file, error);
        if (!sprite) {
            Debug::LogWarning("sprite " + path + ": cannot read " + file.string() + ": " + error);
            continue;
        }
        // The name drops the folders that the registry path keeps, so sprites from two folders may
        // share a name.
        sprite->name = file.stem().string();
        registry.Register<Sprite>(path, sprite);
        // Counts decoded files, not distinct paths: "a.png" and "a.PNG" side by side register at
        // the same path and count twice.
        ++count;
    }
    return count;
}

}  // namespace platform
