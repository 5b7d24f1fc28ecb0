// MgrSprite: sprites by (book, chapter, level, name) from the atlases in the resources, and a
// chapter's story animation template.
#pragma once

#include <string>
#include <string_view>

#include "investigation/services/AtlasCache.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace investigation {

class AniSystem;

class MgrSprite : public platform::ComponentOf<MgrSprite> {
public:
    // The live service; set when created, null once it is gone.
    static inline platform::Ref<MgrSprite> ins;

    // Indices are zero-based; paths carry them plus 1: DirChapter(0, 1) is "book1/atlas/chapter2".
    static std::string DirChapter(int bookIndex, int chapterIndex);
    // The chapter folder + "/levels/level" + L.
    static std::string DirLevel(int bookIndex, int chapterIndex, int levelIndex);

    // From the level atlas, the chapter folder + "/level" + L. Null when the atlas or the sprite is
    // missing (a missing atlas is logged).
    platform::SpritePtr GetLevelSprite(int bookIndex, int chapterIndex, int levelIndex, std::string_view spriteName);
    // These three read the chapter atlas, the chapter folder + "/chapter".
    platform::SpritePtr GetChapter(int bookIndex, int chapterIndex, std::string_view spriteName);
    platform::SpritePtr GetActor(int bookIndex, int chapterIndex, std::string_view spriteName);
    platform::SpritePtr GetClue(int bookIndex, int chapterIndex, std::string_view spriteName);

    // The story template "book<B>/story/story<C>" of the book selected in MgrGame, for the caller
    // to instantiate; null when there is none.
    AniSystem* LoadStoryAni(int chapterIndex);

    void Awake() override;

    // Enough for a book's chapter atlases (about 4 MB each) and a level's pictures (up to 6 MB).
    static constexpr size_t kAtlasBudgetBytes = 24u << 20;
    // The atlases kept between screens: the chapter list shown again, a level played again and a
    // level's clue and ending popups find their art painted already.
    AtlasCache atlases{kAtlasBudgetBytes};

private:
    platform::SpritePtr LoadSprite(const std::string& atlasPath, std::string_view spriteName);
};

}  // namespace investigation
