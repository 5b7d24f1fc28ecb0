// What every fuzz target shares: one quiet engine for the readers that log, and the input as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace fuzz {

// Created on first use and kept for the whole run: the readers log through the running engine. Their
// lines go nowhere: a run of millions of inputs must not keep what each one logged.
inline platform::Engine& QuietEngine() {
    static const bool quiet = [] {
        platform::Debug::SetSink([](platform::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    static std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();
    return *engine;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
