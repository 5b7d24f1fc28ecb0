// Any list of words as the command line (one word a line): the options are taken or refused with
// a message, and the program never starts anything here.
#include <cstdio>
#include <string>
#include <vector>

#include "app/cli/AppOptions.h"
#include "fuzz/FuzzSupport.h"
#include "scenes/Content.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    std::vector<std::string> words{"fingertip"};
    std::string word;
    for (char c : fuzz::Text(data, size)) {
        if (c == '\n') {
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    if (words.size() > 64) return 0;
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    app::AppOptions options;
    int exitCode = 0;
    // Help and errors go to the console; keep the fuzzer's output readable.
    std::FILE* out = std::freopen("/dev/null", "w", stdout);
    (void)out;
    (void)app::ParseOptions(static_cast<int>(argv.size()), argv.data(), options, exitCode, scenes::DefaultResourcesRoot());
    return 0;
}
