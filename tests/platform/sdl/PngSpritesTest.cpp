// PNG files under the resources folder become sprites by path, ahead of the generated art.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "platform/assets/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/sdl/SdlPngSprites.h"
#include "scenes/KnifeArt.h"
#include "tests/support/Harness.h"

namespace {

// Returns void because the ASSERT macros leave a function with a plain return. Missing parent
// folders are made first, so a test can name a nested path straight away.
void WritePng(const std::filesystem::path& file, int w, int h, uint32_t rgba) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    // Red sits in the top byte of rgba: 0xFF8000FF splits into 255, 128, 0 and 255.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, rgba >> 24, (rgba >> 16) & 255, (rgba >> 8) & 255, rgba & 255));
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
}

TEST(PngSpritesTest, PicturesRegisterByPathAndWinOverThePlaceholders) {
    harness::Harness h;
    const auto root = h.dataFolder() / "resources";
    WritePng(root / "GameUI" / "Fruit" / "fruit_3.png", 4, 2, 0xFF8000FF);
    std::filesystem::create_directories(root / "broken");
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // folder is scanned.
    std::ofstream(root / "broken" / "not-a-picture.png") << "plain text";
    std::ofstream(root / "notes.txt") << "ignored";

    // Three files, one sprite: the unreadable .png is logged and not counted, and the .txt is
    // passed over.
    EXPECT_EQ(platform::RegisterPngSprites(root), 1);
    EXPECT_TRUE(h.log().Contains("sprite broken/not-a-picture: cannot read"));
    // Registered after the pictures, so the generated art must not replace fruit_3.
    scenes::RegisterKnifeArt();

    auto sprite = platform::Resources::Load<platform::Sprite>("GameUI/Fruit/fruit_3");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "fruit_3");
    EXPECT_EQ(sprite->width, 4);
    EXPECT_EQ(sprite->height, 2);
    ASSERT_EQ(sprite->Pixels().size(), 4u * 2u * 4u);
    EXPECT_EQ(sprite->Pixels()[0], 0xFF);
    EXPECT_EQ(sprite->Pixels()[1], 0x80);
    EXPECT_EQ(sprite->Pixels()[2], 0x00);
    EXPECT_TRUE(platform::Resources::Load<platform::Sprite>("GameUI/Fruit/fruit_1")) << "the rest stay generated";
    EXPECT_EQ(platform::RegisterPngSprites(h.dataFolder() / "no-such-folder"), 0);
}

}  // namespace
