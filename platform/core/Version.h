// Version: the program's version, as the build declares it.
#pragma once

#include <string_view>

namespace platform {

// "0.1.0" and the like: the same text the package and --version carry.
std::string_view AppVersion();

}  // namespace platform
