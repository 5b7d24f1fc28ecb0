#include "scenes/Content.h"

#include "investigation/story/StoryTemplates.h"
#include "investigation/services/InvestigationSounds.h"
#include "investigation/art/LevelArt.h"
#include "investigation/story/StoryBooks.h"
#include "knife/KnifeSoundRecipes.h"
#include "platform/sdl/AudioFiles.h"
#include "platform/sdl/SdlPngAtlases.h"
#include "platform/sdl/SdlPaths.h"
#include "platform/sdl/SdlPngSprites.h"
#include "platform/sdl/SdlTextRenderer.h"

namespace scenes {

platform::ResourceRootChoice DefaultResourcesChoice() { return platform::FindOwnResourceRoot("fingertip", FT_RESOURCES_DIR); }

std::filesystem::path DefaultResourcesRoot() { return DefaultResourcesChoice().folder; }

void RegisterContent(const std::filesystem::path& resourcesRoot) {
    platform::UseGameFont(resourcesRoot / "fonts" / "DejaVuSans.ttf");
    // Drawn pictures take the place of the generated placeholder art at the same paths.
    platform::RegisterPngSprites(resourcesRoot);
    investigation::RegisterStoryBooks(resourcesRoot);
    // Pictures are drawn from the books, so the books come first.
    investigation::RegisterLevelArt();
    // The stories of the listed books only, counted as the book list counts them.
    investigation::RegisterStoryTemplates(resourcesRoot,
                                          static_cast<int>(investigation::RegisteredBookTitles().size()));
    // The investigation screens' own art and backdrops are registered by the investigation scene
    // when it is first built, so a knife run never paints them.
    investigation::RegisterInvestigationSounds();
    knife::RegisterKnifeSounds();
    // Sound files and atlas folders after every generated clip and atlas, so a file replaces the
    // generated asset at its path.
    platform::RegisterAudioFiles(resourcesRoot);
    platform::RegisterPngAtlases(resourcesRoot);
}

}  // namespace scenes
