/*
 * Turns a block of RGBA8 pixels into a PNG held in memory and, on request, saves it to disk.
 * Encode puts a filter byte before each pixel row, deflates the result with zlib and wraps it in
 * IHDR, IDAT and IEND chunks, which must stay in that order. Write runs Encode first, so pixels
 * that cannot be encoded leave the disk untouched.
 */
#include "investigation/art/ArtPng.h"

#include <zlib.h>

#include <array>
#include <fstream>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/OutputFile.h"

namespace investigation {
namespace {

// PNG integers are big-endian, so the high byte goes first: 256 becomes 00 00 01 00.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// The array of 5 admits only a four-letter literal plus its terminator, which the copy below
// drops.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], std::span<const uint8_t> data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the chunk type and its data, not the length.
    uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    PutU32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> ArtPng::Encode(int width, int height, std::span<const uint8_t> rgba) {
    // The sign checks come first because a negative size cast to size_t would become huge.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return {};
    }
    // Every row is stored with filter type 0 (none): simple, and zlib still packs flat art well.
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> raw;
    // One extra byte per row holds the filter type: a 2 x 2 image needs (8 + 1) * 2 = 18 bytes.
    raw.reserve((rowBytes + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        auto row = rgba.subspan(static_cast<size_t>(y) * rowBytes, rowBytes);
        raw.insert(raw.end(), row.begin(), row.end());
    }
    // Worst-case room for compress2, which then overwrites packedSize with the length it used; the
    // resize cuts off the unused tail.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return {};
    packed.resize(packedSize);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(width));
    PutU32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, not interlaced
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

bool ArtPng::Write(const std::filesystem::path& file, int width, int height, std::span<const uint8_t> rgba) {
    std::vector<uint8_t> png = Encode(width, height, rgba);
    if (png.empty()) {
        platform::Debug::LogError("art not written: " + file.string() + " has " + std::to_string(rgba.size()) +
                                  " bytes of pixels for " + std::to_string(width) + " x " + std::to_string(height));
        return false;
    }
    std::string error;
    if (!platform::OutputFile::MakeFolder(file.parent_path(), error) ||
        !platform::OutputFile::Save(file, {reinterpret_cast<const char*>(png.data()), png.size()}, error)) {
        platform::Debug::LogError("art not written: " + error);
        return false;
    }
    return true;
}

}  // namespace investigation
