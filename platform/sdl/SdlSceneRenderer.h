// SdlSceneRenderer: draws the scene's cameras: flat-shaded mesh renderers and camera-facing particle
// quads in painter's order, clipped to each camera's view; cameras with image effects or a target
// texture render off screen first, and the effects run over that image.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderTexture.h"
#include "platform/sdl/Clipper.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace platform {

class Camera;
class MeshRenderer;
class ParticleSystem;

class SdlSceneRenderer {
public:
    // Towards the light, in world space: from above, a little from the right and the front, so the
    // tops of shapes are brightest and their sides still differ.
    static Vector3 LightDirection();
    static constexpr float kAmbient = 0.4f;

    SdlSceneRenderer() = default;
    ~SdlSceneRenderer();
    SdlSceneRenderer(const SdlSceneRenderer&) = delete;
    SdlSceneRenderer& operator=(const SdlSceneRenderer&) = delete;

    // Every enabled camera of the loaded scenes, by increasing depth, into the renderer's current
    // target of width x height pixels.
    void Draw(SDL_Renderer* renderer, int width, int height);
    // One camera straight into the current target (no image effects): clear, then its triangles.
    void DrawCamera(SDL_Renderer* renderer, const Camera& camera, int width, int height);

    // Triangles sent to SDL in the last camera drawn (after culling and clipping).
    int lastTriangleCount() const { return static_cast<int>(faces_.size()); }

private:
    struct Face {
        float depth;     // view-space distance of the centroid; far ones draw first
        uint32_t first;  // its three corners in corners_
    };
    struct View;
    struct Offscreen {
        int width = 0;
        int height = 0;
        SDL_Texture* target = nullptr;  // SDL draws the camera here
        SDL_Texture* upload = nullptr;  // the effects' result goes back to the screen through this
    };

    void Collect(const Camera& camera, int width, int height);
    void CollectMesh(const MeshRenderer& mesh, const View& view);
    void CollectParticles(const ParticleSystem& system, const View& view);
    void AddTriangle(const View& view, const Vector3& a, const Vector3& b, const Vector3& c, const Color& color,
                     float depth);
    void Submit(SDL_Renderer* renderer);
    void DrawOffscreen(SDL_Renderer* renderer, Camera& camera, int width, int height);
    Offscreen* OffscreenOf(SDL_Renderer* renderer, int width, int height);
    // False when the image is not of the off-screen size.
    bool Upload(Offscreen& off, const RenderTexture& image);

    Clipper clipper_;
    std::vector<Face> faces_;
    std::vector<SDL_Vertex> corners_;  // three per face, in the order faces were collected
    std::vector<SDL_Vertex> sorted_;   // corners in painter's order, what SDL draws
    std::vector<Offscreen> offscreens_;
    RenderTexture rendered_{0, 0};
    RenderTexture final_{0, 0};
};

}  // namespace platform
