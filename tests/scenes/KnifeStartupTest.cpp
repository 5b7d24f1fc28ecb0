// A headless start of the knife game pays for nothing it never shows or plays: a run from the menu
// through cuts paints none of the art and synthesises none of the sounds, and the first read of a
// sprite gives the pixels an eager painter gives, painted once however often it is read.
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/Sprite.h"
#include "scenes/KnifeLook.h"
#include "scenes/KnifeLookPixels.h"
#include "scenes/KnifeTemplates.h"
#include "tests/knife/screens/PanelGame.h"

namespace {

using platform::AudioClip;
using platform::Sprite;
using scenes::KnifeLook;
using scenes::KnifeLookPixels;

// Taken before the session starts (the base is built before the game).
struct CountsAtStart {
    int64_t painted = Sprite::PaintedCount();
    int64_t rendered = AudioClip::RenderedCount();
};

class KnifeStartup : public ::testing::Test, protected CountsAtStart, public menutest::PanelGame {
protected:
    static platform::SpritePtr SpriteAt(const std::string& path) {
        return platform::Resources::Load<Sprite>(path);
    }
};

TEST_F(KnifeStartup, ARunFromTheMenuPaintsAndSynthesisesNothing) {
    Play(1);
    h.Hold(35 * 3);
    h.PointerUp();
    h.RunFor(2);
    const auto& audio = h.engine().GetSystem<platform::AudioSystem>();
    EXPECT_GT(audio.CountEvents(platform::AudioEvent::Kind::Play, "music"), 0) << "the music plays, by its length";
    EXPECT_GT(audio.CountEvents(platform::AudioEvent::Kind::PlayOneShot, "chop"), 0) << "the cuts sound";
    EXPECT_EQ(Sprite::PaintedCount(), painted);
    EXPECT_EQ(AudioClip::RenderedCount(), rendered);

    for (const char* path : {"GameUI/Fruit/fruit_1", "GameUI/Kinef/1", "GameUI/Num/3", "MainUI/set", "MainUI/play",
                             "ShopUI/coin", "ShopUI/lock/2", "RewardUI/cover", "ResultUI/reviveCard"}) {
        SCOPED_TRACE(path);
        auto sprite = SpriteAt(path);
        ASSERT_TRUE(sprite);
        EXPECT_TRUE(sprite->PaintPending());
        EXPECT_TRUE(sprite->HasPixels());
    }
    auto music = platform::Resources::Load<AudioClip>("knife/sound/music");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->RenderPending());
    EXPECT_GT(music->length, 1.0f) << "its length is known without its samples";
}

TEST_F(KnifeStartup, ASpriteReadsTheEagerPixelsAndIsPaintedOnce) {
    struct Case {
        std::string path;
        std::vector<uint8_t> eager;
    };
    std::vector<Case> cases;
    for (int skin : {1, 5, 9}) {
        cases.push_back({"GameUI/Kinef/" + std::to_string(skin), KnifeLookPixels::Knife(KnifeLook::Skin(skin), 100, 200)});
    }
    for (const scenes::FruitLook* look : {&KnifeLook::Fruits()[0], &KnifeLook::Fruits()[4], &KnifeLook::GoldBar()}) {
        const scenes::FruitBody body = scenes::KnifeFruitBody(look->name);
        const float aspect = body.length / (2 * body.radius * body.height);
        const bool bar = look == &KnifeLook::GoldBar();
        cases.push_back({"GameUI/Fruit/" + look->name, KnifeLookPixels::Fruit(*look, aspect, bar ? 120 : 96, bar ? 72 : 96)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto sprite = SpriteAt(c.path);
        ASSERT_TRUE(sprite);
        const int64_t before = Sprite::PaintedCount();
        EXPECT_EQ(sprite->Pixels(), c.eager);
        EXPECT_EQ(sprite->Pixels().size(), static_cast<size_t>(sprite->width) * static_cast<size_t>(sprite->height) * 4);
        EXPECT_EQ(SpriteAt(c.path)->Pixels(), c.eager) << "a second load reads the same sprite";
        EXPECT_FALSE(sprite->PaintPending());
        EXPECT_EQ(Sprite::PaintedCount(), before + 1) << "read three times, painted once";
    }
}

}  // namespace
