// KnifeMeshes: the knife game's shapes built from their looks (fruit slices with cut faces, blades,
// the gear wheel, bowls), each as its own triangles for a mesh renderer.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/MeshData.h"
#include "scenes/KnifeLook.h"

namespace scenes {

// Painter's layers (mesh renderers' sorting orders) of the world, under everything that stands on
// the ground at order 0: the backdrop, the fields, the road, what lies on the road (its kerbs, the
// groove), the shadows.
namespace knife_layer {
constexpr int kBackdrop = -30;
constexpr int kField = -10;
constexpr int kRoad = -9;
constexpr int kOnRoad = -8;
constexpr int kShadow = -7;
}  // namespace knife_layer

// Triangles fitted to the unit box, and where that box sits and how big it is in the owner's frame.
struct LookMesh {
    platform::MeshDataPtr data;
    platform::Vector3 centre{0, 0, 0};
    platform::Vector3 size{1, 1, 1};
};

// What a fruit's body is: its full radius, height over width, and its length along the track.
struct FruitBody {
    float radius;
    float height;
    float length;
};

class KnifeMeshes {
public:
    // The mesh registered at `path`, made by `make` the first time it is asked for in this engine:
    // scenes reload after every run and dress the same things again, and mesh data is never
    // changed once made.
    template <class Make>
    static LookMesh Cached(const std::string& path, Make&& make) {
        auto& registry = platform::Resources::Registry();
        if (registry.Contains(path)) {
            if (auto cached = registry.Load<LookMesh>(path)) return *cached;
        }
        auto made = std::make_shared<LookMesh>(make());
        registry.Register<LookMesh>(path, made);
        return *made;
    }

    // The part of the fruit's body between z0 and z1 (along its length, 0 at its middle), in the
    // frame of a slice whose centre is at (0, radius * height, sliceZ) of the fruit: skin around,
    // and a cut face (rind, flesh, seeds) at each end that lies inside the fruit. An end of the
    // whole fruit is closed with skin.
    static LookMesh FruitSlice(const FruitLook& look, const FruitBody& body, float z0, float z1, float sliceZ);
    // A blade of `length` along y from -length / 2 (the guard) and `thickness` along z.
    static LookMesh Blade(const KnifeSkinLook& look, float length, float width, float thickness);
    // A toothed wheel in the x-y plane, facing +z and -z.
    static LookMesh GearWheel(const GearLook& look, float radius, float thickness);
    // A bowl standing on y 0, soup inside, filling a box of 2 radius x height x 2 radius.
    static LookMesh Bowl(const BowlLook& look, int kind, float radius, float height);

    // A box of `size` cut into `pieces` along z, the pieces in `top` and `alternate` by turns (white:
    // the renderer's colour): a long road drawn in short pieces sorts right against what stands on
    // it, and reads as planks.
    static LookMesh Strips(platform::Vector3 size, int pieces, platform::Color top = platform::Color::White(),
                           platform::Color alternate = platform::Color::White());
    // The road segment in planks and its groove, in pieces one unit long, in the world's colours.
    static void DressRoad(platform::GameObject& segment, platform::GameObject& groove);
    // A soft shadow on the ground: a disc of radii rx (across) and rz (along), `color` at its
    // middle fading to clear at its rim.
    static LookMesh Shadow(const platform::Color& color, float rx, float rz);
    // A tree standing on y 0 (a trunk and stacked cones of leaves), its size and colour from `seed`.
    static LookMesh Tree(const WorldLook& look, int seed);
    // The backdrop behind the world, facing +z, `width` wide: the sky's gradient from the horizon
    // (y = horizon) to the top (y = height), then the far and the near row of hills along the
    // horizon, standing on y 0; drawn in that order, each over the one before.
    static std::array<LookMesh, 3> Backdrop(const WorldLook& look, float width, float height, float horizon,
                                            int seed);

    // A child of parent drawing `mesh` in `tint` (white keeps the mesh's own colours).
    static platform::GameObject& Attach(platform::Transform& parent, const std::string& name, const LookMesh& mesh,
                                        platform::Color tint = platform::Color::White());
    // Puts `mesh` on an existing renderer of the same box, keeping its size (what colliders read).
    static void Dress(platform::GameObject& g, const LookMesh& mesh);
};

}  // namespace scenes
