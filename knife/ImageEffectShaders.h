// The knife game's two image-effect shaders: the motion-blur blend and the colour adjustment.
#pragma once

#include "platform/render/Shader.h"

namespace knife {

inline constexpr const char* kMotionBlurShader = "Knife/MotionBlur";
inline constexpr const char* kBrightnessSaturationContrastShader = "Knife/BrightnessSaturationContrast";

// Registers both with the running engine (idempotent) and returns them.
platform::ShaderPtr MotionBlurShader();
platform::ShaderPtr BrightnessSaturationContrastShader();

}  // namespace knife
