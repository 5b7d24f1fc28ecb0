// The chapter list's art across visits: each chapter's atlas painted once while the game keeps it,
// every visit showing every chapter's picture, and what is kept staying within its budget.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "investigation/play/CellChapter.h"
#include "investigation/play/FrameChapterList.h"
#include "investigation/play/FrameHome.h"
#include "investigation/services/LevelArt.h"
#include "investigation/services/MgrSprite.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "tests/investigation/play/MenusFixture.h"

namespace {

using namespace investigation;
using platform::Resources;

class ChapterListArtTest : public menus_test::MenusFixture {
protected:
    FrameChapterList& ShowChapters(int book) {
        FrameChapterList& list = Get<FrameChapterList>();
        list.bookIndex = book;
        MgrFrame::Transition(Get<FrameHome>(), list, 0, 0);
        h.Step(2);
        return list;
    }
    void BackHome() {
        MgrFrame::Transition(Get<FrameChapterList>(), Get<FrameHome>(), 0, 0);
        h.Step(2);
    }
    int ChapterCount(int book) { return static_cast<int>(mgr().books[static_cast<size_t>(book)]->chapterList.size()); }
    static int Painted(const std::string& path) { return Resources::Registry().LoadCount(path); }
};

TEST_F(ChapterListArtTest, EachChaptersArtIsPaintedOnceAcrossVisitsAndEveryVisitShowsIt) {
    Load();
    ASSERT_EQ(ChapterCount(0), 3);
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
        }
        BackHome();
        // What the end of a level does: the resources let go of every atlas nothing holds.
        Resources::UnloadUnusedAssets();
    }
    for (int c = 0; c < ChapterCount(0); ++c) EXPECT_EQ(Painted(LevelArt::ChapterAtlasPath(0, c)), 1) << c;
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

}  // namespace
