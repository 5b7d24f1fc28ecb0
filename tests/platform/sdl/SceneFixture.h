// A headless 540 x 960 surface with a fresh engine for drawing the 3D scene: cameras and shapes
// made through the real components, the scene renderer run, and the pixels read back.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/sdl/SdlSceneRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "tests/support/Harness.h"

namespace scenetest {

using namespace platform;

// Channels run from 0 to 255 but are held as int, so they stream as numbers; uint8_t would print
// as characters.
struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// Lets gtest print the channels when a comparison of pixels fails.
inline std::ostream& operator<<(std::ostream& os, const Pixel& p) {
    return os << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

// Clamps before scaling, so a channel of 1.5 still gives 255; 0.5 gives 127.5, which rounds to
// 128.
inline Pixel ToPixel(const Color& c) {
    auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// The tolerance applies to each colour channel by itself, and alpha is not compared.
inline bool Near(const Pixel& x, const Pixel& y, int tolerance = 2) {
    return std::abs(x.r - y.r) <= tolerance && std::abs(x.g - y.g) <= tolerance && std::abs(x.b - y.b) <= tolerance;
}

inline harness::HarnessOptions Bare() {
    harness::HarnessOptions o;
    o.registerScenes = false;
    return o;
}

class SceneFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    static constexpr Color kBackground{0, 0, 1, 1};

    // Members are built in the order they are declared, whatever this list says: the harness
    // first, then the window, and they are destroyed in reverse.
    SceneFixture() : h(Bare()), window(SdlWindowOptions{kWidth, kHeight, true, "scene test"}) {}

    // A fatal failure in SetUp keeps the test body from running, so no test draws without a
    // window.
    void SetUp() override { ASSERT_TRUE(window.ok()) << window.error(); }

    Camera& AddCamera(const std::string& name, Vector3 position, Quaternion rotation = Quat::Identity()) {
        GameObject& obj = GameObject::Create(name);
        obj.transform().position(position);
        obj.transform().rotation(rotation);
        Camera& cam = obj.AddComponent<Camera>();
        cam.backgroundColor = kBackground;
        return cam;
    }

    MeshRenderer& AddShape(const std::string& name, MeshShape shape, Vector3 position, Vector3 size, Color color,
                           Quaternion rotation = Quat::Identity()) {
        GameObject& obj = GameObject::Create(name);
        obj.transform().position(position);
        obj.transform().rotation(rotation);
        MeshRenderer& mesh = obj.AddComponent<MeshRenderer>();
        mesh.shape = shape;
        mesh.size = size;
        mesh.color = color;
        return mesh;
    }

    // One engine frame, then the scene drawn over a black screen and read back.
    void Draw() {
        // The step lets components act before the drawing: a particle burst set for time 0 has
        // been emitted by the time the scene is drawn.
        h.Step();
        DrawOnly();
    }

    void DrawOnly() {
        SDL_Renderer* r = window.renderer();
        // Black differs from the blue kBackground, so a pixel that no camera cleared counts as
        // drawn in CountNotBackground.
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        scene.Draw(r, kWidth, kHeight);
        pixels = window.ReadPixels();
        ASSERT_EQ(pixels.size(), static_cast<size_t>(kWidth * kHeight * 4));
    }

    // x to the right, y up from the bottom row, as screen points count.
    Pixel At(int x, int y) const {
        // The buffer starts at the top row, four bytes a pixel, so y is flipped: At(0, 0) reads
        // row 959, from byte 959 * 540 * 4 = 2071440. Callers keep x and y within the surface.
        size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    // Fractions are cut off and points off the screen move to the nearest edge pixel, so (540,
    // 960) reads (539, 959).
    Pixel AtScreenPoint(const Vector3& screen) const {
        return At(std::clamp(static_cast<int>(screen.x), 0, kWidth - 1),
                  std::clamp(static_cast<int>(screen.y), 0, kHeight - 1));
    }

    template <class F>
    int Count(F&& f) const {
        int n = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) n += f(At(x, y)) ? 1 : 0;
        }
        return n;
    }

    int CountNotBackground() const {
        Pixel bg = ToPixel(kBackground);
        return Count([&](const Pixel& p) { return !Near(p, bg); });
    }

    harness::Harness h;
    SdlWindow window;
    SdlSceneRenderer scene;
    std::vector<uint8_t> pixels;
};

}  // namespace scenetest
