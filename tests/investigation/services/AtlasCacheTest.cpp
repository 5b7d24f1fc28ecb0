// The atlas cache: the same atlas while it is held, nothing painted again for it, the least recently
// used let go past the byte budget, and what the resources say about the path always heard.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "investigation/services/AtlasCache.h"
#include "platform/assets/Resources.h"
#include "tests/support/Harness.h"

using investigation::AtlasCache;
using platform::Resources;
using platform::SpriteAtlas;

namespace {

// One 64 x 64 sprite: 16 KiB of pixels.
constexpr size_t kAtlasBytes = 64 * 64 * 4;

harness::HarnessOptions BareEngine() {
    harness::HarnessOptions o;
    o.registerScenes = false;
    return o;
}

class AtlasCacheTest : public ::testing::Test {
protected:
    // A loader at the path whose atlas holds one sprite labelled with `label`.
    static void RegisterAtlas(const std::string& path, const std::string& label = "drawn") {
        Resources::RegisterLoader<SpriteAtlas>(path, [path, label] {
            auto atlas = std::make_shared<SpriteAtlas>();
            atlas->name = path;
            auto sprite = std::make_shared<platform::Sprite>("picture");
            sprite->width = 64;
            sprite->height = 64;
            sprite->label = label;
            atlas->Add(sprite);
            return atlas;
        });
    }
    static int Painted(const std::string& path) { return Resources::Registry().LoadCount(path); }

    harness::Harness h{BareEngine()};
};

TEST_F(AtlasCacheTest, AHeldAtlasIsTheSameOneAndIsNotPaintedAgainWhenTheResourcesReleaseWhatIsUnused) {
    RegisterAtlas("a");
    AtlasCache cache(4 * kAtlasBytes);
    std::shared_ptr<SpriteAtlas> first = cache.Get("a");
    ASSERT_TRUE(first);
    const platform::SpritePtr sprite = first->GetSprite("picture");
    first.reset();
    for (int visit = 0; visit < 3; ++visit) {
        EXPECT_EQ(Resources::UnloadUnusedAssets(), 0) << "a held atlas is in use";
        std::shared_ptr<SpriteAtlas> again = cache.Get("a");
        ASSERT_TRUE(again);
        EXPECT_EQ(again->GetSprite("picture"), sprite);
    }
    EXPECT_EQ(Painted("a"), 1);
    EXPECT_EQ(cache.heldBytes(), kAtlasBytes);

    cache.Clear();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
    EXPECT_TRUE(cache.Get("a"));
    EXPECT_EQ(Painted("a"), 2);
}

TEST_F(AtlasCacheTest, PastTheBudgetTheLeastRecentlyUsedGoFirst) {
    for (const char* path : {"a", "b", "c", "d"}) RegisterAtlas(path);
    AtlasCache cache(3 * kAtlasBytes);
    cache.Get("a");
    cache.Get("b");
    cache.Get("c");
    cache.Get("a");  // b is now the least recently used
    cache.Get("d");
    EXPECT_EQ(cache.heldCount(), 3);
    EXPECT_LE(cache.heldBytes(), cache.budgetBytes());
    EXPECT_FALSE(cache.Holds("b"));
    for (const char* path : {"a", "c", "d"}) EXPECT_TRUE(cache.Holds(path)) << path;

    // Only what the cache let go is released by the resources, and only that is painted again.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
    for (const char* path : {"a", "c", "d"}) EXPECT_TRUE(cache.Get(path)) << path;
    EXPECT_EQ(Painted("a") + Painted("c") + Painted("d"), 3);
    cache.Get("b");
    EXPECT_EQ(Painted("b"), 2);
    EXPECT_FALSE(cache.Holds("a"));

    // A smaller budget lets go at once; the atlas used last stays even when it alone passes it.
    cache.budgetBytes(kAtlasBytes / 2);
    EXPECT_EQ(cache.heldCount(), 1);
    EXPECT_TRUE(cache.Holds("b"));
    EXPECT_EQ(cache.heldBytes(), kAtlasBytes);
}

TEST_F(AtlasCacheTest, AnAtlasRegisteredAgainOrGoneIsWhatTheResourcesSay) {
    RegisterAtlas("a", "drawn");
    AtlasCache cache(4 * kAtlasBytes);
    ASSERT_TRUE(cache.Get("a"));

    // An artist's atlas replaces the drawn one at the same path: the next lookup shows it.
    RegisterAtlas("a", "artist");
    std::shared_ptr<SpriteAtlas> replaced = cache.Get("a");
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->GetSprite("picture")->label, "artist");
    EXPECT_EQ(cache.heldCount(), 1);
    EXPECT_EQ(cache.heldBytes(), kAtlasBytes);

    Resources::Clear();
    EXPECT_FALSE(cache.Get("a"));
    EXPECT_FALSE(cache.Holds("a"));
    EXPECT_EQ(cache.heldBytes(), 0u);
    EXPECT_FALSE(cache.Get("never registered"));
    EXPECT_EQ(cache.heldCount(), 0);
}

}  // namespace
