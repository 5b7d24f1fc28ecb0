// The kill test's verdict on a store reopened after its writer was killed.
#pragma once

#include <filesystem>
#include <string>

namespace killtest {

class KillCheck {
public:
    enum class Kind {
        Whole,   // one complete version, no older than promised
        Broken,  // the store did not read cleanly, or holds no single version the writer made
        Older,   // a complete version, but older than the last promised save
    };
    struct Finding {
        Kind kind = Kind::Whole;
        int counter = 0;
        std::string detail;
    };

    // Opens `file` as the game does and judges it. `promised` is the newest version the writer
    // reported durable (or that an earlier check saw on disk), `attempted` the newest it began to save.
    // Any warning while opening counts as broken: here a fallback to the backup or to defaults, or a
    // file moved aside, means a save was not atomic.
    static Finding Inspect(const std::filesystem::path& file, int promised, int attempted);
};

}  // namespace killtest
