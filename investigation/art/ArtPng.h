// ArtPng: writes RGBA8 pixels as PNG files (zlib-compressed), so an author can look at generated art.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace investigation {

class ArtPng {
public:
    ArtPng() = delete;

    // A complete PNG file of 8-bit RGBA; empty when the size does not match the pixels.
    static std::vector<uint8_t> Encode(int width, int height, std::span<const uint8_t> rgba);
    // Encodes and writes the file (creating its folders); false, with a log line, on any failure.
    static bool Write(const std::filesystem::path& file, int width, int height, std::span<const uint8_t> rgba);
};

}  // namespace investigation
