// Level art as the game loads it: every pair of both books differs exactly at its points, atlases
// are made on load and released when unused, their sprites painted only when read and then just
// as if painted at once, the same books give the same pixels, damaged descriptions are caught,
// and the pictures can be written out as PNG files.
//
// Sections: books made for a test; both books' pairs and sprites; atlases loaded, released and
// painted when read; the same pixels for the same books; defaults and damaged descriptions;
// tampered atlases; an artist's sprite; PNG files read and written.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "investigation/art/ArtDescription.h"
#include "investigation/art/ArtPng.h"
#include "investigation/art/ArtScenes.h"
#include "investigation/art/LevelArt.h"
#include "investigation/art/SuspectArt.h"
#include "investigation/story/MgrInfo.h"
#include "investigation/story/StoryBooks.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/XmlDocument.h"
#include "tests/support/Harness.h"

using namespace investigation;
using platform::SpriteAtlas;

namespace {

// From tests/investigation/art/LevelArtTest.cpp the first parent_path() gives the art folder, the
// second investigation, the third tests and the fourth the root that holds resources. Moving this
// source file to another depth means changing the number of steps.
const std::filesystem::path kResources =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "resources";

using harness::NoScenes;

using harness::RegisterText;

// A file that cannot be opened gives an empty string rather than an error, so callers have to
// notice that themselves. The test that strips the art fields does, because stripping an empty
// text changes nothing and its ASSERT_NE then stops it.
std::string ReadBookFile(const std::string& book) {
    std::ifstream in(kResources / book / "book.xml");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Cuts the optional art attributes out of a book's raw text. Each name carries its leading space,
// so the cut leaves well-formed XML and cannot match the tail of a longer attribute name: <Level
// seed="7" time="night"> becomes <Level>.
std::string StripArtFields(std::string text) {
    for (const char* name : {" setting=\"", " seed=\"", " pictures=\"", " time=\"", " car=\"", " state=\"", " object=\"",
                             " change=\"", " size=\""}) {
        // The search resumes at the same offset, not after it, because erasing has moved the
        // following text down to that place and the next match may begin right there.
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
            // Starting past the whole name skips the opening quote, which is the name's last
            // character; otherwise that quote would be taken for the closing one and the value
            // would stay behind in the text.
            size_t close = text.find('"', at + std::string(name).size());
            text.erase(at, close + 1 - at);
        }
    }
    return text;
}

// A one-chapter book whose only level holds the given points.
std::string SmallBook(const std::string& levelAttributes, const std::string& points) {
    // The attributes are glued straight onto "<Level", so a non-empty string has to begin with a
    // space. The one clue, clue_x, gives the chapter atlas a clue sprite, which the PNG test looks
    // for by name.
    return "<Book><Game><ChapterCount>1</ChapterCount><FailList/></Game><Chapter><Title>T</Title>"
           "<Description>D</Description><LevelCount>1</LevelCount><Levels><Level" +
           levelAttributes + "><Points>" + points +
           "</Points></Level></Levels><ClueList><Clue><Name>clue_x</Name><Description>d</Description></Clue>"
           "</ClueList></Chapter></Book>";
}

// Folds the bytes in order with an xor and a multiply that wraps at 64 bits, so pixels that change
// places normally change the result too. The width and height are not part of the hash. Reading
// Pixels() is also what makes a lazy sprite paint itself, so hashing one raises PaintedCount().
uint64_t HashPixels(const platform::Sprite& s) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : s.Pixels()) h = (h ^ b) * 1099511628211ull;
    return h;
}

// Every line gets its newline, the last included, and an empty list gives an empty string. The
// portrait test compares against this exact form.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// GoogleTest constructs the fixture anew for each test, so every test has its own harness and
// registers the books it needs before it calls RegisterLevelArt().
class LevelArtTest : public ::testing::Test {
protected:
    harness::Harness h{NoScenes()};
};

TEST_F(LevelArtTest, EveryLevelOfEveryBookDiffersExactlyAtItsPointsAndHasEverySprite) {
    const int books = RegisterStoryBooks(kResources);
    ASSERT_EQ(books, static_cast<int>(ReadBookList(kResources).titles.size()));
    int atlases = 0;
    for (int b = 1; b <= books; ++b) {
        // Resource paths number books from 1, while the path helpers such as LevelAtlasPath count
        // books, chapters and levels from 0.
        std::shared_ptr<MgrInfo> book = MgrInfo::Load("book" + std::to_string(b) + "/book");
        ASSERT_TRUE(book);
        // A chapter brings one atlas of its own and one for each level. A book of three chapters
        // with two levels each and suspects would count 3 * (1 + 2) + 1 = 10.
        for (const InfoChapter& c : book->chapterList) atlases += 1 + static_cast<int>(c.infoLevelList.size());
        if (book->game.hasSuspects) ++atlases;  // the portraits
    }
    // The books have to be registered by now, because the number of atlases follows from their
    // chapters, levels and suspects.
    EXPECT_EQ(RegisterLevelArt(), atlases);
    std::vector<std::string> problems = CheckLevelArt();
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    // Counted after CheckLevelArt() has been through the atlases, so one that the check left in
    // memory would show up here as a number above books + 2.
    EXPECT_EQ(platform::Resources::Registry().loadedAssetCount(), books + 2)
        << "only the books, their list and their covers stay in memory";

    // The authored kinds of level: a single picture with patches, and a pair.
    std::shared_ptr<SpriteAtlas> single = platform::Resources::Load<SpriteAtlas>("book1/atlas/chapter2/level1");
    ASSERT_TRUE(single);
    // The sprite names tell the two kinds of level apart: a single picture has "pic" and its
    // patches, a pair has "1" and "2". Each kind is also checked for the absence of the other's
    // picture.
    EXPECT_TRUE(single->GetSprite("pic"));
    ASSERT_TRUE(single->GetSprite("patch/logbook"));
    EXPECT_EQ(single->GetSprite("patch/logbook")->width, LevelArt::kTapSize);
    EXPECT_FALSE(single->GetSprite("1"));
    std::shared_ptr<SpriteAtlas> pair = platform::Resources::Load<SpriteAtlas>("book1/atlas/chapter1/level1");
    ASSERT_TRUE(pair && pair->GetSprite("1") && pair->GetSprite("2"));
    EXPECT_EQ(pair->GetSprite("1")->width, LevelArt::kPictureWidth);
    EXPECT_EQ(pair->GetSprite("1")->height, LevelArt::kPictureHeight);
    EXPECT_FALSE(pair->GetSprite("pic"));
}

TEST_F(LevelArtTest, AtlasesAreDrawnWhenLoadedAndReleasedOnceUnused) {
    RegisterStoryBooks(kResources);
    RegisterLevelArt();
    platform::ResourceRegistry& registry = platform::Resources::Registry();
    // The indices count from 0, so this is the second book, first chapter, third level.
    const std::string path = LevelArt::LevelAtlasPath(1, 0, 2);
    EXPECT_EQ(registry.LoadCount(path), 0) << "nothing is drawn at registration";
    std::shared_ptr<SpriteAtlas> held = platform::Resources::Load<SpriteAtlas>(path);
    ASSERT_TRUE(held);
    platform::Resources::UnloadUnusedAssets();
    // Comparing the pointers shows that the second load hands back the very atlas that is held,
    // and the load count staying at 1 shows that nothing was built again.
    EXPECT_EQ(platform::Resources::Load<SpriteAtlas>(path), held) << "kept while a level holds it";
    EXPECT_EQ(registry.LoadCount(path), 1);
    held.reset();
    // The reference has to be dropped first, or the atlas would still count as used. The sweep
    // above already ran while it was held, so this one has just the atlas to release and returns
    // 1.
    EXPECT_EQ(platform::Resources::UnloadUnusedAssets(), 1);
    EXPECT_TRUE(platform::Resources::Load<SpriteAtlas>(path));
    EXPECT_EQ(registry.LoadCount(path), 2);
}

TEST_F(LevelArtTest, TheSameBooksGiveTheSamePixels) {
    RegisterStoryBooks(kResources);
    RegisterLevelArt();
    // The atlas pointer is local to the lambda and gone when it returns, which lets the
    // UnloadUnusedAssets() below release the atlas. Only the hashes outlive the call, in the order
    // of the atlas's sprites.
    auto hashes = [](const std::string& path) {
        std::shared_ptr<SpriteAtlas> atlas = platform::Resources::Load<SpriteAtlas>(path);
        std::vector<uint64_t> out;
        for (const platform::SpritePtr& s : atlas->sprites()) out.push_back(HashPixels(*s));
        return out;
    };
    for (const std::string& path : {LevelArt::LevelAtlasPath(0, 0, 0), LevelArt::LevelAtlasPath(1, 1, 2),
                                   LevelArt::ChapterAtlasPath(0, 1)}) {
        std::vector<uint64_t> first = hashes(path);
        platform::Resources::UnloadUnusedAssets();
        EXPECT_EQ(hashes(path), first) << path;
        EXPECT_EQ(platform::Resources::Registry().LoadCount(path), 2) << "drawn afresh the second time";
    }
    // Index 0 is the first sprite of each atlas. The levels compared are the first of the first
    // chapter and the first of the third.
    EXPECT_NE(hashes(LevelArt::LevelAtlasPath(0, 0, 0))[0], hashes(LevelArt::LevelAtlasPath(0, 2, 0))[0])
        << "two shore levels with different seeds are different pictures";
}

TEST_F(LevelArtTest, ALoadedAtlasPaintsOnlyTheSpritesReadWithThePixelsOfOnePaintedAtOnce) {
    RegisterStoryBooks(kResources);
    RegisterLevelArt();
    std::shared_ptr<MgrInfo> book = MgrInfo::Load("book1/book");
    auto text = platform::Resources::Load<platform::TextAsset>("book1/book");
    ASSERT_TRUE(book && text);
    // Read takes both the parsed book and its raw text. The 1 goes with "book1", while the path
    // helpers count from 0, so LevelAtlasPath(0, 1, 0) below names the same level as
    // chapters[1].levels[0] here.
    std::optional<ArtDescription> art = ArtDescription::Read(1, *book, text->text);
    ASSERT_TRUE(art && art->chapters.size() > 1);
    const ArtDescription::Chapter& chapter = art->chapters[1];
    // The cases need a single picture first and a pair second, so that both ways of building a
    // level atlas are covered. If the book's second chapter is rearranged, the test stops here
    // instead of comparing the wrong things.
    ASSERT_TRUE(chapter.levels.size() > 1 && chapter.levels[0].singlePicture && !chapter.levels[1].singlePicture);
    struct Case {
        std::string path;
        std::shared_ptr<SpriteAtlas> atOnce;
    };
    // BuildLevelAtlas and BuildChapterAtlas paint as they build. That happens here, before the
    // loop first reads the paint counter, so their work is not counted against the lazy atlases.
    const Case cases[] = {{LevelArt::LevelAtlasPath(0, 1, 0), LevelArt::BuildLevelAtlas(chapter.levels[0])},
                          {LevelArt::LevelAtlasPath(0, 1, 1), LevelArt::BuildLevelAtlas(chapter.levels[1])},
                          {LevelArt::ChapterAtlasPath(0, 1), LevelArt::BuildChapterAtlas(chapter)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Taken afresh for each case, because the counter is shared by all sprites and keeps what
        // the earlier cases added.
        const int64_t before = platform::Sprite::PaintedCount();
        std::shared_ptr<SpriteAtlas> loaded = platform::Resources::Load<SpriteAtlas>(c.path);
        ASSERT_TRUE(loaded);
        ASSERT_EQ(loaded->spriteCount(), c.atOnce->spriteCount());
        EXPECT_EQ(platform::Sprite::PaintedCount(), before) << "loading paints nothing";
        // A copy made before painting paints the same pixels, first, and leaves the original its own.
        const platform::Sprite early = *loaded->sprites().front();
        // Hashing the copy paints the copy alone. The original must still be pending when the loop
        // below reaches it, and this is the extra 1 in the count after the loop.
        EXPECT_EQ(HashPixels(early), HashPixels(*c.atOnce->GetSprite(early.name))) << early.name;
        // Last sprite first: a level's second picture or last patch read before its first.
        for (int i = loaded->spriteCount() - 1; i >= 0; --i) {
            const platform::Sprite& lazy = *loaded->sprites()[static_cast<size_t>(i)];
            const platform::SpritePtr painted = c.atOnce->GetSprite(lazy.name);
            ASSERT_TRUE(painted) << lazy.name;
            EXPECT_EQ(lazy.width, painted->width) << lazy.name;
            EXPECT_EQ(lazy.height, painted->height) << lazy.name;
            // This has to come before the hash on the next line, since reading the pixels ends the
            // pending state. The width and height above can be read without painting.
            EXPECT_TRUE(lazy.PaintPending()) << lazy.name;
            EXPECT_EQ(HashPixels(lazy), HashPixels(*painted)) << lazy.name;
            // Four bytes for each pixel: red, green, blue and alpha.
            EXPECT_EQ(lazy.Pixels().size(), static_cast<size_t>(lazy.width) * static_cast<size_t>(lazy.height) * 4);
        }
        // For an atlas of two sprites the counter rises by 3: one for the early copy and two for
        // the originals. The repeated Pixels() calls in the loop add nothing, because a painted
        // sprite keeps its pixels.
        EXPECT_EQ(platform::Sprite::PaintedCount(), before + 1 + loaded->spriteCount()) << "each sprite painted once";
    }
}

TEST_F(LevelArtTest, BooksWithoutArtFieldsReadTheSameAndStillGetPictures) {
    std::vector<std::string> texts;
    for (size_t b = 1; b <= ReadBookList(kResources).titles.size(); ++b) texts.push_back(ReadBookFile("book" + std::to_string(b)));
    for (size_t b = 0; b < texts.size(); ++b) {
        std::string path = "book" + std::to_string(b + 1) + "/book";
        // Makes sure there were art fields to remove; without them the two books compared below
        // would be the same text and the test would prove nothing.
        ASSERT_NE(StripArtFields(texts[b]), texts[b]);
        RegisterText(path, texts[b]);
        // Loaded before the stripped text is registered under the same path, because the second
        // registration takes the place of the first.
        std::shared_ptr<MgrInfo> with = MgrInfo::Load(path);
        RegisterText(path, StripArtFields(texts[b]));
        std::shared_ptr<MgrInfo> without = MgrInfo::Load(path);
        ASSERT_TRUE(with && without);
        ASSERT_EQ(with->chapterList.size(), without->chapterList.size());
        for (size_t c = 0; c < with->chapterList.size(); ++c) {
            const InfoChapter& a = with->chapterList[c];
            const InfoChapter& z = without->chapterList[c];
            // The sizes are asserted, not merely expected, because the loops below index both
            // books by the count of the first.
            ASSERT_EQ(a.infoLevelList.size(), z.infoLevelList.size());
            for (size_t l = 0; l < a.infoLevelList.size(); ++l) {
                EXPECT_EQ(a.infoLevelList[l].mode, z.infoLevelList[l].mode);
                ASSERT_EQ(a.infoLevelList[l].pointList.size(), z.infoLevelList[l].pointList.size());
                for (size_t p = 0; p < a.infoLevelList[l].pointList.size(); ++p) {
                    const InfoPoint& pa = a.infoLevelList[l].pointList[p];
                    const InfoPoint& pz = z.infoLevelList[l].pointList[p];
                    EXPECT_EQ(pa.name, pz.name);
                    EXPECT_EQ(pa.point, pz.point);
                    EXPECT_EQ(pa.mode, pz.mode);
                }
            }
        }
    }
    // The stripped books are registered now: their pictures come from the point names alone.
    RegisterLevelArt();
    std::vector<std::string> problems = CheckLevelArt();
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    EXPECT_FALSE(h.log().Contains("unknown")) << "leaving a field out is not an error";
}

TEST_F(LevelArtTest, UnknownNamesAreLoggedAndDrawnAsDefaults) {
    // Every art field but seed and pictures gets a value the library does not know, spread over
    // the level and its two points, so that one load brings out each message listed below.
    RegisterText("book1/book", SmallBook(R"( setting="moonbase" time="noon" car="caboose" state="ruined")",
                                         R"(<Point name="cup" object="spaceship" change="explode">300,300</Point>)"
                                         R"(<Point name="rope" size="huge">700,400</Point>)"));
    RegisterText("book2/book", ReadBookFile("book2"));
    RegisterLevelArt();
    // The log is searched for parts of lines. The car message is cut off before the setting's
    // name, so the test does not depend on which setting stands in for "moonbase". For the cup,
    // the replacement object comes from the point's own name.
    for (const char* line : {"book1 chapter1 level1: unknown setting \"moonbase\"",
                             "book1 chapter1 level1 point \"cup\": unknown object \"spaceship\", drawing a cup",
                             "book1 chapter1 level1 point \"cup\": unknown change \"explode\"",
                             "book1 chapter1 level1 point \"rope\": size \"huge\"",
                             "book1 chapter1 level1: unknown time \"noon\"", "car \"caboose\" is no variant of a",
                             "book1 chapter1 level1: unknown state \"ruined\""}) {
        EXPECT_TRUE(h.log().Contains(line)) << line;
    }
    std::shared_ptr<MgrInfo> book = MgrInfo::Load("book1/book");
    std::shared_ptr<SpriteAtlas> atlas = platform::Resources::Load<SpriteAtlas>("book1/atlas/chapter1/level1");
    ASSERT_TRUE(book && atlas);
    // Falling back is not enough by itself: the picture drawn from the defaults must pass the same
    // check as an authored level.
    std::vector<std::string> problems = LevelArt::CheckLevel("here", book->chapterList[0].infoLevelList[0], *atlas);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// One small level read from its text as the game reads it, with its atlas painted now.
struct DrawnLevel {
    // Both readings of the text are kept because the tests need both: CheckLevel compares the
    // atlas with the level in info, while the look, sizes and tap corners are read from art.
    MgrInfo info;
    ArtDescription::Level art;
    std::shared_ptr<SpriteAtlas> atlas;
};

// Goes round the resource registry, so nothing has to be registered and nothing stays behind for
// the next case. Text that does not parse or cannot be read as art leaves atlas null, which
// callers must test before using it. A book without a chapter or level makes at(0) throw.
DrawnLevel Draw(const std::string& text) {
    DrawnLevel out;
    std::optional<platform::XmlDocument> doc = platform::XmlDocument::Parse(text, "test");
    if (!doc) return out;
    out.info.ReadXml(doc->Root());
    std::optional<ArtDescription> art = ArtDescription::Read(1, out.info, text);
    if (!art) return out;
    out.art = art->chapters.at(0).levels.at(0);
    out.atlas = LevelArt::BuildLevelAtlas(out.art);
    return out;
}

// Averages red, green and blue and leaves alpha out. Two pixels of (10, 20, 30) and (40, 50, 60)
// fill 8 bytes, of which 8 / 4 * 3 = 6 are colour, so the result is 210 / 6 = 35. The sprite must
// have pixels, or this divides by zero.
double MeanLight(const platform::Sprite& s) {
    double sum = 0;
    const std::vector<uint8_t>& px = s.Pixels();
    for (size_t i = 0; i < px.size(); i += 4) sum += px[i] + px[i + 1] + px[i + 2];
    return sum / static_cast<double>(px.size() / 4 * 3);
}

TEST_F(LevelArtTest, EachLookIsItsOwnSceneAndPairsStillDifferOnlyAtTheirPoints) {
    // The same three points serve every case, so two first pictures can differ only through the
    // level's attributes. That is what makes the comparison of hashes below meaningful.
    const std::string points = R"(<Point name="watch" object="clock" change="reshape">200,300</Point>)"
                               R"(<Point name="suitcase" object="case" change="recolour">700,300</Point>)"
                               R"(<Point name="prints" object="footprint" change="add">400,650</Point>)";
    struct Case {
        const char* attributes;
        ArtScenes::Time time;
        const char* variant;
        bool abandoned;
    };
    // Each row gives the attributes and the look they should be read as. A field left out is read
    // as day, no variant and not abandoned, and state="kept" comes to the same as no state.
    const std::vector<Case> cases = {
        {R"( setting="carriage")", ArtScenes::Time::Day, "", false},
        {R"( setting="carriage" time="night")", ArtScenes::Time::Night, "", false},
        {R"( setting="carriage" car="sleeper")", ArtScenes::Time::Day, "sleeper", false},
        {R"( setting="carriage" car="dining" time="dawn")", ArtScenes::Time::Dawn, "dining", false},
        {R"( setting="carriage" car="mail")", ArtScenes::Time::Day, "mail", false},
        {R"( setting="carriage" car="luggage")", ArtScenes::Time::Day, "luggage", false},
        {R"( setting="washroom")", ArtScenes::Time::Day, "", false},
        {R"( setting="study" state="abandoned" time="night")", ArtScenes::Time::Night, "", true},
        {R"( setting="study" state="kept")", ArtScenes::Time::Day, "", false},
        {R"( setting="museum")", ArtScenes::Time::Day, "", false},
        {R"( setting="museum" time="night")", ArtScenes::Time::Night, "", false},
        {R"( setting="library" time="dawn" state="abandoned")", ArtScenes::Time::Dawn, "", true},
        {R"( setting="library" time="night")", ArtScenes::Time::Night, "", false},
        {R"( setting="studio")", ArtScenes::Time::Day, "", false},
        {R"( setting="studio" time="night" state="abandoned")", ArtScenes::Time::Night, "", true},
    };
    std::vector<uint64_t> seen;
    // Filled only by the two rows whose attributes match the strings compared below, character for
    // character. Rewording either row leaves its value empty, and the assertion after the loop
    // reports it.
    std::optional<double> dayLight, nightLight;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        DrawnLevel level = Draw(SmallBook(c.attributes, points));
        ASSERT_TRUE(level.atlas);
        EXPECT_EQ(level.art.look.time, c.time);
        EXPECT_EQ(level.art.look.variant, c.variant);
        EXPECT_EQ(level.art.look.abandoned, c.abandoned);
        std::vector<std::string> problems = LevelArt::CheckLevel("here", level.info.chapterList[0].infoLevelList[0], *level.atlas);
        EXPECT_TRUE(problems.empty()) << Joined(problems);
        platform::SpritePtr first = level.atlas->GetSprite("1");
        ASSERT_TRUE(first);
        const uint64_t hash = HashPixels(*first);
        // Searched before this hash is added to the list, otherwise every picture would find
        // itself.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), hash), 0) << "each look draws a scene of its own";
        seen.push_back(hash);
        if (std::string(c.attributes) == R"( setting="carriage")") dayLight = MeanLight(*first);
        if (std::string(c.attributes) == R"( setting="carriage" time="night")") nightLight = MeanLight(*first);
        // A watch stays smaller than the suitcase however much room they have.
        EXPECT_LT(level.art.points[0].size, level.art.points[1].size);
    }
    ASSERT_TRUE(dayLight && nightLight);
    // Asks for a clear difference and not just any: a day picture with a mean of 120 needs a night
    // one below 96.
    EXPECT_LT(*nightLight, *dayLight * 0.8) << "a night carriage is darker than a day one";
}

TEST_F(LevelArtTest, TheMuseumLibraryAndStudioShowTheirPiecesChangedOnlyAtTheirPoints) {
    // Each setting with its own pieces in every change, high on the wall, at middle height and on
    // the floor, by day and at night, as a pair and as one picture with patches.
    struct Case {
        const char* setting;
        std::vector<std::pair<const char*, const char*>> objects;  // object, change
    };
    const Case cases[] = {
        {"museum", {{"painting", "reshape"}, {"statue", "recolour"}, {"vase", "remove"}, {"medal", "add"}, {"frame", "recolour"}}},
        {"library", {{"globe", "reshape"}, {"inkwell", "add"}, {"candlestick", "recolour"}, {"decanter", "reshape"}, {"ladder", "remove"}}},
        {"studio", {{"painting", "add"}, {"brush", "reshape"}, {"palette", "recolour"}, {"letter", "reshape"}, {"easel", "recolour"}}},
    };
    // One place for each object, by index, so a setting in the table above may have at most five
    // objects unless places are added here.
    const char* const places[] = {"200,190", "520,300", "820,420", "340,560", "700,650"};
    for (const Case& c : cases) {
        std::vector<std::string> kinds;
        for (const char* look : {"", R"( time="night")", R"( pictures="1")"}) {
            SCOPED_TRACE(std::string(c.setting) + look);
            std::string points;
            // Emptied for each look, so that after the loop the list holds the setting's pieces
            // once and not three times over when SettingFor is asked about them.
            kinds.clear();
            for (size_t i = 0; i < c.objects.size(); ++i) {
                std::string at = places[i];
                // A single picture's point is its patch's corner.
                if (std::string(look).find("pictures") != std::string::npos) {
                    const size_t comma = at.find(',');
                    // Moves the point up and left by 60, so "200,190" becomes "140,130" and the
                    // piece stays around the same part of the picture although the number now
                    // means a corner.
                    at = std::to_string(std::stoi(at.substr(0, comma)) - 60) + "," + std::to_string(std::stoi(at.substr(comma + 1)) - 60);
                }
                points += std::string("<Point name=\"p") + std::to_string(i) + "\" object=\"" + c.objects[i].first + "\" change=\"" +
                          c.objects[i].second + "\">" + at + "</Point>";
                kinds.push_back(c.objects[i].first);
            }
            DrawnLevel level = Draw(SmallBook(std::string(" setting=\"") + c.setting + "\"" + look, points));
            ASSERT_TRUE(level.atlas);
            EXPECT_EQ(level.art.look.setting, c.setting);
            std::vector<std::string> problems = LevelArt::CheckLevel("here", level.info.chapterList[0].infoLevelList[0], *level.atlas);
            EXPECT_TRUE(problems.empty()) << Joined(problems);
        }
        EXPECT_EQ(ArtScenes::SettingFor(kinds), c.setting) << "its own pieces call for it";
    }
}

TEST_F(LevelArtTest, ThingsThatHangFlyOrLieOnTheFloorGetNoShelf) {
    // With change="add" a point's object is missing from picture 1, so what shows at the point
    // there is scenery alone: a shelf under what stands, nothing under what hangs, flies or lies
    // on the floor (a footprint high on a wall stands on nothing).
    auto firstAtPoint = [&](const std::string& kind) {
        // The point p stays at 300,300 and the crate at 800,650 in every call, and only the kind
        // of p changes. Any difference between two hashes therefore comes from what the scene puts
        // there for that kind.
        const std::string points = "<Point name=\"p\" object=\"" + kind + "\" change=\"add\">300,300</Point>"
                                   "<Point name=\"q\" object=\"crate\" change=\"remove\">800,650</Point>";
        DrawnLevel level = Draw(SmallBook(R"( setting="study")", points));
        platform::SpritePtr first = level.atlas ? level.atlas->GetSprite("1") : nullptr;
        // Zero stands for a level that could not be drawn; the assertion on the footprint below
        // tests for it.
        if (!first) return uint64_t{0};
        const ArtDescription::Point& p = level.art.points[0];
        uint64_t hash = 1469598103934665603ull;
        for (int y = p.tapY; y < p.tapY + LevelArt::kTapSize; ++y) {
            for (int x = p.tapX; x < p.tapX + LevelArt::kTapSize; ++x) {
                // Rows lie one after another with four bytes a pixel. In a picture 1024 wide, the
                // pixel at x 300, y 300 starts at byte (300 * 1024 + 300) * 4 = 1230000.
                const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(first->width) + static_cast<size_t>(x)) * 4;
                for (size_t k = 0; k < 4; ++k) hash = (hash ^ first->Pixels()[i + k]) * 1099511628211ull;
            }
        }
        return hash;
    };
    // A footprint lies on the floor and has nothing drawn beneath it, so its hash is the bare wall
    // that the other kinds are measured against.
    const uint64_t bare = firstAtPoint("footprint");
    ASSERT_NE(bare, 0u);
    EXPECT_NE(firstAtPoint("cup"), bare) << "a cup stands on a shelf";
    for (const char* kind : {"bird", "frame", "coat", "painting", "easel", "ladder"}) EXPECT_EQ(firstAtPoint(kind), bare) << kind;
    EXPECT_NE(firstAtPoint("statue"), bare) << "a statue stands on a shelf";
}

struct DamageCase {
    const char* what;
    std::string levelAttributes;
    std::string points;
    // Parts of lines that must all appear in the joined report; further lines in the report do not
    // fail the case.
    std::vector<std::string> expected;
};

TEST_F(LevelArtTest, DamagedDescriptionsAreCaughtByTheCheck) {
    // In the first case the objects are 260 large but their points are only 120 apart across and
    // 20 down, so the drawings run into each other and out of their own tap rectangles.
    const DamageCase cases[] = {
        {"objects so large they overlap beyond their rectangles", "",
         R"(<Point name="kettle" object="kettle" change="recolour" size="260">300,300</Point>)"
         R"(<Point name="cup" object="cup" change="remove" size="260">420,320</Point>)",
         {"here point \"kettle\": ", "here point \"cup\": ", "differ outside every tap rectangle"}},
        {"a change too small to see", "",
         R"(<Point name="key" object="key" change="remove" size="20">300,300</Point>)"
         R"(<Point name="cup" object="cup" change="add">700,300</Point>)",
         {"here point \"key\": the difference covers only"}},
        {"a point off the picture's edge", R"( pictures="1")",
         R"(<Point name="map" object="map" change="remove">950,700</Point>)",
         {"here point \"map\": its patch reaches beyond the picture"}},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        RegisterText("book1/book", SmallBook(c.levelAttributes, c.points));
        // Has to run again in each round, after the new text, so that the atlas loaded from the
        // same path is drawn from this case's book and not from the one before.
        RegisterLevelArt();
        std::shared_ptr<MgrInfo> book = MgrInfo::Load("book1/book");
        std::shared_ptr<SpriteAtlas> atlas = platform::Resources::Load<SpriteAtlas>("book1/atlas/chapter1/level1");
        ASSERT_TRUE(book && atlas);
        std::string problems = Joined(LevelArt::CheckLevel("here", book->chapterList[0].infoLevelList[0], *atlas));
        for (const std::string& e : c.expected) EXPECT_NE(problems.find(e), std::string::npos) << problems;
    }
}

TEST_F(LevelArtTest, TamperedAtlasesAreCaughtByTheCheck) {
    RegisterStoryBooks(kResources);
    RegisterLevelArt();
    std::shared_ptr<MgrInfo> book = MgrInfo::Load("book1/book");
    // These two are references into the loaded book, so book has to stay alive until the end of
    // the test.
    const InfoLevel& pairLevel = book->chapterList[0].infoLevelList[0];
    const InfoLevel& singleLevel = book->chapterList[1].infoLevelList[0];
    std::shared_ptr<SpriteAtlas> pair = platform::Resources::Load<SpriteAtlas>(LevelArt::LevelAtlasPath(0, 0, 0));
    std::shared_ptr<SpriteAtlas> single = platform::Resources::Load<SpriteAtlas>(LevelArt::LevelAtlasPath(0, 1, 0));

    // Picture 2 that is picture 1 again: no point's change shows.
    SpriteAtlas same("same", {pair->GetSprite("1")});
    // Sprites are looked up by name, so the repeated picture needs the name "2". The name is
    // changed on a copy because pair goes on using the original as "1".
    auto copy = std::make_shared<platform::Sprite>(*pair->GetSprite("1"));
    copy->name = "2";
    same.Add(copy);
    std::string lines = Joined(LevelArt::CheckLevel("here", pairLevel, same));
    for (const InfoPoint& p : pairLevel.pointList) {
        EXPECT_NE(lines.find("here point \"" + p.name + "\": the two pictures do not differ"), std::string::npos) << lines;
    }

    // A stray mark far from every point.
    auto marked = std::make_shared<platform::Sprite>(*pair->GetSprite("2"));
    for (int y = 20; y < 30; ++y) {
        // Flips the red byte of a 10 by 10 square. Xor with 0xff changes any value, 200 to 55 for
        // example, so exactly 100 pixels differ, the number the message must give. The 1024 is the
        // picture's row width and must follow it.
        for (int x = 20; x < 30; ++x) marked->Pixels()[(static_cast<size_t>(y) * 1024 + static_cast<size_t>(x)) * 4] ^= 0xff;
    }
    SpriteAtlas stray("stray", {pair->GetSprite("1"), marked});
    EXPECT_NE(Joined(LevelArt::CheckLevel("here", pairLevel, stray)).find("100 pixels near it differ outside every tap rectangle"),
              std::string::npos);

    // Missing sprites, as the level model asks for them.
    SpriteAtlas noSecond("no second", {pair->GetSprite("1")});
    EXPECT_NE(Joined(LevelArt::CheckLevel("here", pairLevel, noSecond)).find("here: the atlas has no sprite \"2\""),
              std::string::npos);
    SpriteAtlas noPatch("no patch", {});
    // Takes over every sprite but one. A point in a single picture has two patches, its name and
    // its name with a "b" added, and leaving out just the second must be reported too.
    for (const platform::SpritePtr& s : single->sprites()) {
        if (s->name != "patch/pencilb") noPatch.Add(s);
    }
    EXPECT_NE(Joined(LevelArt::CheckLevel("here", singleLevel, noPatch)).find("here point \"pencil\": the atlas has no sprite \"patch/pencilb\""),
              std::string::npos);
    SpriteAtlas emptyChapter("empty", {});
    // The check goes on after the first missing sprite, so one report names them all, including
    // the clue picture that this chapter's own list asks for.
    std::string chapterLines = Joined(LevelArt::CheckChapter("here", book->chapterList[0], emptyChapter));
    for (const char* name : {"\"chapter\"", "\"ending_correct\"", "\"ending_wrong\"", "\"find_clue\"", "\"clue_bootprint\""}) {
        EXPECT_NE(chapterLines.find(name), std::string::npos) << name;
    }
}

TEST_F(LevelArtTest, ARegisteredSpriteTakesThePlaceOfTheDrawnOne) {
    RegisterStoryBooks(kResources);
    RegisterLevelArt();
    auto given = std::make_shared<platform::Sprite>();
    given->width = 2;
    given->height = 1;
    given->Pixels() = {1, 2, 3, 255, 4, 5, 6, 255};
    // The path is the atlas's path followed by the sprite's name, and the sprite gets its name
    // from there, as it is registered without one. It is registered before the atlas is loaded;
    // the portrait test does so even before RegisterLevelArt(), and either order works.
    platform::Resources::Register<platform::Sprite>("book2/atlas/chapter1/chapter/clue_ticket", given);
    std::shared_ptr<SpriteAtlas> atlas = platform::Resources::Load<SpriteAtlas>("book2/atlas/chapter1/chapter");
    ASSERT_TRUE(atlas && atlas->GetSprite("clue_ticket"));
    EXPECT_EQ(atlas->GetSprite("clue_ticket")->Pixels(), given->Pixels());
    EXPECT_EQ(atlas->GetSprite("clue_ticket")->name, "clue_ticket");
    EXPECT_GT(atlas->GetSprite("find_clue")->width, 2) << "the others are still drawn";
}

TEST_F(LevelArtTest, TheStoryPropsAtlasHoldsEveryPropAtItsSizePaintedOnlyWhenRead) {
    struct Case {
        const char* name;
        int width, height;
    };
    const Case cases[] = {{"story_lighthouse", 150, 560}, {"story_museum", 520, 620},  {"story_empty_frame", 300, 240},
                          {"story_portrait", 300, 380},   {"story_manor", 700, 520},   {"story_bookcase", 540, 700},
                          {"story_easel", 260, 420},      {"story_skylight", 360, 300},
                          {"story_cloud", 240, 120},      {"story_cloud_dusk", 240, 120}, {"story_page", 120, 160},
                          {"story_compartment_window", 280, 180}, {"story_open_door", 200, 420},
                          {"story_jewel_case", 120, 90},  {"story_tank", 300, 180},     {"story_sun", 300, 300},
                          {"story_sign", 320, 110},       {"story_panelling", 640, 700}};
    const int64_t before = platform::Sprite::PaintedCount();
    std::shared_ptr<SpriteAtlas> atlas = LevelArt::LazyStoryPropsAtlas();
    // A second atlas made on its own, so the hash comparison in the loop sets two separate
    // paintings side by side and not one sprite against itself.
    std::shared_ptr<SpriteAtlas> again = LevelArt::LazyStoryPropsAtlas();
    EXPECT_EQ(platform::Sprite::PaintedCount(), before) << "making the atlas paints nothing";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::SpritePtr sprite = atlas->GetSprite(c.name);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->width, c.width);
        EXPECT_EQ(sprite->height, c.height);
        // Something of substance is painted: a fair share of the sprite is opaque.
        size_t opaque = 0;
        // Starts at byte 3, the first pixel's alpha, and steps from alpha to alpha. For
        // story_cloud, 240 by 120, more than 7200 of the 28800 pixels must be above 200.
        for (size_t i = 3; i < sprite->Pixels().size(); i += 4) opaque += sprite->Pixels()[i] > 200 ? 1 : 0;
        EXPECT_GT(opaque, static_cast<size_t>(c.width * c.height) / 4);
        EXPECT_EQ(HashPixels(*sprite), HashPixels(*again->GetSprite(c.name))) << "the same pixels every time";
    }
}

// The suspects' portraits go the way of every other drawn picture: an atlas per book, painted when
// first read, an artist's picture in place of a drawn one, and checked.
TEST_F(LevelArtTest, PortraitsAreABooksAtlasPaintedOnReadAndAnArtistsPictureReplacesOne) {
    RegisterStoryBooks(kResources);
    auto given = std::make_shared<platform::Sprite>();
    given->width = 2;
    given->height = 1;
    given->Pixels() = {9, 8, 7, 255, 6, 5, 4, 255};
    platform::Resources::Register<platform::Sprite>("book1/atlas/suspects/ezra", given);
    RegisterLevelArt();
    EXPECT_EQ(SuspectArt::AtlasPath(0), "book1/atlas/suspects");
    platform::ResourceRegistry& registry = platform::Resources::Registry();
    EXPECT_EQ(registry.LoadCount(SuspectArt::AtlasPath(0)), 0) << "nothing is painted at registration";
    std::shared_ptr<SpriteAtlas> atlas = platform::Resources::Load<SpriteAtlas>(SuspectArt::AtlasPath(0));
    ASSERT_TRUE(atlas);
    std::shared_ptr<MgrInfo> book = MgrInfo::Load("book1/book");
    ASSERT_TRUE(book && book->game.hasSuspects);
    // One portrait for each suspect, the artist's among them: a registered picture takes the place
    // of a drawn one and does not add a sprite.
    ASSERT_EQ(atlas->spriteCount(), static_cast<int>(book->game.suspects.suspects.size()));
    const platform::SpritePtr keeper = atlas->GetSprite("keeper");
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->width, SuspectArt::kWidth);
    EXPECT_EQ(keeper->height, SuspectArt::kHeight);
    EXPECT_TRUE(keeper->HasPixels());
    EXPECT_EQ(keeper->Pixels(), SuspectArt::Portrait(0, book->game.suspects.suspects[0])->Pixels())
        << "the same face the painter gives the suspect";
    EXPECT_EQ(atlas->GetSprite("ezra")->Pixels(), given->Pixels()) << "the artist's picture";
    EXPECT_TRUE(SuspectArt::CheckAtlas("here", book->game.suspects, *atlas).empty());

    // Holds the keeper alone. The whole report is compared, so this also fixes the order of the
    // lines and shows that the portrait which is there raises no complaint.
    SpriteAtlas missing("book1/atlas/suspects", {keeper});
    EXPECT_EQ(Joined(SuspectArt::CheckAtlas("here", book->game.suspects, missing)),
              "here: the portrait atlas has no sprite \"ezra\"\nhere: the portrait atlas has no sprite \"nell\"\n");
}

TEST_F(LevelArtTest, PngFilesHoldThePixels) {
    // Three by two pixels at four bytes each make 24 bytes. The alpha values vary and include 0
    // and 128, so an encoder that dropped or multiplied in the alpha would be noticed.
    const std::vector<uint8_t> pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40, 1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<uint8_t> png = ArtPng::Encode(3, 2, pixels);
    // The 8-byte signature and the header chunk come to 33 bytes: 4 for the length, 4 for the
    // type, 13 of data and 4 for the checksum. The fixed positions read below all lie within them.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8), (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    // The header's data starts at byte 16, with the width in 16 to 19 and the height in 20 to 23.
    // The most significant byte comes first, so a small number sits in the last one.
    EXPECT_EQ(png[19], 3);  // width, big-endian
    EXPECT_EQ(png[23], 2);  // height
    EXPECT_EQ(png[24], 8);  // bits per channel
    EXPECT_EQ(png[25], 6);  // RGBA
    // The image data unpacks to each row behind a filter byte.
    size_t at = 33;
    // The second chunk follows the header directly. Its first four bytes are the length of the
    // packed data, which begins 8 bytes in, after the length and the type.
    uint32_t length = (uint32_t{png[at]} << 24) | (uint32_t{png[at + 1]} << 16) | (uint32_t{png[at + 2]} << 8) | png[at + 3];
    ASSERT_EQ(std::string(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8), "IDAT");
    std::vector<uint8_t> raw(2 * (1 + 12));
    // Goes in as the room available and comes back as the number of bytes unpacked, which is why
    // it is compared with the expected 26 afterwards.
    uLongf rawSize = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawSize, png.data() + at + 8, length), Z_OK);
    ASSERT_EQ(rawSize, raw.size());
    EXPECT_EQ(raw[0], 0);
    EXPECT_EQ(std::vector<uint8_t>(raw.begin() + 1, raw.begin() + 13), std::vector<uint8_t>(pixels.begin(), pixels.begin() + 12));
    // The first row fills bytes 1 to 12 behind its filter byte, byte 13 is the second row's filter
    // byte, and its pixels run from 14 to the end.
    EXPECT_EQ(std::vector<uint8_t>(raw.begin() + 14, raw.end()), std::vector<uint8_t>(pixels.begin() + 12, pixels.end()));

    // Four by two pixels would need 32 bytes and there are 24; an empty result is how Encode
    // refuses.
    EXPECT_TRUE(ArtPng::Encode(4, 2, pixels).empty()) << "pixels that do not fit the size";
}

TEST_F(LevelArtTest, WritesEveryAtlasAsPngFilesAndKeepsNamesInsideTheFolder) {
    std::filesystem::path dir = harness::MakeTempFolder("level-art");
    // The first point's name becomes part of its sprite's name and so of a file path. The second
    // is an ordinary one, there to show that the rest of the same atlas is still written.
    RegisterText("book1/book", SmallBook(R"( pictures="1")", R"(<Point name="../../escape" object="cup">300,300</Point>)"
                                                           R"(<Point name="lamp">600,300</Point>)"));
    RegisterText("book2/book", ReadBookFile("book2"));
    RegisterLevelArt();
    EXPECT_FALSE(WriteLevelArt(dir)) << "a point name that climbs out of the folder is refused";
    EXPECT_TRUE(h.log().Contains("sprite name \"patch/../../escape\" in book1/atlas/chapter1/level1 does not make a file name"));
    // From the folder level1, "patch/../../escape" would lead to chapter1/escape, so this is where
    // the file would have landed. The second patch, with its "b", is looked for as well.
    EXPECT_FALSE(std::filesystem::exists(dir / "book1/atlas/chapter1/escape.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "book1/atlas/chapter1/escapeb.png"));
    for (const char* file : {"book1/atlas/chapter1/level1/pic.png", "book1/atlas/chapter1/level1/patch/lamp.png",
                             "book1/atlas/chapter1/level1/patch/lampb.png", "book1/atlas/chapter1/chapter/clue_x.png",
                             "book2/atlas/chapter2/level2/1.png", "book2/atlas/chapter2/level3/pic.png", "book2/atlas/chapter1/chapter/ending_wrong.png",
                             "book2/atlas/suspects/jeweller.png", "book2/atlas/suspects/marsh.png"}) {
        std::ifstream in(dir / file, std::ios::binary);
        // Zeroed first, so a missing or short file leaves zeros that do not match "PNG". The name
        // starts at the second byte of the signature, after 0x89.
        char signature[4] = {};
        in.read(signature, 4);
        EXPECT_EQ(std::string(signature + 1, 3), "PNG") << file;
    }
    std::error_code ec;
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail a test that has already made its checks.
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
