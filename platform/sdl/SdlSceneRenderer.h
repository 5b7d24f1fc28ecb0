// SdlSceneRenderer: draws the scene's cameras: flat-shaded mesh renderers and camera-facing particle
// quads in painter's order, clipped to each camera's view; cameras with image effects or a target
// texture render off screen first, and the effects run over that image.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderTexture.h"
#include "platform/sdl/Clipper.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace platform {

class Camera;
struct LifeToken;
class MeshRenderer;
class ParticleSystem;

class SdlSceneRenderer {
public:
    // Towards the light, in world space: from above, a little from the right and from behind a
    // camera looking down -z (as the knife game's does), so the tops of shapes are brightest, the
    // faces turned to the player are lit and their sides still differ.
    static Vector3 LightDirection();
    static constexpr float kAmbient = 0.45f;

    SdlSceneRenderer() = default;
    ~SdlSceneRenderer();
    SdlSceneRenderer(const SdlSceneRenderer&) = delete;
    SdlSceneRenderer& operator=(const SdlSceneRenderer&) = delete;

    // Every enabled camera of the loaded scenes, by increasing depth, into the renderer's current
    // target of width x height pixels.
    void Draw(SDL_Renderer* renderer, int width, int height);
    // Draw in two steps, so a window can leave a frame that would look like the last one undrawn:
    // Prepare collects every camera's triangles and tells whether they differ from those drawn
    // last (always true while a camera renders off screen: its effects decide what it shows), and
    // DrawPrepared draws what Prepare collected. When nothing the triangles are made from changed
    // since the frame drawn last (the cameras, each mesh renderer's pose, shape and colours, and no
    // particles alive), Prepare collects nothing: a still scene costs a short read per frame.
    bool Prepare(int width, int height);
    void DrawPrepared(SDL_Renderer* renderer, int width, int height);
    // One camera straight into the current target (no image effects): clear, then its triangles.
    void DrawCamera(SDL_Renderer* renderer, const Camera& camera, int width, int height);

    // Triangles sent to SDL in the last camera drawn (after culling and clipping).
    int lastTriangleCount() const { return lastTriangles_; }

private:
    struct Face {
        int order;       // the renderer's sorting order; lower ones draw first
        float depth;     // view-space distance of the centroid; far ones draw first
        uint32_t first;  // its three corners in corners_
    };
    struct View;
    // One camera of a prepared frame: its clear and its triangles in painter's order.
    struct Pass {
        std::shared_ptr<LifeToken> camera;
        bool offscreen = false;
        bool clears = false;
        uint32_t background = 0;  // RGBA of the clear
        std::vector<SDL_Vertex> corners;
    };
    struct Offscreen {
        int width = 0;
        int height = 0;
        SDL_Texture* target = nullptr;  // SDL draws the camera here
        SDL_Texture* upload = nullptr;  // the effects' result goes back to the screen through this
    };

    // A few words per camera and per mesh renderer: everything their triangles are made from.
    // False when they cannot tell (a camera off screen, particles alive): collect in any case.
    static bool ReadInputs(int width, int height, std::vector<uint64_t>& out);
    void Collect(const Camera& camera, int width, int height);
    void CollectMesh(const MeshRenderer& mesh, const View& view);
    void CollectParticles(const ParticleSystem& system, const View& view);
    void AddTriangle(const View& view, const Vector3& a, const Vector3& b, const Vector3& c, const Color& color,
                     float depth, int order = 0);
    // With a colour per corner, blended across the face.
    void AddTriangle(const View& view, const Vector3& a, const Vector3& b, const Vector3& c, const Color colors[3],
                     float depth, int order);
    // The collected faces' corners, far to near.
    void SortInto(std::vector<SDL_Vertex>& out);
    void Submit(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& corners);
    static bool SamePasses(const std::vector<Pass>& a, const std::vector<Pass>& b);
    void DrawOffscreen(SDL_Renderer* renderer, Camera& camera, int width, int height);
    Offscreen* OffscreenOf(SDL_Renderer* renderer, int width, int height);
    // False when the image is not of the off-screen size.
    bool Upload(Offscreen& off, const RenderTexture& image);

    Clipper clipper_;
    std::vector<Face> faces_;
    std::vector<SDL_Vertex> corners_;  // three per face, in the order faces were collected
    std::vector<SDL_Vertex> sorted_;   // corners in painter's order, what SDL draws
    std::vector<Pass> passes_;         // the prepared frame
    std::vector<Pass> drawn_;          // the frame drawn last
    bool offscreenPrepared_ = false;
    std::vector<uint64_t> inputs_;       // what the prepared frame is made from
    bool inputsKnown_ = false;
    std::vector<uint64_t> drawnInputs_;  // what the frame drawn last was made from
    bool drawnInputsKnown_ = false;
    bool reuseDrawn_ = false;            // Prepare found the inputs unchanged: the prepared frame is drawn_
    int lastTriangles_ = 0;
    std::vector<Offscreen> offscreens_;
    RenderTexture rendered_{0, 0};
    RenderTexture final_{0, 0};
};

}  // namespace platform
