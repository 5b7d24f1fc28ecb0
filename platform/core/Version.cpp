/*
 * Returns FT_APP_VERSION as a view, so no call copies the text.
 */
#include "platform/core/Version.h"

namespace platform {

std::string_view AppVersion() { return FT_APP_VERSION; }

}  // namespace platform
