#include "knife/SplashEffects.h"

namespace knife {

platform::Ref<SplashEffects> SplashEffects::ins;

void SplashEffects::playEffects(const std::string& /*name*/, const platform::Vector3& /*position*/) { ++played; }

}  // namespace knife
