// What the back end reads: the live mesh renderers and the screen-capture requests.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenCapture.h"
#include "tests/support/Harness.h"

using platform::GameObject;
using platform::MeshRenderer;

namespace {

class RenderRegistryTest : public ::testing::Test {
protected:
    harness::Harness h;
    // Returns a reference to the engine's own list and asks for it anew on each call, so every
    // check sees the current state.
    const std::vector<MeshRenderer*>& drawn() { return platform::RenderSystem::Current().meshRenderers(); }
};

TEST_F(RenderRegistryTest, OnlyEnabledRenderersOnActiveObjectsAreDrawn) {
    GameObject& blade = GameObject::Create("blade");
    auto& r = blade.AddComponent<MeshRenderer>();
    r.shape = platform::MeshShape::Box;
    r.color = {0.8f, 0.8f, 0.9f, 1};
    // Adding the component is enough to register it; the test makes no separate call for that.
    EXPECT_EQ(drawn(), std::vector<MeshRenderer*>{&r});
    r.enabled(false);  // the knife breaks apart
    EXPECT_TRUE(drawn().empty());
    r.enabled(true);
    blade.SetActive(false);
    EXPECT_TRUE(drawn().empty());
    blade.SetActive(true);
    platform::Destroy(blade);
    // The list is checked after a frame has passed, which gives Destroy the time to take effect.
    h.Step(1);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(RenderRegistryTest, ACopiedRendererKeepsItsLook) {
    // A detached object stands in for a prefab: it carries a renderer but must not show up in the
    // list. After Instantiate the copy's renderer is therefore the single entry.
    auto tmpl = GameObject::CreateDetached("fruit_3");
    auto& r = tmpl->AddComponent<MeshRenderer>();
    r.shape = platform::MeshShape::Sphere;
    r.color = {1, 0.5f, 0, 1};
    r.size = {1, 1, 0.3f};
    GameObject& copy = platform::Instantiate(*tmpl);
    auto* c = copy.GetComponent<MeshRenderer>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->shape, platform::MeshShape::Sphere);
    EXPECT_EQ(c->color, r.color);
    EXPECT_EQ(c->LocalSize(), platform::Vector3(1, 1, 0.3f));
    EXPECT_EQ(drawn(), std::vector<MeshRenderer*>{c}) << "the template itself is never drawn";
}

TEST_F(RenderRegistryTest, ScreenshotsGoToTheBackEndsHandlerOrAreLogged) {
    platform::ScreenCapture::CaptureScreenshot("/tmp/none.png");
    // Without a handler the request isn't an error; it leaves a log line with the path, and it is
    // still recorded in requests(), as the check below shows.
    EXPECT_TRUE(h.log().Contains("screenshot not written (no renderer): /tmp/none.png"));

    std::vector<std::string> written;
    auto previous = platform::ScreenCapture::SetHandler([&](const std::string& p) { written.push_back(p); });
    // SetHandler returns the handler it replaces, which is empty here because none had been set.
    EXPECT_FALSE(previous);
    platform::ScreenCapture::CaptureScreenshot("/tmp/a.png");
    EXPECT_EQ(written, std::vector<std::string>{"/tmp/a.png"});
    EXPECT_EQ(platform::ScreenCapture::requests(), (std::vector<std::string>{"/tmp/none.png", "/tmp/a.png"}));
    // The handler holds a reference to the local list written, so it is removed before that list
    // goes out of scope.
    platform::ScreenCapture::SetHandler(nullptr);
}

TEST_F(RenderRegistryTest, OnlyTheLatestScreenshotRequestsAreKept) {
    const size_t kept = platform::ScreenCapture::kKeptRequests;
    for (size_t i = 0; i < kept + 5; ++i) platform::ScreenCapture::CaptureScreenshot("/tmp/" + std::to_string(i) + ".png");
    const auto& asked = platform::ScreenCapture::requests();
    ASSERT_EQ(asked.size(), kept);
    // The requests are numbered 0 to kept + 4. Five more than fit were made, so the oldest five, 0
    // to 4, have been dropped and 5 is now in front.
    EXPECT_EQ(asked.front(), "/tmp/5.png");
    EXPECT_EQ(asked.back(), "/tmp/" + std::to_string(kept + 4) + ".png");
}

}  // namespace
