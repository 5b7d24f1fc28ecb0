// The headless loop: fixed frame times, no window, the debug log on stderr.
#pragma once

#include "app/cli/AppOptions.h"

namespace app {

int RunHeadless(const AppOptions& options);

}  // namespace app
