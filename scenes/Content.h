// Content: everything the scenes load by path that does not come from a scene builder — drawn
// pictures, story books, story templates, generated and recorded sounds, generated and drawn
// atlases — put where the game loads it, in the order that lets a file replace what is generated.
#pragma once

#include <filesystem>

#include "platform/core/ResourceRoot.h"

namespace scenes {

// The game's resources folder: the one $FT_RESOURCES names, else the installed one beside the
// program, else the source tree's; with the rule that chose it.
platform::ResourceRootChoice DefaultResourcesChoice();
// DefaultResourcesChoice().folder.
std::filesystem::path DefaultResourcesRoot();

// Registers the content below resourcesRoot with the running engine's resources. A missing folder
// or file is logged and skipped.
void RegisterContent(const std::filesystem::path& resourcesRoot);

}  // namespace scenes
