// The investigation art across visits: each chapter's atlas made once while the game keeps it,
// every visit showing every chapter's picture, what is kept staying within its budget, and a
// headless run painting no picture at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "investigation/play/CellChapter.h"
#include "investigation/play/FrameChapterList.h"
#include "investigation/play/FrameGame.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/FrameLevelLoading.h"
#include "investigation/play/GameModel.h"
#include "investigation/art/LevelArt.h"
#include "investigation/services/MgrSprite.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "tests/investigation/play/MenusFixture.h"

namespace {

using namespace investigation;
using platform::Resources;

class ChapterListArtTest : public menus_test::MenusFixture {
protected:
    void BackHome() {
        MgrFrame::Transition(Get<FrameChapterList>(), Get<FrameHome>(), 0, 0);
        h.Step(2);
    }
    int ChapterCount(int book) { return static_cast<int>(mgr().books[static_cast<size_t>(book)]->chapterList.size()); }
    static int Made(const std::string& path) { return Resources::Registry().LoadCount(path); }
};

TEST_F(ChapterListArtTest, EachChaptersArtIsMadeAndPaintedOnceAcrossVisitsAndEveryVisitShowsIt) {
    Load();
    ASSERT_EQ(ChapterCount(0), 3);
    const int64_t paintedBefore = platform::Sprite::PaintedCount();
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        FrameChapterList& list = ShowChapters(0);
        ASSERT_EQ(static_cast<int>(list.cellList.size()), ChapterCount(0));
        for (int c = 0; c < ChapterCount(0); ++c) {
            SCOPED_TRACE("chapter " + std::to_string(c));
            auto atlas = Resources::Load<platform::SpriteAtlas>(LevelArt::ChapterAtlasPath(0, c));
            ASSERT_TRUE(atlas);
            const platform::SpritePtr shown = list.cellList[static_cast<size_t>(c)]->ImageChaper->sprite();
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown, atlas->GetSprite("chapter"));
            EXPECT_GT(shown->width, 0);
            EXPECT_GT(shown->height, 0);
            // As a window drawing the list would: the first visit paints, later ones find it painted.
            EXPECT_EQ(shown->PaintPending(), visit == 0);
            EXPECT_EQ(shown->Pixels().size(), static_cast<size_t>(shown->width) * static_cast<size_t>(shown->height) * 4);
        }
        BackHome();
        // What the end of a level does: the resources let go of every atlas nothing holds.
        Resources::UnloadUnusedAssets();
    }
    for (int c = 0; c < ChapterCount(0); ++c) EXPECT_EQ(Made(LevelArt::ChapterAtlasPath(0, c)), 1) << c;
    EXPECT_EQ(platform::Sprite::PaintedCount() - paintedBefore, ChapterCount(0));
}

TEST_F(ChapterListArtTest, ABooksChapterArtAndALevelsPicturesAreKeptTogetherWithinTheBudget) {
    Load();
    MgrSprite& sprites = *MgrSprite::ins;
    for (int book = 0; book < 2; ++book) {
        SCOPED_TRACE("book " + std::to_string(book));
        ShowChapters(book);
        BackHome();
        ASSERT_TRUE(sprites.GetLevelSprite(book, 1, 0, "1") || sprites.GetLevelSprite(book, 1, 0, "pic"));
        EXPECT_LE(sprites.atlases.heldBytes(), sprites.atlases.budgetBytes());
        // Back to the list after the level: its art is all still there.
        for (int c = 0; c < ChapterCount(book); ++c) EXPECT_TRUE(sprites.atlases.Holds(LevelArt::ChapterAtlasPath(book, c))) << c;
        EXPECT_TRUE(sprites.atlases.Holds(LevelArt::LevelAtlasPath(book, 1, 0)));
    }
    // The first book's art made room for the second's.
    int firstBookChapters = 0;
    for (int c = 0; c < ChapterCount(0); ++c) firstBookChapters += sprites.atlases.Holds(LevelArt::ChapterAtlasPath(0, c));
    EXPECT_LT(firstBookChapters, ChapterCount(0));
}

TEST_F(ChapterListArtTest, AHeadlessRunThroughTheListsIntoALevelPaintsNoPicture) {
    const int64_t before = platform::Sprite::PaintedCount();
    Load();
    ShowChapters(0);
    BackHome();
    mgr().selectBookIndex = 0;
    mgr().selectChapterIndex = 1;
    mgr().selectLevelIndex = 0;
    Get<FrameHome>().Close();
    Get<FrameLevelLoading>().Open();
    h.RunFor(3);
    ASSERT_TRUE(Shown<FrameGame>());
    const GameModel* game = mgr().gameModel.get();
    ASSERT_TRUE(game && game->level && game->level->pic1);
    EXPECT_EQ(game->level->pic1->width, LevelArt::kPictureWidth);
    EXPECT_TRUE(game->level->pic1->PaintPending()) << "painted when first drawn, and nothing draws here";
    EXPECT_EQ(platform::Sprite::PaintedCount(), before);
}

}  // namespace
