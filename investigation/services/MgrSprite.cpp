/*
 * Turns zero-based book, chapter and level indices into resource paths and fetches sprites from
 * the atlases found there. The sprite getters meet in LoadSprite, which reads through the shared
 * atlas cache, and PaintLevelAhead puts a level's atlas in that cache before the level asks for
 * it. Story templates bypass the cache and depend on the book selected in MgrGame.
 */
#include "investigation/services/MgrSprite.h"

#include "investigation/play/AniSystem.h"
#include "investigation/play/MgrGame.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/core/Debug.h"

namespace investigation {

void MgrSprite::Awake() { ins = this; }

void MgrSprite::PaintLevelAhead(int bookIndex, int chapterIndex, int levelIndex) {
    if (!paintAhead) return;
    // The path must stay the same as in GetLevelSprite, or the atlas painted here is not the one
    // the level reads. For (0, 1, 2) both give "book1/atlas/chapter2/level3".
    std::shared_ptr<platform::SpriteAtlas> atlas =
        atlases.Get(DirChapter(bookIndex, chapterIndex) + "/level" + std::to_string(levelIndex + 1));
    if (!atlas || !atlas->paintAhead) return;
    // Without this wait the new task would start while the old one still runs, because assigning
    // the future blocks only after std::async has launched.
    if (painting_.done.valid()) painting_.done.wait();
    painting_.done = std::async(std::launch::async, atlas->paintAhead);
}

std::string MgrSprite::DirChapter(int bookIndex, int chapterIndex) {
    return "book" + std::to_string(bookIndex + 1) + "/atlas/chapter" + std::to_string(chapterIndex + 1);
}

std::string MgrSprite::DirLevel(int bookIndex, int chapterIndex, int levelIndex) {
    return DirChapter(bookIndex, chapterIndex) + "/levels/level" + std::to_string(levelIndex + 1);
}

platform::SpritePtr MgrSprite::GetLevelSprite(int bookIndex, int chapterIndex, int levelIndex,
                                              std::string_view spriteName) {
    return LoadSprite(DirChapter(bookIndex, chapterIndex) + "/level" + std::to_string(levelIndex + 1), spriteName);
}

// Chapter, actor and clue sprites share one atlas, so their names must differ from each other.
platform::SpritePtr MgrSprite::GetChapter(int bookIndex, int chapterIndex, std::string_view spriteName) {
    return LoadSprite(DirChapter(bookIndex, chapterIndex) + "/chapter", spriteName);
}

platform::SpritePtr MgrSprite::GetActor(int bookIndex, int chapterIndex, std::string_view spriteName) {
    return LoadSprite(DirChapter(bookIndex, chapterIndex) + "/chapter", spriteName);
}

platform::SpritePtr MgrSprite::GetClue(int bookIndex, int chapterIndex, std::string_view spriteName) {
    return LoadSprite(DirChapter(bookIndex, chapterIndex) + "/chapter", spriteName);
}

platform::SpritePtr MgrSprite::GetSuspect(int bookIndex, std::string_view suspectName) {
    return LoadSprite("book" + std::to_string(bookIndex + 1) + "/atlas/suspects", suspectName);
}

AniSystem* MgrSprite::LoadStoryAni(int chapterIndex) {
    if (!MgrGame::ins) {
        platform::Debug::LogError("MgrSprite.LoadStoryAni: no MgrGame, so no selected book");
        return nullptr;
    }
    // With selectBookIndex 0 and chapterIndex 2 the path is "book1/story/story3".
    const std::string path =
        "book" + std::to_string(MgrGame::ins->selectBookIndex + 1) + "/story/story" + std::to_string(chapterIndex + 1);
    return platform::Resources::Load<AniSystem>(path);
}

platform::SpritePtr MgrSprite::LoadSprite(const std::string& atlasPath, std::string_view spriteName) {
    std::shared_ptr<platform::SpriteAtlas> atlas = atlases.Get(atlasPath);
    if (!atlas) {
        platform::Debug::LogError("not find atlas=" + atlasPath);
        return nullptr;
    }
    // A sprite name the atlas lacks is not logged here, unlike a missing atlas.
    return atlas->GetSprite(spriteName);
}

}  // namespace investigation
