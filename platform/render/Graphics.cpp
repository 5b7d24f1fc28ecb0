/*
 * Copies one render texture into another through a material's shader when that can run, otherwise
 * pixel by pixel. The destination is created first, so both paths write into an existing buffer,
 * and a failed creation ends the call with nothing drawn.
 */
#include "platform/render/Graphics.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

void Copy(const RenderTexture& src, RenderTexture& dest) {
    if (!src.IsCreated()) {
        std::fill(dest.pixels.begin(), dest.pixels.end(), 0);
        return;
    }
    if (src.width == dest.width && src.height == dest.height && src.pixels.size() == dest.pixels.size()) {
        std::memcpy(dest.pixels.data(), src.pixels.data(), dest.pixels.size());
        return;
    }
    for (int y = 0; y < dest.height; ++y) {
        // Integer division picks the source row, as it picks the column below: 2 rows stretched to
        // 3 give rows 0, 0 and 1.
        int sy = std::min(src.height - 1, y * src.height / dest.height);
        for (int x = 0; x < dest.width; ++x) {
            int sx = std::min(src.width - 1, x * src.width / dest.width);
            const uint8_t* from = &src.pixels[(static_cast<size_t>(sy) * src.width + sx) * 4];
            uint8_t* to = &dest.pixels[(static_cast<size_t>(y) * dest.width + x) * 4];
            std::memcpy(to, from, 4);
        }
    }
}

}  // namespace

void Graphics::Blit(const RenderTexture& src, RenderTexture& dest, const Material* material) {
    if (!dest.Create()) return;
    if (material && material->shader && material->shader->isSupported && material->shader->function) {
        material->shader->function(src, dest, *material);
        return;
    }
    if (&src == &dest) return;
    Copy(src, dest);
}

}  // namespace platform
