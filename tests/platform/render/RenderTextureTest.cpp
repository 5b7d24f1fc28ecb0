// Render textures: creating and releasing the image, pixels, and the pool of temporary textures.
#include <gtest/gtest.h>

#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "tests/support/Harness.h"

using platform::Color;
using platform::RenderTexture;

namespace {

class RenderTextureTest : public ::testing::Test {
protected:
    harness::Harness h;
    platform::RenderTexturePool& pool() { return platform::RenderSystem::Current().temporaries(); }
};

TEST_F(RenderTextureTest, CreateAllocatesAndReleaseFrees) {
    RenderTexture t(8, 4);
    // The constructor only records the size; the pixel memory comes with Create and goes with
    // Release.
    EXPECT_FALSE(t.IsCreated());
    EXPECT_TRUE(t.pixels.empty());
    ASSERT_TRUE(t.Create());
    EXPECT_TRUE(t.IsCreated());
    // Width times height times four bytes, one for each channel: 128 bytes here.
    EXPECT_EQ(t.pixels.size(), 8u * 4u * 4u);
    EXPECT_EQ(t.GetPixel(7, 3), Color::Clear()) << "starts transparent black";
    t.Release();
    EXPECT_FALSE(t.IsCreated());
    EXPECT_TRUE(t.pixels.empty());

    // A side of zero leaves nothing to allocate, so Create reports failure instead of making an
    // empty image.
    RenderTexture empty(0, 4);
    EXPECT_FALSE(empty.Create());
}

TEST_F(RenderTextureTest, PixelsRoundTripAndFill) {
    RenderTexture t(4, 4);
    // There is no Create before this, so Fill has to allocate the image itself; otherwise the
    // reads below would find no pixels.
    t.Fill({0, 0, 1, 1});
    t.SetPixel(1, 2, {1, 0, 0, 1});
    EXPECT_EQ(t.GetPixel(1, 2), (Color{1, 0, 0, 1}));
    EXPECT_EQ(t.GetPixel(0, 0), (Color{0, 0, 1, 1}));
    EXPECT_EQ(t.GetPixel(9, 9), Color::Clear()) << "outside reads as transparent";
    t.SetPixel(-1, 0, {1, 1, 1, 1});  // ignored
    // Rows are stored one after another with four bytes per pixel and red first, so pixel (1, 2)
    // starts at (2 * 4 + 1) * 4 = 36. Full red is stored as 255.
    EXPECT_EQ(t.pixels[(2 * 4 + 1) * 4], 255);
}

TEST_F(RenderTextureTest, TemporariesAreReusedBySize) {
    auto a = RenderTexture::GetTemporary(64, 32);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->IsCreated());
    EXPECT_EQ(a->width, 64);
    EXPECT_EQ(a->height, 32);
    auto b = RenderTexture::GetTemporary(64, 32);
    EXPECT_NE(a, b) << "one in use is not handed out twice";

    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::GetTemporary(64, 32), a) << "a released one is reused";
    EXPECT_NE(RenderTexture::GetTemporary(32, 32), a) << "other sizes get their own";
    // The three are a, b and the 32 x 32 one. That last one counts as in use although the test
    // kept no pointer to it: the pool goes by ReleaseTemporary, not by who still holds the
    // texture.
    EXPECT_EQ(pool().size(), 3u);
    EXPECT_EQ(pool().inUseCount(), 3u);
}

TEST_F(RenderTextureTest, UnusedTemporariesAreFreedAfterAFewFrames) {
    auto a = RenderTexture::GetTemporary(16, 16);
    RenderTexture::ReleaseTemporary(a);
    // After exactly this many idle frames the texture must still be there; two more frames take it
    // past the limit.
    h.Step(platform::RenderTexturePool::kIdleFramesBeforeFree);
    EXPECT_EQ(pool().size(), 1u) << "kept for reuse for a while";
    h.Step(2);
    EXPECT_EQ(pool().size(), 0u);
}

TEST_F(RenderTextureTest, ReleasingWhatThePoolDidNotLendIsIgnored) {
    auto own = std::make_shared<RenderTexture>(4, 4);
    RenderTexture::ReleaseTemporary(own);
    // A texture the pool didn't lend and one that has already been given back are both refused
    // with a log line, each with its own wording.
    EXPECT_TRUE(h.log().Contains("not from GetTemporary"));
    auto a = RenderTexture::GetTemporary(4, 4);
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(a);
    EXPECT_TRUE(h.log().Contains("released twice"));
    // Releasing null must do nothing, so callers needn't check first.
    RenderTexture::ReleaseTemporary(nullptr);
}

}  // namespace
