// Content: everything the scenes load by path that does not come from a scene builder — drawn
// pictures, story books, story templates, generated and recorded sounds, generated and drawn
// atlases — put where the game loads it, in the order that lets a file replace what is generated.
#pragma once

#include <filesystem>

namespace scenes {

// The resources folder of the source tree.
std::filesystem::path DefaultResourcesRoot();

// Registers the content below resourcesRoot with the running engine's resources. A missing folder
// or file is logged and skipped.
void RegisterContent(const std::filesystem::path& resourcesRoot);

}  // namespace scenes
