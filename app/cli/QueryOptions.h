// The page's query string as the application's options: the browser build's command line.
//
//   ?game=knife|investigation&autoplay=1&seed=N&ads=always|never|flaky&splash=interstitial|native
//    &analytics=on|off|ask&seconds=S&log=1
//
// Each parameter mirrors the flag of the same name. A parameter that is not one of these, or whose
// value the flag would refuse, is reported (one line naming it) and its default kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/cli/AppOptions.h"

namespace app {

struct QueryOptions {
    AppOptions options;
    // log=1: the page writes its contract lines (prefs, analytics, input, summary) to the console.
    bool log = false;
    // One line per parameter that was not used, naming it.
    std::vector<std::string> problems;
};

// `query` with or without its leading '?'; names and values are percent-decoded ('+' is a space).
QueryOptions ParseQuery(std::string_view query);

}  // namespace app
