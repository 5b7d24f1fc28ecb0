// The book list with more books than a screen holds: a cell per listed book in a grid that scrolls
// by drag, covers painted from the list (colour, emblem, or the book's number), and padlocks on
// the books the player has not reached.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "investigation/play/CellBook.h"
#include "investigation/play/FrameBookList.h"
#include "investigation/play/FrameChapterList.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/story/XmlTools.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UI.h"
#include "tests/support/Harness.h"
#include "tests/support/Investigation.h"

namespace {

using namespace investigation;
namespace fs = std::filesystem;

// Four steps up from this source file: play, investigation, tests, and then the folder that holds
// both tests and resources. Moving the file to another depth needs another count here.
const fs::path kResources = fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "resources";

// A resources folder listing these <Book> lines, each read from the authored book1 or book2 in turn.
fs::path BooksFolder(const std::string& name, const std::vector<std::string>& books) {
    const fs::path root = fs::path(::testing::TempDir()) / ("book-list-" + name);
    // A folder left by an earlier run would make the link calls below throw. Removing it deletes
    // the links themselves and leaves the authored folders they point to alone.
    fs::remove_all(root);
    fs::create_directories(root);
    fs::create_directory_symlink(kResources / "fonts", root / "fonts");
    std::ofstream list(root / "books.xml");
    list << "<Books>";
    for (size_t i = 0; i < books.size(); ++i) {
        // With i counted from zero, book1, book3, book5 and book7 link to the authored book1 and
        // the even ones to book2, so any number of books can be listed from two real ones.
        fs::create_directory_symlink(kResources / ("book" + std::to_string(i % 2 + 1)), root / ("book" + std::to_string(i + 1)));
        list << books[i];
    }
    // The stream closes when the function returns, so the whole list is on disk before the harness
    // reads it.
    list << "</Books>";
    return root;
}

// The order matters: the cover cases pick books by position, and the expected log lines name book
// 3 for its unknown emblem and book 5 for its unreadable colour.
const std::vector<std::string> kSevenBooks = {
    R"(<Book cover="#2c5a7a" emblem="story_lighthouse">The Lighthouse on Gull Rock</Book>)",
    R"(<Book cover="#6b2a36" emblem="story_train">The Night Express</Book>)",
    R"(<Book cover="#3d6b35" emblem="no_such_prop">Three</Book>)",
    R"(<Book>Four</Book>)",
    R"(<Book cover="blue">Five</Book>)",
    R"(<Book emblem="story_moon">Six</Book>)",
    R"(<Book cover="#44335a">Seven</Book>)",
};

class BookListTest : public ::testing::Test {
protected:
    // The folder is made while the harness's options are built, so it exists before the harness
    // starts. It is named after the running test, so no two tests here share one.
    explicit BookListTest(const std::vector<std::string>& books = kSevenBooks)
        : h({.resourcesRoot = BooksFolder(::testing::UnitTest::GetInstance()->current_test_info()->name(), books)}) {}

    // Both arguments are book indices from zero: Open(1) leaves the first two books open. They are
    // stored before the load so that the game starts with them. The assertion at the end leaves
    // only this function, so a test goes on after it fails.
    void Open(int unlockedBook, int currentBook = 0) {
        harness::OpenInvestigation(h, {.beforeLoad = [unlockedBook, currentBook] {
                                          platform::PlayerPrefs::SetInt("UnLockBook", unlockedBook);
                                          platform::PlayerPrefs::SetInt("BookIndex", currentBook);
                                      }});
        h.Tap(*MgrFrame::Get<FrameHome>().buttonBook);
        h.Step(2);
        ASSERT_TRUE(list().gameObject().activeSelf());
    }
    FrameBookList& list() { return MgrFrame::Get<FrameBookList>(); }
    CellBook& cell(size_t i) { return *list().cellBookList.at(i); }
    platform::Vector2 At(size_t i) { return platform::UI::ScreenCenterOf(cell(i).gameObject()); }
    // The view's lower and upper edges on screen.
    std::pair<float, float> ViewSpan() {
        const platform::RectTransform& view = platform::UI::RectOf(list().scrollBooks->gameObject());
        // The height comes from world corners and the centre from the screen, which fit together
        // only while one world unit is one screen pixel. Corner 0 is the lower left, corner 1 the
        // upper left.
        const float height = view.GetWorldCorners()[1].y - view.GetWorldCorners()[0].y;
        const float bottom = platform::UI::ScreenCenterOf(view).y - height / 2;
        return {bottom, bottom + height};
    }

    harness::Harness h;
};

TEST_F(BookListTest, EveryListedBookHasACellInRowsOfTwoThatScrollIntoViewByDrag) {
    Open(6);
    std::vector<std::string> names;
    for (const auto& c : list().cellBookList) names.push_back(c->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Book1", "Book2", "Book3", "Book4", "Book5", "Book6", "Book7", "ComingSoon"}));
    // Eight cells make four rows, and the last pairs the seventh book with the placeholder.
    for (size_t i = 0; i + 1 < names.size(); i += 2) {
        SCOPED_TRACE(names[i]);
        EXPECT_FLOAT_EQ(At(i).y, At(i + 1).y) << "side by side";
        EXPECT_LT(At(i).x, At(i + 1).x);
        if (i >= 2) {
            EXPECT_LT(At(i).y, At(i - 2).y) << "a row below the one before";
        }
    }

    ASSERT_TRUE(list().scrollBooks);
    // Read once for the whole test: scrolling moves the cells, while the view stays where it is.
    const auto [viewBottom, viewTop] = ViewSpan();
    EXPECT_LT(At(6).y, viewBottom) << "the seventh book starts below the view";

    // A finger drags the list up, as on a phone.
    const platform::Vector2 from = At(2);
    h.PointerDown(from);
    // Screen y grows upwards, so twenty moves of 60 carry the finger 1200 up and the cells with
    // it. A frame runs after each move, so the list sees a gradual drag and not one jump.
    for (int step = 1; step <= 20; ++step) {
        h.PointerMove({from.x, from.y + 60.0f * static_cast<float>(step)});
        h.Step();
    }
    h.PointerUp();
    // Gives the list time to come to rest before positions are compared and a cell is tapped.
    h.RunFor(1.0f);
    EXPECT_TRUE(list().gameObject().activeSelf()) << "a drag is no tap";
    EXPECT_GT(At(6).y, viewBottom) << "the seventh book has come into the view";
    EXPECT_LT(At(6).y, viewTop);

    h.Tap(*cell(6).button);
    h.Step(2);
    FrameChapterList& chapters = MgrFrame::Get<FrameChapterList>();
    ASSERT_TRUE(chapters.gameObject().activeSelf());
    EXPECT_EQ(chapters.bookIndex, 6);
}

TEST_F(BookListTest, TheListOpensWithThePlayersBookInView) {
    Open(6, 6);
    const auto [bottom, top] = ViewSpan();
    EXPECT_GT(At(6).y, bottom) << "the seventh book, the player's, shows at once";
    EXPECT_LT(At(6).y, top);
    EXPECT_TRUE(cell(6).selectBox->gameObject().activeSelf());
    h.Tap(*cell(6).button);
    h.Step(2);
    EXPECT_EQ(MgrFrame::Get<FrameChapterList>().bookIndex, 6) << "and takes its tap";

    // Back on the list with the first book the player's: the list is at its top again.
    MgrGame::ins->playerModel->bookIndex = 0;
    // The player's book is changed before the list opens again, because the opening is what brings
    // that book into view.
    MgrFrame::Transition(MgrFrame::Get<FrameChapterList>(), list(), 0, 0);
    h.Step(2);
    EXPECT_LT(At(0).y, top);
    EXPECT_GT(At(0).y, bottom);
    EXPECT_LT(At(6).y, bottom);
}

TEST_F(BookListTest, BooksAfterTheOneReachedArePadlockedAndTheirTapsGoNowhere) {
    Open(1);
    std::vector<bool> locked;
    // A cell without a padlock object counts as not locked, which is how the placeholder at the
    // end comes out false.
    for (const auto& c : list().cellBookList) locked.push_back(c->goLock && c->goLock->activeInHierarchy());
    EXPECT_EQ(locked, (std::vector<bool>{false, false, true, true, true, true, true, false}))
        << "the placeholder has no padlock";
    h.Tap(*cell(2).button);
    // Time passes before the check so that a chapter list opening late would be caught as well.
    h.RunFor(1.3f);
    EXPECT_TRUE(list().gameObject().activeSelf());
    EXPECT_FALSE(MgrFrame::Get<FrameChapterList>().gameObject().activeSelf());
    h.Tap(*cell(1).button);
    h.Step(2);
    EXPECT_EQ(MgrFrame::Get<FrameChapterList>().bookIndex, 1) << "a book reached opens";
}

TEST_F(BookListTest, CoversTakeTheListsColourAndEmblemAndShowTheNumberWithoutOne) {
    Open(6);
    struct Case {
        size_t book;
        platform::Color colour;
        bool emblem;  // else the number
        const char* why;
    };
    // The expected colours go through the same parser as the list. Where an attribute is missing
    // or does not read, the default stands in for that attribute alone: the sixth book keeps its
    // emblem on the default colour.
    const Case cases[] = {
        {0, XmlTools::ParseColor("#2c5a7a"), true, "colour and emblem as listed"},
        {1, XmlTools::ParseColor("#6b2a36"), true, "the train"},
        {2, XmlTools::ParseColor("#3d6b35"), false, "an emblem no prop draws"},
        {3, CellBook::DefaultCoverColour, false, "no attributes"},
        {4, CellBook::DefaultCoverColour, false, "a colour that does not read"},
        {5, CellBook::DefaultCoverColour, true, "an emblem without a colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CellBook& book = cell(c.book);
        EXPECT_EQ(book.imageCover->color(), c.colour);
        EXPECT_EQ(book.imageEmblem->gameObject().activeInHierarchy(), c.emblem);
        EXPECT_EQ(book.textNumber->gameObject().activeInHierarchy(), !c.emblem);
        // The number is filled in for every cover, also where an emblem hides it, so it is checked
        // in all cases.
        EXPECT_EQ(book.textNumber->text(), std::to_string(c.book + 1));
        if (c.emblem) {
            // An active image with no sprite, or an empty one, would pass the checks above and
            // still show nothing.
            EXPECT_TRUE(book.imageEmblem->sprite() && book.imageEmblem->sprite()->width > 0);
        }
    }
    EXPECT_EQ(cell(0).imageEmblem->sprite()->name, "story_lighthouse");
    EXPECT_TRUE(h.log().Contains("the emblem \"no_such_prop\" of book 3 is no story prop; its cover shows its number"));
    EXPECT_TRUE(h.log().Contains("book 5: cover not a colour"));
    EXPECT_FALSE(cell(7).imageCover) << "the placeholder has no cover";
}

}  // namespace
