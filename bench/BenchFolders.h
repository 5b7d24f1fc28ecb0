// Scratch folders for the benchmarks that run a whole session with its store and traces.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace bench {

// A new folder under the system's temporary folder, named after the benchmark and the moment.
inline std::filesystem::path FreshDataDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() /
               (name + "-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace bench
