// Sections: a camera's view; drawing the cameras (Draw, DrawCamera); collecting each camera's
// triangles (Collect, CollectMesh, CollectParticles); submitting them in painter's order (Submit);
// cameras with image effects or a target, drawn off screen (OffscreenOf, Upload, DrawOffscreen).
#include "platform/sdl/SdlSceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/MeshBuilder.h"

namespace platform {

namespace {

uint8_t ColorByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(const Color& c) { return SDL_Color{ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)}; }

}  // namespace

// What one camera needs to place a view-space point on its target.
struct SdlSceneRenderer::View {
    Vector3 position;
    Quaternion inverseRotation;
    Vector3 light;  // LightDirection() in view space
    // In view space the camera sits at the origin and looks along +z, so both clip distances
    // compare directly with a point's z.
    float nearClip;
    float farClip;
    float halfWidth;  // at distance 1, or in world units when orthographic
    float halfHeight;
    bool orthographic;
    float width;
    float height;

    // The offset from the eye comes first, then the camera's rotation is undone; in the other
    // order the position would be taken in the wrong axes.
    Vector3 ToView(const Vector3& world) const { return inverseRotation * (world - position); }

    // The same mapping as Camera::WorldToScreenPoint, with SDL's rows counted from the top.
    SDL_FPoint Project(const Vector3& p) const {
        // The perspective divide needs z above zero. With halfWidth 1, a point at x = 1, z = 2
        // gives vx = 0.5 + 0.5 * 1 / 2 = 0.75, which is column 600 of an 800 pixel wide target.
        float div = orthographic ? 1.0f : p.z;
        float vx = 0.5f + 0.5f * p.x / (halfWidth * div);
        float vy = 0.5f + 0.5f * p.y / (halfHeight * div);
        return SDL_FPoint{vx * width, (1.0f - vy) * height};
    }

    // Whether a sphere (view-space centre) can touch the visible volume.
    bool MayShow(const Vector3& c, float radius) const {
        // The test errs towards true: a sphere just outside a corner of the volume may pass, which
        // costs some work but never drops something visible.
        if (c.z + radius < nearClip || c.z - radius > farClip) return false;
        if (orthographic) {
            return std::fabs(c.x) <= halfWidth + radius && std::fabs(c.y) <= halfHeight + radius;
        }
        // Distance to the side planes through the eye: |x| <= halfWidth * z, scaled to unit normals.
        float sx = std::sqrt(1 + halfWidth * halfWidth), sy = std::sqrt(1 + halfHeight * halfHeight);
        // Scaling the radius saves normalising the planes. With halfWidth 1, a sphere of radius 1
        // at x = 5, z = 4 gives 5 - 4 = 1 against 1 * 1.414, so it may show.
        return std::fabs(c.x) - halfWidth * c.z <= radius * sx && std::fabs(c.y) - halfHeight * c.z <= radius * sy;
    }
};

// Points from the scene towards the light, in world space. It has unit length so that its dot
// product with a unit normal is the cosine that CollectMesh shades with.
Vector3 SdlSceneRenderer::LightDirection() { return glm::normalize(Vector3(0.35f, 0.85f, 0.45f)); }

// SDL frees a renderer's textures together with the renderer, so this has to run while the
// renderer that made them still exists.
SdlSceneRenderer::~SdlSceneRenderer() {
    for (Offscreen& off : offscreens_) {
        if (off.target) SDL_DestroyTexture(off.target);
        if (off.upload) SDL_DestroyTexture(off.upload);
    }
}

// Collects and submits each camera in turn, so a later camera sees whatever the image effects of
// an earlier one changed. DrawPrepared comes here when a camera needs an off-screen image.
void SdlSceneRenderer::Draw(SDL_Renderer* renderer, int width, int height) {
    // Drawn without a comparison: the next prepared frame is drawn in any case.
    drawn_.clear();
    // Without this, Prepare could find the inputs unchanged and choose to reuse drawn_, which is
    // empty now.
    drawnInputsKnown_ = false;
    if (!renderer || width < 1 || height < 1) return;
    // The loop walks its own list, so a camera destroyed by an effect cannot shift the entries
    // still to come.
    std::vector<Camera*> cameras = Camera::allCameras();
    // An image effect may destroy objects, cameras included; a destroyed one is skipped.
    std::vector<std::shared_ptr<LifeToken>> tokens;
    tokens.reserve(cameras.size());
    for (Camera* c : cameras) tokens.push_back(c->Token());
    for (size_t i = 0; i < cameras.size(); ++i) {
        // The token is asked before the camera pointer is followed, because the pointer of a
        // destroyed camera may no longer be read.
        if (!tokens[i]->alive || !cameras[i]->isActiveAndEnabled()) continue;
        Camera& camera = *cameras[i];
        if (camera.targetTexture || !camera.ImageEffects().empty()) {
            DrawOffscreen(renderer, camera, width, height);
        } else {
            DrawCamera(renderer, camera, width, height);
        }
    }
}

// Writes down the values that the collected triangles depend on, so that Prepare can compare two
// frames without building any triangle. It gives up with false for an off-screen camera or live
// particles; the scene is then collected in full. Whatever Collect or CollectMesh newly reads from
// a camera or mesh has to be added here too, or a change of it would stay unseen.
bool SdlSceneRenderer::ReadInputs(int width, int height, std::vector<uint64_t>& out) {
    out.clear();
    // Floats are compared by their bits. 0 and -0 so count as different, which costs one needless
    // collection, while a NaN equals itself and does not force one every frame.
    auto number = [&out](float v) {
        uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        out.push_back(bits);
    };
    auto colour = [&number](const Color& c) {
        number(c.r);
        number(c.g);
        number(c.b);
        number(c.a);
    };
    out.push_back(static_cast<uint64_t>(width));
    out.push_back(static_cast<uint64_t>(height));
    for (const Camera* camera : Camera::allCameras()) {
        if (!camera->isActiveAndEnabled()) continue;
        if (camera->targetTexture || !camera->ImageEffects().empty()) return false;
        // A pose version is never handed out twice, so a new object at an old address reads new.
        out.push_back(camera->transform().poseVersion());
        number(camera->fieldOfView);
        number(camera->nearClipPlane);
        number(camera->farClipPlane);
        number(camera->orthographicSize);
        // Bit 0 is the projection and the flags start at bit 1, so neither can hide a change of
        // the other.
        out.push_back((camera->orthographic ? 1u : 0u) | static_cast<uint64_t>(camera->clearFlags) << 1);
        colour(camera->backgroundColor);
    }
    RenderSystem& render = RenderSystem::Current();
    for (const ParticleSystem* system : render.particleSystems()) {
        if (system->isActiveAndEnabled() && system->particleCount() > 0) return false;
    }
    for (const MeshRenderer* mesh : render.meshRenderers()) {
        // A skipped mesh adds no entries, so switching one on or off changes the list and is
        // noticed.
        if (!mesh->isActiveAndEnabled()) continue;
        out.push_back(mesh->transform().poseVersion());
        colour(mesh->color);
        if (mesh->material && mesh->material->HasProperty("_Color")) colour(mesh->material->GetColor("_Color"));
        const Vector3 size = mesh->size;
        number(size.x);
        number(size.y);
        number(size.z);
        // One word holds three values: the shape in the low byte, lit in bit 8 and sortingOrder in
        // the upper 32 bits. A shape value of 256 or more would run into the lit bit.
        out.push_back(static_cast<uint64_t>(mesh->shape.get()) | (mesh->lit ? 1u : 0u) << 8 |
                      static_cast<uint64_t>(static_cast<uint32_t>(mesh->sortingOrder)) << 32);
        // Mesh data is never changed once made: the same pointer holds the same triangles.
        out.push_back(reinterpret_cast<uintptr_t>(mesh->meshData.get()));
    }
    return true;
}

// Finds out in two stages whether the scene differs from the one drawn last: first by the cheap
// list of inputs, then by the finished triangles. The second stage catches inputs that changed
// without effect, such as a mesh moving out of view. DrawPrepared relies on the state left here
// and needs the same size.
bool SdlSceneRenderer::Prepare(int width, int height) {
    passes_.clear();
    offscreenPrepared_ = false;
    reuseDrawn_ = false;
    // With no area to draw into, the scene counts as changed only if the last drawn frame had
    // cameras in it.
    if (width < 1 || height < 1) return !drawn_.empty();
    inputsKnown_ = ReadInputs(width, height, inputs_);
    // Both lists must be complete to be compared. On a match passes_ stays empty and DrawPrepared
    // submits drawn_ again.
    if (inputsKnown_ && drawnInputsKnown_ && inputs_ == drawnInputs_) {
        reuseDrawn_ = true;
        return false;
    }
    for (Camera* camera : Camera::allCameras()) {
        if (!camera->isActiveAndEnabled()) continue;
        Pass pass;
        pass.camera = camera->Token();
        if (camera->targetTexture || !camera->ImageEffects().empty()) {
            // Its effects run as it draws, and may change what the cameras after it see.
            pass.offscreen = true;
            // One such camera sends the whole frame through Draw, so the passes collected for the
            // other cameras are then not submitted.
            offscreenPrepared_ = true;
            passes_.push_back(std::move(pass));
            continue;
        }
        pass.clears = camera->clearFlags == CameraClearFlags::SolidColor;
        if (pass.clears) {
            SDL_Color bg = ToSdl(camera->backgroundColor);
            // Red goes in the lowest byte and alpha in the highest, the order DrawPrepared
            // unpacks: opaque red becomes 0xff0000ff. A pass that does not clear keeps its default
            // background.
            pass.background = static_cast<uint32_t>(bg.r) | static_cast<uint32_t>(bg.g) << 8 |
                              static_cast<uint32_t>(bg.b) << 16 | static_cast<uint32_t>(bg.a) << 24;
        }
        // Collect empties faces_ and corners_ first, so this camera's triangles must be sorted
        // into its pass before the next camera's turn.
        Collect(*camera, width, height);
        SortInto(pass.corners);
        lastTriangles_ = static_cast<int>(faces_.size());
        passes_.push_back(std::move(pass));
    }
    // What an image effect will produce is not known before it runs, so a frame with an off-screen
    // camera always counts as changed.
    const bool changed = offscreenPrepared_ || !SamePasses(passes_, drawn_);
    if (!changed) {
        // The same triangles as the frame drawn last: it is what these inputs make.
        drawnInputs_.swap(inputs_);
        drawnInputsKnown_ = inputsKnown_;
    }
    return changed;
}

// Passes are compared in camera order, with the cheap fields and the corner counts first. The
// equal counts are also what keeps the memcmp below within both arrays.
bool SdlSceneRenderer::SamePasses(const std::vector<Pass>& a, const std::vector<Pass>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const Pass& x = a[i];
        const Pass& y = b[i];
        // The drawn frame holds its cameras' tokens, so a new camera never shares an old one's.
        if (x.offscreen || y.offscreen || x.camera != y.camera || x.clears != y.clears ||
            x.background != y.background || x.corners.size() != y.corners.size()) {
            return false;
        }
        // An empty vector may hand out a null pointer, which memcmp must not get even for zero
        // bytes. SDL_Vertex is made of floats and colour bytes without gaps, so no padding can
        // make equal corners differ.
        if (!x.corners.empty() &&
            std::memcmp(x.corners.data(), y.corners.data(), x.corners.size() * sizeof(SDL_Vertex)) != 0) {
            return false;
        }
    }
    return true;
}

// Submits what Prepare found and then keeps it as the frame that the next Prepare compares with.
// Prepare has to come before each call, since passes_ is handed over here.
void SdlSceneRenderer::DrawPrepared(SDL_Renderer* renderer, int width, int height) {
    if (!renderer || width < 1 || height < 1) return;
    if (offscreenPrepared_) {
        // Each camera is collected as its turn comes, after the effects of those before it ran.
        Draw(renderer, width, height);
    } else {
        for (const Pass& pass : reuseDrawn_ ? drawn_ : passes_) {
            if (pass.clears) {
                // A fill of the viewport, not a clear: a clear would paint the letterbox bars too.
                SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
                SDL_GetRenderDrawBlendMode(renderer, &blend);
                // Without blending the background replaces what is there, alpha included; a
                // background of alpha 0 would otherwise leave the old pixels showing.
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer, pass.background & 0xff, (pass.background >> 8) & 0xff,
                                       (pass.background >> 16) & 0xff, pass.background >> 24);
                SDL_RenderFillRect(renderer, nullptr);
                SDL_SetRenderDrawBlendMode(renderer, blend);
            }
            Submit(renderer, pass.corners);
        }
    }
    // The reused frame is still in drawn_ and passes_ is empty, so swapping them would lose the
    // triangles that the next comparison needs.
    if (reuseDrawn_) return;
    std::swap(drawn_, passes_);
    passes_.clear();
    drawnInputs_.swap(inputs_);
    drawnInputsKnown_ = inputsKnown_ && !offscreenPrepared_;
}

// Draws into whatever target is current: the screen when called from Draw, an off-screen texture
// when called from DrawOffscreen. The size passed in must be that target's, as it sets both the
// aspect ratio and the pixel positions.
void SdlSceneRenderer::DrawCamera(SDL_Renderer* renderer, const Camera& camera, int width, int height) {
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        // A fill of the viewport, not a clear: a clear would paint the letterbox bars too.
        SDL_Color bg = ToSdl(camera.backgroundColor);
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetRenderDrawBlendMode(renderer, &blend);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, bg.a);
        SDL_RenderFillRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, blend);
    }
    Collect(camera, width, height);
    SortInto(sorted_);
    lastTriangles_ = static_cast<int>(faces_.size());
    Submit(renderer, sorted_);
}

// Turns the active meshes and particles into coloured screen triangles in faces_ and corners_,
// unsorted. SortInto brings them into drawing order afterwards.
void SdlSceneRenderer::Collect(const Camera& camera, int width, int height) {
    faces_.clear();
    corners_.clear();
    const Transform& t = camera.transform();
    View view;
    view.position = t.position();
    view.inverseRotation = glm::inverse(t.rotation());
    // The light is turned into view space once, which saves turning the normal of every face back
    // into world space.
    view.light = view.inverseRotation * LightDirection();
    view.orthographic = camera.orthographic;
    // Project divides by z in perspective, so the near plane is kept above zero. An orthographic
    // camera does not divide and may have its near plane at or behind the eye.
    view.nearClip = camera.orthographic ? camera.nearClipPlane : std::max(camera.nearClipPlane, 1e-4f);
    view.farClip = camera.farClipPlane;
    // A field of view of 60 degrees gives tan(30) = 0.577 for the half height; on a target of 1600
    // x 900 the half width is then 0.577 * 16 / 9 = 1.026.
    view.halfHeight =
        camera.orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    view.halfWidth = view.halfHeight * static_cast<float>(width) / static_cast<float>(height);
    view.width = static_cast<float>(width);
    view.height = static_cast<float>(height);
    // Written as negated comparisons so that a NaN ends here as well. The lists were emptied
    // above, so the camera simply has no triangles.
    if (!(view.halfHeight > 0) || !(view.farClip > view.nearClip)) return;  // nothing can be seen
    // AddTriangle clips against these planes, so they must be set for this camera before the first
    // mesh is collected.
    clipper_.Setup(view.nearClip, view.farClip, view.halfWidth, view.halfHeight, view.orthographic);

    RenderSystem& render = RenderSystem::Current();
    for (const MeshRenderer* mesh : render.meshRenderers()) {
        if (mesh->isActiveAndEnabled()) CollectMesh(*mesh, view);
    }
    for (const ParticleSystem* system : render.particleSystems()) {
        if (system->isActiveAndEnabled() && system->particleCount() > 0) CollectParticles(*system, view);
    }
}

// Culls, shades and projects one mesh. Work is dropped as early as possible: an invisible colour
// first, then the whole mesh by its sphere, then single faces by their direction.
void SdlSceneRenderer::CollectMesh(const MeshRenderer& mesh, const View& view) {
    Color color = mesh.color;
    if (mesh.material && mesh.material->HasProperty("_Color")) {
        Color tint = mesh.material->GetColor("_Color");
        color = Color{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }
    if (color.a <= 0) return;
    const Transform& t = mesh.transform();
    Vector3 extent = t.lossyScale() * mesh.LocalSize();
    Vector3 centre = view.ToView(t.position());
    // Every shape fits its box, so the box's bounding sphere bounds it.
    if (!view.MayShow(centre, 0.5f * glm::length(extent))) return;

    // Unit-shape corner to view space in one affine step: rotate the scaled corner, then offset.
    glm::mat3 basis = glm::mat3_cast(view.inverseRotation * t.rotation());
    // The columns are the images of the unit axes, so scaling each one applies the size along the
    // mesh's own axes before the rotation.
    basis[0] *= extent.x;
    basis[1] *= extent.y;
    basis[2] *= extent.z;
    // A mirroring scale turns the winding inside out.
    const bool mirrored = glm::determinant(basis) < 0;
    const bool twoSided = mesh.shape == MeshShape::Quad;

    const MeshData* own = mesh.meshData.get();
    const std::vector<Vector3>& tris = own ? own->triangles : MeshBuilder::Triangles(mesh.shape);
    // The bound i + 2 leaves out an incomplete triangle at the end of the list.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vector3 a = basis * tris[i] + centre;
        Vector3 b = basis * tris[i + 1] + centre;
        Vector3 c = basis * tris[i + 2] + centre;
        // The normal is taken from the corners after scaling, so it stays right under an uneven
        // scale without a normal matrix of its own.
        Vector3 normal = glm::cross(b - a, c - a);
        if (mirrored) normal = -normal;
        float len = glm::length(normal);
        if (!(len > 1e-12f)) continue;  // flattened by a zero scale
        normal /= len;
        Vector3 mid = (a + b + c) / 3.0f;
        // The eye is the origin of view space, so -mid leads from the face to it. Orthographic
        // rays all run along z, hence one fixed direction. Its length does not matter, as only the
        // sign of facing is used.
        Vector3 toEye = view.orthographic ? Vector3(0, 0, -1) : -mid;
        float facing = glm::dot(normal, toEye);
        if (facing <= 0) {
            if (!twoSided) continue;
            normal = -normal;  // seen from behind: lit as its back
        }
        // A lit face turned away from the light still gets kAmbient; one looking straight at it
        // gets 1. Unlit meshes keep their colour as it is.
        const float light =
            mesh.lit ? kAmbient + (1 - kAmbient) * std::max(0.0f, glm::dot(normal, view.light)) : 1.0f;
        const size_t face = i / 3;
        // Colours per corner win over colours per face, and a face with neither takes the mesh's
        // colour. Light scales only red, green and blue, since scaling alpha would make dark faces
        // transparent.
        if (own && face * 3 + 2 < own->cornerColors.size()) {
            Color corners[3];
            for (int k = 0; k < 3; ++k) {
                const Color& tint = own->cornerColors[face * 3 + static_cast<size_t>(k)];
                corners[k] = Color{color.r * tint.r * light, color.g * tint.g * light, color.b * tint.b * light,
                                   color.a * tint.a};
            }
            AddTriangle(view, a, b, c, corners, mid.z, mesh.sortingOrder);
            continue;
        }
        Color tinted = color;
        if (own && face < own->colors.size()) {
            const Color& tint = own->colors[face];
            tinted = Color{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
        }
        Color shaded{tinted.r * light, tinted.g * light, tinted.b * light, tinted.a};
        AddTriangle(view, a, b, c, shaded, mid.z, mesh.sortingOrder);
    }
}

void SdlSceneRenderer::CollectParticles(const ParticleSystem& system, const View& view) {
    const ParticleSystem::RendererModule& look = system.renderer;
    for (const Particle& p : system.particles()) {
        // A particle without a lifetime counts as new, which avoids a division by zero and leaves
        // it unfaded and unshrunk.
        const float age = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 0.0f;
        Color color = p.color;
        if (look.fadeOut) color.a *= 1 - age;
        // Halfway through its life a shrinking particle has 1 - 0.67 * 0.5 = 0.665 of its size; at
        // the end a third is left.
        const float size = look.shrink ? p.size * (1 - 0.67f * age) : p.size;
        if (color.a <= 0 || !(size > 0)) continue;
        Vector3 c = view.ToView(system.WorldPosition(p));
        float h = 0.5f * size;
        // A square's corner lies sqrt(2) * h from its centre. The factor is rounded up, so the
        // sphere holds the square and the octagon too.
        if (!view.MayShow(c, h * 1.4143f)) continue;
        // Faces the camera: every corner shares the centre's depth.
        if (look.round) {
            // An octagon through the disc's edge.
            constexpr int kSides = 8;
            // The fan starts at angle 0 and hands each edge point on as the next triangle's start,
            // so neighbours share their corner exactly and leave no gap.
            Vector3 previous(c.x + h, c.y, c.z);
            for (int k = 1; k <= kSides; ++k) {
                const float angle = 2 * Mathf::PI * static_cast<float>(k) / kSides;
                const Vector3 next(c.x + h * std::cos(angle), c.y + h * std::sin(angle), c.z);
                AddTriangle(view, c, previous, next, color, c.z);
                previous = next;
            }
            continue;
        }
        Vector3 q0(c.x - h, c.y - h, c.z), q1(c.x + h, c.y - h, c.z), q2(c.x + h, c.y + h, c.z),
            q3(c.x - h, c.y + h, c.z);
        AddTriangle(view, q0, q1, q2, color, c.z);
        AddTriangle(view, q0, q2, q3, color, c.z);
    }
}

void SdlSceneRenderer::AddTriangle(const View& view, const Vector3& a, const Vector3& b, const Vector3& c,
                                   const Color& color, float depth, int order) {
    const Color colors[3] = {color, color, color};
    AddTriangle(view, a, b, c, colors, depth, order);
}

// Clips a view-space triangle to the visible volume, projects the pieces and appends them to
// faces_ and corners_. Facing is not tested here; CollectMesh has done that for meshes.
void SdlSceneRenderer::AddTriangle(const View& view, const Vector3& a, const Vector3& b, const Vector3& c,
                                   const Color colors[3], float depth, int order) {
    const SDL_Color ca = ToSdl(colors[0]), cb = ToSdl(colors[1]), cc = ToSdl(colors[2]);
    // Compared after rounding to bytes: corners that differ by less than one step count as one
    // colour and skip the mixing below.
    const bool blended = ca.r != cb.r || ca.g != cb.g || ca.b != cb.b || ca.a != cb.a || ca.r != cc.r ||
                         ca.g != cc.g || ca.b != cc.b || ca.a != cc.a;
    // The colour at a point of the face (a clipped corner lies between the corners).
    auto colorAt = [&](const Vector3& p) {
        if (!blended) return ca;
        const Vector3 e0 = b - a, e1 = c - a, d = p - a;
        const float d00 = glm::dot(e0, e0), d01 = glm::dot(e0, e1), d11 = glm::dot(e1, e1);
        const float d20 = glm::dot(d, e0), d21 = glm::dot(d, e1);
        // Weights of the corners are found by solving for p along the two edges from a. Halfway
        // between a and b this gives v = 0.5, w = 0 and u = 0.5. A triangle without area has no
        // solution and takes the first corner's colour.
        const float den = d00 * d11 - d01 * d01;
        if (!(std::fabs(den) > 1e-12f)) return ca;
        const float v = (d11 * d20 - d01 * d21) / den, w = (d00 * d21 - d01 * d20) / den, u = 1 - v - w;
        auto mix = [&](uint8_t x, uint8_t y, uint8_t z) {
            return static_cast<uint8_t>(std::lround(std::clamp(u * x + v * y + w * z, 0.0f, 255.0f)));
        };
        return SDL_Color{mix(ca.r, cb.r, cc.r), mix(ca.g, cb.g, cc.g), mix(ca.b, cb.b, cc.b), mix(ca.a, cb.a, cc.a)};
    };
    auto emit = [&](const Vector3& p, const Vector3& q, const Vector3& r, SDL_Color cp, SDL_Color cq, SDL_Color cr) {
        SDL_FPoint pa = view.Project(p), pb = view.Project(q), pc = view.Project(r);
        // Off one edge of the target entirely: nothing to fill.
        if ((pa.x < 0 && pb.x < 0 && pc.x < 0) || (pa.x > view.width && pb.x > view.width && pc.x > view.width) ||
            (pa.y < 0 && pb.y < 0 && pc.y < 0) || (pa.y > view.height && pb.y > view.height && pc.y > view.height)) {
            return;
        }
        // The index of the first corner is read before the three are appended. Faces can then be
        // sorted as small records while the corners stay where they are.
        faces_.push_back(Face{order, depth, static_cast<uint32_t>(corners_.size())});
        corners_.push_back(SDL_Vertex{pa, cp, SDL_FPoint{0, 0}});
        corners_.push_back(SDL_Vertex{pb, cq, SDL_FPoint{0, 0}});
        corners_.push_back(SDL_Vertex{pc, cr, SDL_FPoint{0, 0}});
    };
    if (clipper_.Inside(a, b, c)) {
        emit(a, b, c, ca, cb, cc);
        return;
    }
    if (clipper_.Outside(a, b, c)) return;
    Clipper::Polygon poly;
    int n = clipper_.ClipTriangle(a, b, c, poly);
    // The clipped outline is convex, so a fan from its first corner fills it: 5 corners make 3
    // triangles, and fewer than 3 make none. Every piece keeps the depth of the whole face, so
    // clipping does not change its place in the order.
    for (int i = 1; i + 1 < n; ++i) {
        emit(poly[0], poly[i], poly[i + 1], colorAt(poly[0]), colorAt(poly[i]), colorAt(poly[i + 1]));
    }
}

void SdlSceneRenderer::SortInto(std::vector<SDL_Vertex>& out) {
    // Far to near; equal depths keep the order they were collected in, so a frame draws like the last.
    std::sort(faces_.begin(), faces_.end(), [](const Face& x, const Face& y) {
        // Sorting order outranks depth: a face of order 0 at depth 3 is drawn before, and so
        // below, one of order 1 at depth 9.
        if (x.order != y.order) return x.order < y.order;
        return x.depth > y.depth || (x.depth == y.depth && x.first < y.first);
    });
    out.resize(corners_.size());
    size_t k = 0;
    for (const Face& f : faces_) {
        out[k++] = corners_[f.first];
        out[k++] = corners_[f.first + 1];
        out[k++] = corners_[f.first + 2];
    }
}

// Expects corners in threes, already in drawing order. Only neighbouring triangles are joined into
// one call, because moving any past another would break that order.
void SdlSceneRenderer::Submit(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& sorted) {
    if (sorted.empty()) return;
    // Opaque runs go without blending: the software rasteriser blends each triangle through a
    // scratch image of its bounds, several times the cost of a plain fill.
    size_t start = 0;
    while (start < sorted.size()) {
        auto solid = [&](size_t i) {
            return sorted[i].color.a == 255 && sorted[i + 1].color.a == 255 && sorted[i + 2].color.a == 255;
        };
        const bool opaque = solid(start);
        // Two opaque triangles, a translucent one and another opaque one make three calls. A
        // triangle with even one translucent corner goes to a blended run.
        size_t end = start + 3;
        while (end < sorted.size() && solid(end) == opaque) end += 3;
        SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (SDL_RenderGeometry(renderer, nullptr, sorted.data() + start, static_cast<int>(end - start), nullptr, 0) !=
            0) {
            Debug::LogError(std::string("SdlSceneRenderer: SDL_RenderGeometry: ") + SDL_GetError());
            break;
        }
        start = end;
    }
    // Runs may have switched blending off, so it is set back on for whatever is drawn next.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Finds or makes the pair of textures for one size. The result points into offscreens_, which
// keeps owning the textures, and holds only until the next call, since adding or erasing an entry
// can move the others.
SdlSceneRenderer::Offscreen* SdlSceneRenderer::OffscreenOf(SDL_Renderer* renderer, int width, int height) {
    for (Offscreen& off : offscreens_) {
        if (off.width == width && off.height == height) return &off;
    }
    // Sizes change when the window is resized: the old one will not come back soon.
    if (offscreens_.size() >= 4) {
        SDL_DestroyTexture(offscreens_.front().target);
        SDL_DestroyTexture(offscreens_.front().upload);
        offscreens_.erase(offscreens_.begin());
    }
    Offscreen off;
    off.width = width;
    off.height = height;
    off.target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    off.upload = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!off.target || !off.upload) {
        Debug::LogError(std::string("SdlSceneRenderer: no off-screen image of ") + std::to_string(width) + " x " +
                        std::to_string(height) + ": " + SDL_GetError());
        // The pair is kept only when complete, so the one texture that was made is given back
        // here.
        if (off.target) SDL_DestroyTexture(off.target);
        if (off.upload) SDL_DestroyTexture(off.upload);
        return nullptr;
    }
    // The upload must replace the pixels beneath it, alpha included; with blending, translucent
    // parts of an image would mix with what was drawn before.
    SDL_SetTextureBlendMode(off.upload, SDL_BLENDMODE_NONE);
    offscreens_.push_back(off);
    return &offscreens_.back();
}

// Refuses an image whose size or byte count does not fit, because SDL reads width * height * 4
// bytes from the pointer without knowing where the data ends.
bool SdlSceneRenderer::Upload(Offscreen& off, const RenderTexture& image) {
    if (image.width != off.width || image.height != off.height ||
        image.pixels.size() != static_cast<size_t>(off.width) * static_cast<size_t>(off.height) * 4) {
        return false;
    }
    return SDL_UpdateTexture(off.upload, nullptr, image.pixels.data(), off.width * 4) == 0;
}

// Draws the camera into a texture, reads it back for the image effects, and puts the result into
// the camera's target or onto the screen. The pixels travel through main memory because the
// effects work on RenderTexture images.
void SdlSceneRenderer::DrawOffscreen(SDL_Renderer* renderer, Camera& camera, int width, int height) {
    RenderTexture* target = camera.targetTexture.get();
    int w = target ? target->width : width;
    int h = target ? target->height : height;
    if (w < 1 || h < 1) {
        Debug::LogWarning("SdlSceneRenderer: camera " + camera.gameObject().name() + " has a target of " +
                          std::to_string(w) + " x " + std::to_string(h) + "; not drawn");
        return;
    }
    Offscreen* off = OffscreenOf(renderer, w, h);
    if (!off) return;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);

    // A camera that does not clear draws over what is there already: its target's image, or the
    // screen as the earlier cameras left it.
    if (camera.clearFlags != CameraClearFlags::SolidColor) {
        if (target) {
            target->Create();
            Upload(*off, *target);
        } else {
            rendered_.width = w;
            rendered_.height = h;
            rendered_.Create();
            // The screen has to be read before the render target changes, as SDL reads from the
            // current target.
            if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rendered_.pixels.data(), w * 4) == 0) {
                Upload(*off, rendered_);
            }
        }
    }
    SDL_SetRenderTarget(renderer, off->target);
    if (camera.clearFlags != CameraClearFlags::SolidColor) {
        SDL_RenderCopy(renderer, off->upload, nullptr, nullptr);
    }
    DrawCamera(renderer, camera, w, h);
    rendered_.width = w;
    rendered_.height = h;
    rendered_.Create();
    // The camera's image is read while its texture is still the target. The previous target is
    // restored right after, before the result is looked at, so a failed read does not leave later
    // cameras drawing off screen.
    bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rendered_.pixels.data(), w * 4) == 0;
    SDL_SetRenderTarget(renderer, previous);
    if (!read) {
        Debug::LogError(std::string("SdlSceneRenderer: reading back camera ") + camera.gameObject().name() + ": " +
                        SDL_GetError());
        return;
    }

    // A camera with a target ends here: its image goes to the texture and nothing reaches the
    // screen.
    if (target) {
        target->Create();
        camera.ApplyImageEffects(rendered_, *target);
        return;
    }
    final_.width = w;
    final_.height = h;
    final_.Create();
    camera.ApplyImageEffects(rendered_, final_);
    const RenderTexture* shown = &final_;
    if (final_.width != w || final_.height != h) {
        // An effect resized its destination: shown stretched over the screen, as a blit would.
        rendered_.Create();
        Graphics::Blit(final_, rendered_);
        shown = &rendered_;
    }
    // The effects can replace the image's pixels, so its size is checked again on the way to the
    // texture.
    if (!Upload(*off, *shown)) {
        Debug::LogWarning("SdlSceneRenderer: the image effects of camera " + camera.gameObject().name() +
                          " left no image of " + std::to_string(w) + " x " + std::to_string(h) + "; not drawn");
        return;
    }
    // The previous target is current again, so this puts the image over what the earlier cameras
    // drew; with blending off it replaces it.
    SDL_RenderCopy(renderer, off->upload, nullptr, nullptr);
}

}  // namespace platform
