// LevelArt: every investigation level's pictures and patches, the chapter art and clue pictures,
// drawn from the story books, and the check that each pair differs exactly at its points.
//
// How it works:
// - What a picture shows is data in the book beside the story fields (see ArtDescription): a
//   level names its setting (a scene kind) and a seed, a point the object standing there and how
//   the second picture changes it (add, remove, recolour, reshape). A book without those fields
//   still gets pictures: the defaults follow from the point names.
// - A level's scenery (ArtScenes) is painted once with the CPU painter (PixelCanvas); loose props
//   stay out of the points' tap rectangles. Picture 1 is the scenery with every point's object in
//   its first state, picture 2 the same scenery with every object in its second state, each object
//   clipped to its own square inside its tap rectangle: the two differ at the points and nowhere
//   else by construction, and CheckLevelArt verifies it by comparing pixels.
// - A two-picture level's atlas holds "1" and "2"; a single-picture level's atlas holds "pic" (the
//   first picture) and per point "patch/NAME" and "patch/NAMEb", the tap rectangle's square cut
//   from the first and second picture, placed with its top-left corner on the point.
// - A chapter's atlas holds "chapter" (a small view of its first level's scene), the actor
//   pictures "ending_correct" and "ending_wrong", "find_clue", and one picture per clue showing
//   the object of the point that reveals it.
// - Atlases are registered as loaders, and a loaded atlas's sprites paint their pixels only when
//   they are first read (drawn on screen, checked or written): a run that never shows a picture
//   never paints it, and a level's two pictures are painted together when the first of its sprites
//   is read. UnloadUnusedAssets releases an atlas once nothing holds it. A sprite registered at
//   "<atlas path>/<sprite name>" (an artist's PNG) replaces the drawn one.
// - Everything is seeded from the book, chapter, level and point names: the same books give the
//   same pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "investigation/art/ArtDescription.h"
#include "investigation/story/InfoChapter.h"
#include "investigation/story/InfoLevel.h"
#include "platform/assets/SpriteAtlas.h"

namespace investigation {

class LevelArt {
public:
    static constexpr int kPictureWidth = 1024;
    static constexpr int kPictureHeight = 768;
    // The side of a point's tap rectangle in picture pixels: the invisible button over a point of a
    // two-picture level (centred on it) and the patch of a single-picture level (from its corner).
    static constexpr int kTapSize = 120;
    // A difference smaller than this on either side is too hard to see at the size a picture shows.
    static constexpr int kMinDifference = 48;

    LevelArt() = delete;

    // "book1/atlas/chapter2/level3" and "book1/atlas/chapter2/chapter" for zero-based indices.
    static std::string LevelAtlasPath(int bookIndex, int chapterIndex, int levelIndex);
    static std::string ChapterAtlasPath(int bookIndex, int chapterIndex);

    // A level's atlas ("1" and "2", or "pic" and the patches) whose sprites paint on their first read.
    static std::shared_ptr<platform::SpriteAtlas> LazyLevelAtlas(const ArtDescription::Level& level);
    // A chapter's atlas (chapter art, actors, clue pictures) whose sprites paint on their first read.
    static std::shared_ptr<platform::SpriteAtlas> LazyChapterAtlas(const ArtDescription::Chapter& chapter);
    // Where the story scenes' props live ("story_sky_dawn", "story_lighthouse", "story_train", ...):
    // one atlas every chapter's story draws from after its own chapter atlas, painted sprite by
    // sprite on first read, and kept apart from the chapter atlases the level screens hold.
    static constexpr const char* kStoryPropsAtlas = "story/atlas/props";
    static std::shared_ptr<platform::SpriteAtlas> LazyStoryPropsAtlas();
    // The same atlases with every sprite painted now.
    static std::shared_ptr<platform::SpriteAtlas> BuildLevelAtlas(const ArtDescription::Level& level);
    static std::shared_ptr<platform::SpriteAtlas> BuildChapterAtlas(const ArtDescription::Chapter& chapter);
    // A sprite of the given size whose pixels `paint` draws on their first read.
    static std::shared_ptr<platform::Sprite> PaintedOnRead(std::string name, int width, int height,
                                                           std::function<std::vector<uint8_t>()> paint);

    // Problems of one level's atlas as the game would use it, one line each naming `where` and the
    // point: missing sprites, a point whose pair does not differ inside its tap rectangle or differs
    // over too small an area, pixels that differ outside every tap rectangle.
    static std::vector<std::string> CheckLevel(const std::string& where, const InfoLevel& level,
                                               const platform::SpriteAtlas& atlas);
    // Problems of a chapter atlas: a missing chapter picture, actor picture or clue picture.
    static std::vector<std::string> CheckChapter(const std::string& where, const InfoChapter& chapter,
                                                 const platform::SpriteAtlas& atlas);
};

// Reads the books registered at "book1/book", "book2/book", ... and registers an atlas loader for
// every level, every chapter and the portraits of every book that asks who did it
// (SuspectArt::AtlasPath); returns how many atlases. A book that is missing or does not read
// is logged and skipped.
int RegisterLevelArt();
// Writes every sprite of every registered level, chapter and portrait atlas as <dir>/<atlas path>/<name>.png;
// false, with log lines, when any could not be loaded or written.
bool WriteLevelArt(const std::filesystem::path& dir);
// Loads every level, chapter and portrait atlas of the books and checks it (see LevelArt::CheckLevel);
// empty when everything is in order.
std::vector<std::string> CheckLevelArt();

}  // namespace investigation
