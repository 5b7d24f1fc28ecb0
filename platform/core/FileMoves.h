// FileMoves: the two renames a durable save is built from, on each system's own calls. Both move a
// directory entry within one file system and never follow a link at either name.
#pragma once

#include <filesystem>

namespace platform {

// Moves `from` to `to`, atomically replacing whatever is at `to` (rename(2); MoveFileEx with
// MOVEFILE_REPLACE_EXISTING on Windows). False with errno set when it cannot.
bool MoveReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// Moves `from` to `to` only when nothing is at `to`: false with errno EEXIST when something is.
// renameat2(RENAME_NOREPLACE) on Linux; a hard link and an unlink where the flag or the call is
// missing (neither replaces); MoveFileEx without MOVEFILE_REPLACE_EXISTING on Windows.
bool MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace platform
