// Atlas folders under the resources: one atlas per folder with names from its subfolders, decoded
// only when loaded, released by the unload of unused assets, in place of a generated atlas at the
// same path, and kept out of the resident sprites.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/sdl/SdlPngAtlases.h"
#include "platform/sdl/SdlPngSprites.h"
#include "tests/support/Harness.h"

using platform::Resources;
using platform::SpriteAtlas;

namespace {

// Fills the picture with one opaque colour, so a test can tell from the red byte which file was
// decoded. The ASSERT leaves only this helper: a failed write marks the test as failed, but its
// caller runs on.
void WritePng(const std::filesystem::path& file, int w, int h, uint8_t red) {
    platform::Sprite picture;
    picture.name = file.stem().string();
    picture.width = w;
    picture.height = h;
    for (int i = 0; i < w * h; ++i) picture.Pixels().insert(picture.Pixels().end(), {red, 10, 20, 255});
    ASSERT_TRUE(platform::WritePng(file, picture));
}

// Keeps the atlas's own order, so comparing the result checks the order of the sprites as well as
// their names.
std::vector<std::string> Names(const SpriteAtlas& atlas) {
    std::vector<std::string> names;
    for (const auto& s : atlas.sprites()) names.push_back(s->name);
    return names;
}

class PngAtlasesTest : public ::testing::Test {
protected:
    // Must stay declared before root and level: members are initialised in declaration order, and
    // each path is built from the one above it.
    harness::Harness h;
    std::filesystem::path root = h.dataFolder() / "resources";
    std::filesystem::path level = root / "book1" / "atlas" / "chapter2" / "level3";
    // The path of level relative to root; change the two together, or the tests load a path that
    // has no folder.
    static constexpr const char* kLevel = "book1/atlas/chapter2/level3";

    void SetUp() override {
        WritePng(level / "1.png", 8, 6, 100);
        WritePng(level / "2.png", 8, 6, 101);
        // The patch pictures differ in shape (3 x 2 and 2 x 3) and in red, so swapped sides or
        // mixed-up files would show.
        WritePng(level / "patch" / "lens.png", 3, 2, 150);
        WritePng(level / "patch" / "lensb.png", 2, 3, 151);
        // Named like a picture but without a picture's content, so only reading it shows the
        // fault. A std::ofstream creates no folders, so the patch folder has to exist by now.
        std::ofstream(level / "patch" / "broken.png") << "not a picture";
        std::ofstream(level / "notes.txt") << "where the lens goes";
        WritePng(root / "GameUI" / "icon.png", 4, 4, 7);
    }
};

TEST_F(PngAtlasesTest, AFolderIsOneAtlasLoadedOnRequestInPlaceOfTheGeneratedOne) {
    auto generated = std::make_shared<SpriteAtlas>();
    generated->Add(std::make_shared<platform::Sprite>(platform::Sprite{"generated"}));
    // Registered before the folders are, so that RegisterPngAtlases meets a path already taken.
    // The lambda holds a shared_ptr of its own, which keeps the atlas alive.
    Resources::RegisterLoader<SpriteAtlas>(kLevel, [generated] { return generated; });
    // This path has no folder on disk, so its loader must come through the registration untouched.
    Resources::RegisterLoader<SpriteAtlas>("book1/atlas/chapter1/level1", [generated] { return generated; });

    EXPECT_EQ(platform::RegisterPngSprites(root), 1) << "only the picture outside the atlas is resident";
    EXPECT_FALSE(Resources::Registry().Contains(std::string(kLevel) + "/1"));
    // The level, its patch folder, the chapter and the atlas folder itself.
    EXPECT_EQ(platform::RegisterPngAtlases(root), 4);
    EXPECT_TRUE(h.log().Contains("atlas book1/atlas/chapter2/level3: notes.txt is not a PNG; skipped"));
    EXPECT_EQ(Resources::Registry().LoadCount(kLevel), 0) << "nothing decoded before it is asked for";

    auto atlas = Resources::Load<SpriteAtlas>(kLevel);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->name, kLevel);
    // Four names from five .png files: broken.png is left out without costing the atlas its other
    // pictures.
    EXPECT_EQ(Names(*atlas), (std::vector<std::string>{"1", "2", "patch/lens", "patch/lensb"}));
    EXPECT_FALSE(atlas->GetSprite("generated"));
    EXPECT_TRUE(h.log().Contains("atlas book1/atlas/chapter2/level3: cannot read"));
    auto lens = atlas->GetSprite("patch/lens");
    ASSERT_TRUE(lens);
    EXPECT_EQ(lens->width, 3);
    EXPECT_EQ(lens->height, 2);
    ASSERT_EQ(lens->Pixels().size(), 3u * 2u * 4u);
    EXPECT_EQ(lens->Pixels()[0], 150);

    // The same files also form an atlas of their own, where names count from the patch folder:
    // "lens", not "patch/lens".
    auto patches = Resources::Load<SpriteAtlas>(std::string(kLevel) + "/patch");
    ASSERT_TRUE(patches);
    EXPECT_EQ(Names(*patches), (std::vector<std::string>{"lens", "lensb"}));
    EXPECT_EQ(Resources::Load<SpriteAtlas>("book1/atlas/chapter1/level1"), generated) << "no folder: still generated";
}

TEST_F(PngAtlasesTest, UnusedAtlasesAreReleasedAndLoadAgain) {
    platform::RegisterPngAtlases(root);
    auto& registry = Resources::Registry();
    auto atlas = Resources::Load<SpriteAtlas>(kLevel);
    ASSERT_TRUE(atlas);
    // Weak pointers watch the atlas and its sprite without counting as users, which would keep
    // them from being released.
    std::weak_ptr<const SpriteAtlas> was = atlas;
    std::weak_ptr<const platform::Sprite> picture = atlas->GetSprite("1");
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::Load<SpriteAtlas>(kLevel), atlas) << "kept while the game holds it";

    // Drops the test's only lasting reference; while it was held, the unload above had to leave
    // the atlas alone.
    atlas.reset();
    EXPECT_GE(Resources::UnloadUnusedAssets(), 1);
    EXPECT_TRUE(was.expired());
    EXPECT_TRUE(picture.expired()) << "its pixels go with it";

    atlas = Resources::Load<SpriteAtlas>(kLevel);
    ASSERT_TRUE(atlas);
    // The first load and the one after the release make 2; the load in between returned the atlas
    // still held and did not count.
    EXPECT_EQ(registry.LoadCount(kLevel), 2);
    EXPECT_EQ(atlas->spriteCount(), 4);
}

TEST_F(PngAtlasesTest, AFolderOfUnreadablePicturesGivesNoAtlas) {
    // A path no generated atlas holds: with one, its pictures would stand in for the unreadable files.
    const auto bad = root / "book9" / "atlas" / "chapter1" / "chapter";
    std::filesystem::create_directories(bad);
    std::ofstream(bad / "chapter.png") << "truncated";
    platform::RegisterPngAtlases(root);
    // The result is a null pointer, not an atlas with no sprites, so callers can test for it.
    EXPECT_FALSE(Resources::Load<SpriteAtlas>("book9/atlas/chapter1/chapter"));
    EXPECT_TRUE(h.log().Contains("atlas book9/atlas/chapter1/chapter: none of its pictures could be read"));
    EXPECT_EQ(platform::RegisterPngAtlases(root / "missing"), 0);
}

// A PNG's signature and header chunk alone: what a picture of any size says before its pixels.
void WritePngHeader(const std::filesystem::path& file, uint32_t w, uint32_t h) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    out.write(reinterpret_cast<const char*>(head), sizeof head);
    // PNG stores numbers with the high byte first, whatever the machine's order: 16000 is 0x3E80
    // and goes out as 00 00 3E 80.
    for (uint32_t v : {w, h}) {
        const char be[] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
        out.write(be, 4);
    }
    // The length is given because the data contains zero bytes, at which a plain string write
    // would stop.
    out.write("\x08\x06\x00\x00\x00\x00\x00\x00\x00", 9);
}

// A picture larger than the generated one it replaces is refused from its header, before it is
// decoded, and the generated picture stays; a picture with none to replace may be up to 4096 a side.
TEST_F(PngAtlasesTest, OversizedPicturesAreRefusedFromTheirHeaderAndTheGeneratedOneStays) {
    auto generated = std::make_shared<SpriteAtlas>();
    // Kept in a variable so that the test can later check for this very object, not just for a
    // sprite of the same name.
    auto one = std::make_shared<platform::Sprite>(platform::Sprite{"1"});
    one->width = 8;
    one->height = 6;
    generated->Add(one);
    Resources::RegisterLoader<SpriteAtlas>(kLevel, [generated] { return generated; });
    // Replaces the 8 x 6 file from SetUp. Only the width is over, by one pixel, which is enough
    // for a refusal.
    WritePng(level / "1.png", 9, 6, 100);
    WritePngHeader(level / "patch" / "lens.png", 16000, 16000);
    WritePngHeader(root / "GameUI" / "huge.png", 4097, 2);
    // Exactly 4096 is still accepted, while the 4097 of huge.png is not: the limit itself is
    // allowed.
    WritePng(root / "GameUI" / "wide.png", 4096, 1, 9);
    EXPECT_EQ(platform::RegisterPngSprites(root), 2) << "icon and wide";
    EXPECT_TRUE(h.log().Contains("larger than 4096 x 4096"));
    EXPECT_FALSE(Resources::Registry().Contains("GameUI/huge"));
    platform::RegisterPngAtlases(root);
    auto atlas = Resources::Load<SpriteAtlas>(kLevel);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->GetSprite("1"), one) << "the generated picture in place of the larger file";
    EXPECT_TRUE(h.log().Contains("9 x 6 pixels, larger than 8 x 6"));
    EXPECT_TRUE(h.log().Contains("the generated picture is used"));
    EXPECT_FALSE(atlas->GetSprite("patch/lens")) << "no generated one to fall back on";
    EXPECT_TRUE(h.log().Contains("16000 x 16000 pixels, larger than 4096 x 4096"));
    // Refused neighbours do not affect this file, which still loads from disk at its 8 x 6.
    ASSERT_TRUE(atlas->GetSprite("2"));
    EXPECT_EQ(atlas->GetSprite("2")->width, 8);
}

}  // namespace
