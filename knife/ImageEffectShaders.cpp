#include "knife/ImageEffectShaders.h"

#include <algorithm>

#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"

namespace knife {
namespace {

// dest = src * (1 - a) + dest * a with a = "_BlurAmount": the smaller the amount, the longer the
// trail (the effect passes 1 - blurAmount). Alpha is forced opaque so the trail never shows through.
void MotionBlurBlend(const platform::RenderTexture& src, platform::RenderTexture& dest, const platform::Material& m) {
    const float keep = std::clamp(m.GetFloat("_BlurAmount"), 0.0f, 1.0f);
    const float take = 1.0f - keep;
    const size_t n = std::min(src.pixels.size(), dest.pixels.size());
    for (size_t i = 0; i + 3 < n; i += 4) {
        for (size_t k = 0; k < 3; ++k) {
            float v = static_cast<float>(src.pixels[i + k]) * take + static_cast<float>(dest.pixels[i + k]) * keep;
            dest.pixels[i + k] = static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
        }
        dest.pixels[i + 3] = 255;
    }
}

// Brightness scales, saturation blends from the pixel's luminance, contrast blends from mid grey.
void AdjustColour(const platform::RenderTexture& src, platform::RenderTexture& dest, const platform::Material& m) {
    const float brightness = m.GetFloat("_Brightness");
    const float saturation = m.GetFloat("_Saturation");
    const float contrast = m.GetFloat("_Contrast");
    const size_t n = std::min(src.pixels.size(), dest.pixels.size());
    for (size_t i = 0; i + 3 < n; i += 4) {
        float c[3];
        for (size_t k = 0; k < 3; ++k) c[k] = static_cast<float>(src.pixels[i + k]) / 255.0f * brightness;
        const float lum = 0.2125f * c[0] + 0.7154f * c[1] + 0.0721f * c[2];
        for (size_t k = 0; k < 3; ++k) {
            float v = lum + (c[k] - lum) * saturation;
            v = 0.5f + (v - 0.5f) * contrast;
            dest.pixels[i + k] = static_cast<uint8_t>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f));
        }
        dest.pixels[i + 3] = src.pixels[i + 3];
    }
}

platform::ShaderPtr FindOrRegister(const char* name, platform::ShaderFunction fn) {
    if (auto s = platform::Shader::Find(name)) return s;
    return platform::Shader::Register(name, std::move(fn));
}

}  // namespace

platform::ShaderPtr MotionBlurShader() { return FindOrRegister(kMotionBlurShader, MotionBlurBlend); }

platform::ShaderPtr BrightnessSaturationContrastShader() {
    return FindOrRegister(kBrightnessSaturationContrastShader, AdjustColour);
}

}  // namespace knife
