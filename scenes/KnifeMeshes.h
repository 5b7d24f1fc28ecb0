// KnifeMeshes: the knife game's shapes built from their looks (fruit slices with cut faces, blades,
// the gear wheel, bowls), each as its own triangles for a mesh renderer.
#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/MeshData.h"
#include "scenes/KnifeLook.h"

namespace scenes {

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

    // A box of `size` cut into `pieces` along z, in the renderer's colour: a long road drawn in
    // short pieces sorts right against what stands on it.
    static LookMesh Strips(platform::Vector3 size, int pieces);
    // The road segment and its groove drawn in pieces one unit long, their colours kept.
    static void DressRoad(platform::GameObject& segment, platform::GameObject& groove);

    // A child of parent drawing `mesh` in `tint` (white keeps the mesh's own colours).
    static platform::GameObject& Attach(platform::Transform& parent, const std::string& name, const LookMesh& mesh,
                                        platform::Color tint = platform::Color::White());
    // Puts `mesh` on an existing renderer of the same box, keeping its size (what colliders read).
    static void Dress(platform::GameObject& g, const LookMesh& mesh);
};

}  // namespace scenes
