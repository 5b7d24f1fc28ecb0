// Painting ahead in a window's still frames: one waiting sprite a call, in path order; what a
// screen painted meanwhile, a sprite without a painter and one made by a loader are left alone;
// sprites registered later are found once those listed before are done.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/assets/IdlePainter.h"
#include "platform/assets/Resources.h"
#include "platform/render/Sprite.h"
#include "tests/support/Harness.h"

using platform::IdlePainter;
using platform::Resources;
using platform::Sprite;

namespace {

// The registry on its own: none of the game's art waiting.
harness::HarnessOptions Bare() {
    harness::HarnessOptions o;
    o.registerScenes = false;
    return o;
}

class IdlePainterTest : public ::testing::Test {
protected:
    // A 4 x 4 sprite whose painter counts its runs under its name.
    std::shared_ptr<Sprite> Painted(const std::string& name) {
        auto sprite = std::make_shared<Sprite>(name);
        sprite->width = 4;
        sprite->height = 4;
        sprite->PaintLazily([this, name] {
            ++runs[name];
            return std::vector<uint8_t>(4 * 4 * 4, 255);
        });
        Resources::Register<Sprite>("art/" + name, sprite);
        return sprite;
    }

    harness::Harness h{Bare()};
    std::map<std::string, int> runs;
};

TEST_F(IdlePainterTest, PaintsOneWaitingSpriteACallInPathOrder) {
    Painted("c");
    auto a = Painted("a");
    auto b = Painted("b");
    Resources::Register<Sprite>("art/plain", std::make_shared<Sprite>("plain"));
    Resources::RegisterLoader<Sprite>("art/loaded", [this] {
        ++runs["loader"];
        return std::make_shared<Sprite>("loaded");
    });
    b->Pixels();  // a screen showed it before the painter came to it
    IdlePainter painter;
    ASSERT_TRUE(painter.PaintOne());
    EXPECT_EQ(runs["a"], 1);
    EXPECT_EQ(runs["c"], 0);
    ASSERT_TRUE(painter.PaintOne());
    EXPECT_EQ(runs["c"], 1);
    EXPECT_FALSE(painter.PaintOne());
    EXPECT_EQ(painter.painted(), 2);
    EXPECT_EQ(runs["b"], 1);
    EXPECT_EQ(runs["loader"], 0);
    EXPECT_FALSE(a->PaintPending());
}

TEST_F(IdlePainterTest, SpritesRegisteredLaterArePaintedOnceTheFirstAreDone) {
    IdlePainter painter;
    Painted("first");
    Painted("second");
    EXPECT_TRUE(painter.PaintOne());
    auto later = Painted("later");
    EXPECT_TRUE(painter.PaintOne());
    EXPECT_EQ(runs["second"], 1);
    EXPECT_EQ(runs["later"], 0);
    EXPECT_TRUE(painter.PaintOne());
    EXPECT_EQ(runs["later"], 1);
    EXPECT_FALSE(painter.PaintOne());
    EXPECT_FALSE(painter.PaintOne());
    EXPECT_EQ(runs["first"], 1);
    EXPECT_FALSE(later->PaintPending());
    EXPECT_EQ(painter.painted(), 3);
}

}  // namespace
