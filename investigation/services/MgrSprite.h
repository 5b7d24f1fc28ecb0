// MgrSprite: sprites by (book, chapter, level, name) from the atlases in the resources, and a
// chapter's story animation template.
#pragma once

#include <future>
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
    // A suspect's portrait from the book's portrait atlas, "book<B>/atlas/suspects".
    platform::SpritePtr GetSuspect(int bookIndex, std::string_view suspectName);

    // The story template "book<B>/story/story<C>" of the book selected in MgrGame, for the caller
    // to instantiate; null when there is none.
    AniSystem* LoadStoryAni(int chapterIndex);

    void Awake() override;

    // On in a window: a level's pictures are painted on a worker while its loading screen shows,
    // so the first frame of the level only shows them. Off headless, where nothing is drawn and a
    // level's art is never painted.
    static inline bool paintAhead = false;
    // With paintAhead, keeps the level's atlas and starts painting its pictures on a worker.
    void PaintLevelAhead(int bookIndex, int chapterIndex, int levelIndex);

    // Enough for a book's chapter atlases (about 4 MB each) and a level's pictures (up to 6 MB).
    static constexpr size_t kAtlasBudgetBytes = 24u << 20;
    // The atlases kept between screens: the chapter list shown again, a level played again and a
    // level's clue and ending popups find their art painted already.
    AtlasCache atlases{kAtlasBudgetBytes};

private:
    // The painting started last; waited for before the next and when the service goes. A copy of
    // the service starts with none.
    struct Painting {
        std::future<void> done;
        Painting() = default;
        Painting(const Painting&) {}
        Painting& operator=(const Painting&) { return *this; }
        ~Painting() {
            if (done.valid()) done.wait();
        }
    };
    Painting painting_;
    platform::SpritePtr LoadSprite(const std::string& atlasPath, std::string_view spriteName);
};

}  // namespace investigation
