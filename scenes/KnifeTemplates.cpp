#include "scenes/KnifeTemplates.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "knife/FruitItem.h"
#include "knife/Piece.h"
#include "knife/RotateObj.h"
#include "knife/Splash.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/BoardLights.h"
#include "scenes/GearWheelTurn.h"
#include "scenes/KnifeLook.h"
#include "scenes/KnifeMeshes.h"
#include "scenes/SceneShapes.h"

namespace scenes {

using platform::Color;
using platform::GameObject;
using platform::MeshShape;
using platform::Vector3;

namespace {

Color ShadeBy(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// How a fruit is cut up: its slices along the track, their outline and thickness.
struct FruitShape {
    const char* name;
    int slices;
    float radius;     // half the width and height
    float thickness;  // of one slice, along the track
    MeshShape shape;  // of the slice's box the colliders read: Sphere, Cylinder (laid down) or Box
    float height;     // height over width (1: round)
};

// A leaf, a stem or a scale: a flattened shape turned about the track's axis by `roll` degrees.
void Sprout(platform::Transform& parent, MeshShape shape, Vector3 size, Color color, Vector3 at, float roll,
            float pitch = 0) {
    Shape(parent, "Sprout", shape, size, color, at).transform().localRotation(platform::Quat::Euler(pitch, 0, roll));
}

// What grows on slice k of n: stems and leaves on the middle slice's top, a crown at the back end,
// scales all along, a stalk at the back of a long fruit.
void Decorate(platform::Transform& look, const FruitLook& f, const FruitBody& body, int k, int n, float z0) {
    const float half = body.length * 0.5f;
    const float top = body.radius * body.height * KnifeLook::Profile(f.form, 0);
    const Color stem = ShadeBy(f.leaf, 0.6f);
    switch (f.form) {
        case FruitForm::Leafy:
            if (k != n / 2) return;
            Sprout(look, MeshShape::Cylinder, {0.035f, 0.14f, 0.035f}, stem, {0, top + 0.05f, 0}, 0);
            Sprout(look, MeshShape::Sphere, {0.2f, 0.025f, 0.1f}, f.leaf, {0.1f, top + 0.08f, 0}, 25);
            return;
        case FruitForm::Round:
            if (k != n / 2) return;
            Sprout(look, MeshShape::Cylinder, {0.03f, 0.12f, 0.03f}, f.leaf, {0, top + 0.04f, 0}, -12);
            return;
        case FruitForm::Crowned:
            if (k != 0) return;
            for (int i = 0; i < 6; ++i) {
                const float a = 60.0f * static_cast<float>(i) + 30;
                const float r = 0.55f * body.radius;
                const float rad = a * platform::Mathf::Deg2Rad;
                Sprout(look, MeshShape::Sphere, {0.24f, 0.025f, 0.1f}, f.leaf,
                       {r * std::cos(rad), r * std::sin(rad) * body.height, z0 + 0.02f}, a);
            }
            return;
        case FruitForm::Scaled:
            if (k == 0 || k == n - 1) return;
            for (int i = 0; i < 2; ++i) {
                const float a = 75.0f * static_cast<float>(k) + 180.0f * static_cast<float>(i) + 40;
                const float rad = a * platform::Mathf::Deg2Rad;
                const float u = (z0 + 0.5f * body.length / static_cast<float>(n)) / half;
                const float r = 0.95f * body.radius * KnifeLook::Profile(f.form, u);
                Sprout(look, MeshShape::Sphere, {0.05f, 0.2f, 0.09f}, f.leaf,
                       {r * std::cos(rad), r * std::sin(rad) * body.height, 0}, a - 90, 35);
            }
            return;
        case FruitForm::Long:
            if (k != 0) return;
            Sprout(look, MeshShape::Cylinder, {0.06f, 0.14f, 0.06f}, f.mark,
                   {0, KnifeLook::Bend(f.form, -1) * body.radius, z0 - 0.05f}, 0, 90);
            return;
        default:
            return;
    }
}

// A soft shadow on the road under a thing of rx across and rz along the track.
void CastShadow(platform::Transform& parent, float rx, float rz) {
    GameObject& shadow =
        KnifeMeshes::Attach(parent, "Shadow", KnifeMeshes::Shadow(KnifeLook::World().shadow, rx, rz));
    shadow.transform().localPosition({0, 0.012f, 0});
    auto& renderer = *shadow.GetComponent<platform::MeshRenderer>();
    renderer.sortingOrder = knife_layer::kShadow;
    renderer.lit = false;
}

// The last slice of the template is the front one the knife meets first (the track runs towards -z,
// so the front is the end with the largest z). FruitItem numbers the slices from that end.
std::unique_ptr<GameObject> MakeFruit(const FruitShape& f) {
    const FruitLook& look = KnifeLook::Fruit(f.name);
    auto root = GameObject::CreateDetached(f.name);
    root->AddComponent<knife::FruitItem>();
    const float length = f.thickness * static_cast<float>(f.slices);
    const float halfHeight = f.radius * f.height;
    const FruitBody body{f.radius, f.height, length};
    // What the collector behind the knife meets.
    Box(*root, {0, halfHeight, 0}, {2 * f.radius, 2 * halfHeight, length});
    GameObject& container = GameObject::Create("container", root->transform());
    for (int k = 0; k < f.slices; ++k) {
        const float z = (static_cast<float>(k) - static_cast<float>(f.slices - 1) * 0.5f) * f.thickness;
        float r = f.radius;
        if (f.shape == MeshShape::Sphere) {
            const float half = length * 0.5f;
            const float u = std::fabs(z) / half;
            r = f.radius * std::sqrt(std::max(0.12f, 1.0f - u * u));
        }
        // The slice's own shape stays what the colliders read, drawn clear; its look is a child.
        Vector3 size{2 * r, 2 * r * f.height, f.thickness};
        GameObject& slice =
            Shape(container.transform(), "slice_" + std::to_string(k), f.shape, size, Color::Clear(), {0, halfHeight, z});
        GameObject& lookObj = GameObject::Create("Look", slice.transform());
        if (f.shape == MeshShape::Cylinder) {
            // A cylinder stands along its own y: laid down, its discs face the knife.
            const platform::Quaternion down = platform::Quat::Euler(90, 0, 0);
            slice.transform().localRotation(down);
            slice.GetComponent<platform::MeshRenderer>()->size = {2 * r, f.thickness, 2 * r * f.height};
            lookObj.transform().localRotation(glm::inverse(down));
        }
        const float z0 = z - 0.5f * f.thickness, z1 = z + 0.5f * f.thickness;
        KnifeMeshes::Attach(lookObj.transform(), "Body", KnifeMeshes::FruitSlice(look, body, z0, z1, z));
        Decorate(lookObj.transform(), look, body, k, f.slices, z0 - z);
        slice.AddComponent<platform::MeshCollider>();
    }
    CastShadow(root->transform(), 1.25f * f.radius, 0.5f * length + 0.25f * f.radius);
    return root;
}

constexpr FruitShape kFruits[] = {
    {"fruit_1", 8, 0.36f, 0.13f, MeshShape::Sphere, 1.0f},    {"fruit_2", 10, 0.22f, 0.12f, MeshShape::Cylinder, 1.0f},
    {"fruit_3", 7, 0.40f, 0.15f, MeshShape::Sphere, 1.0f},    {"fruit_4", 6, 0.30f, 0.14f, MeshShape::Sphere, 0.85f},
    {"fruit_5", 9, 0.38f, 0.12f, MeshShape::Sphere, 1.05f},   {"fruit_6", 6, 0.33f, 0.14f, MeshShape::Sphere, 1.0f},
    {"fruit_7", 10, 0.28f, 0.12f, MeshShape::Cylinder, 1.0f}, {"fruit_8", 7, 0.32f, 0.14f, MeshShape::Sphere, 1.0f},
    {"fruit_9", 8, 0.30f, 0.13f, MeshShape::Box, 1.0f},
};

constexpr FruitShape kGoldBar{"bullion", 10, 0.34f, 0.1f, MeshShape::Box, 0.5f};

std::unique_ptr<GameObject> MakeBowl(int n) {
    const float radius = 0.34f + 0.03f * static_cast<float>(n);
    const float height = 0.24f + 0.02f * static_cast<float>(n);
    auto root = GameObject::CreateDetached("Bowl" + std::to_string(n));
    root->tag("Bowl");
    Box(*root, {0, height * 0.5f, 0}, {2 * radius, height, 2 * radius});
    GameObject& bowl = Shape(root->transform(), "Obstacle", MeshShape::Cylinder, {2 * radius, height, 2 * radius},
                             Color::White(), {0, height * 0.5f, 0});
    bowl.tag("Obstacle");
    bowl.AddComponent<platform::MeshCollider>();
    // The bowl's own triangles fill the box the collider reads, soup and all.
    KnifeMeshes::Dress(bowl, KnifeMeshes::Bowl(KnifeLook::Bowl(), n, radius, height));
    CastShadow(root->transform(), 1.3f * radius, 1.3f * radius);
    return root;
}

std::unique_ptr<GameObject> MakeGear() {
    const GearLook& look = KnifeLook::Gear();
    auto root = GameObject::CreateDetached("Gear");
    root->tag("Gear");
    Box(*root, {0, 0.45f, 0}, {0.9f, 0.9f, 0.9f});
    Shape(root->transform(), "Post", MeshShape::Box, {0.1f, 0.45f, 0.1f}, look.post, {0, 0.22f, 0});
    Shape(root->transform(), "Foot", MeshShape::Box, {0.5f, 0.06f, 0.24f}, look.post, {0, 0.03f, 0});
    // The wheel stands across the track facing the knife and fills the box that kills it.
    GameObject& wheel = KnifeMeshes::Attach(root->transform(), "Wheel", KnifeMeshes::GearWheel(look, 0.44f, 0.1f));
    wheel.transform().localPosition({0, 0.46f, 0});
    // The spinning part turns about the upright axis; drawn clear, it keeps the turn the game sets.
    GameObject& saw = Shape(root->transform(), "Saw", MeshShape::Cylinder, {0.78f, 0.05f, 0.78f}, Color::Clear(),
                            {0, 0.58f, 0});
    saw.AddComponent<knife::RotateObj>().speed = 540;
    wheel.AddComponent<GearWheelTurn>().saw = &saw.transform();
    CastShadow(root->transform(), 0.55f, 0.3f);
    return root;
}
// The finish: a gate tall enough that even the raised knife runs into it, a chequered band on a
// plate between its posts, bulbs round the band and down the posts, and a halo behind it, all of
// which light up when the knife arrives.
std::unique_ptr<GameObject> MakeBoard() {
    const FinishLook& look = KnifeLook::World().finish;
    auto root = GameObject::CreateDetached("Board");
    root->tag("Board");
    Box(*root, {0, 1.2f, 0}, {3.2f, 2.4f, 0.3f});
    auto& lights = root->AddComponent<BoardLights>();
    Shape(root->transform(), "PostLeft", MeshShape::Box, {0.15f, 2.4f, 0.15f}, look.post, {-1.5f, 1.2f, 0});
    Shape(root->transform(), "PostRight", MeshShape::Box, {0.15f, 2.4f, 0.15f}, look.post, {1.5f, 1.2f, 0});
    // The plate in a piece behind each column: one long box would sort wrongly against the squares.
    for (int col = 0; col < 8; ++col) {
        Shape(root->transform(), "Plate", MeshShape::Box, {col == 0 || col == 7 ? 0.45f : 0.37f, 0.9f, 0.06f},
              look.plate, {-1.295f + 0.37f * static_cast<float>(col) + (col == 0 ? -0.04f : col == 7 ? 0.04f : 0), 2.2f,
                           -0.08f});
    }
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 8; ++col) {
            const bool dark = (row + col) % 2 == 0;
            GameObject& check = Shape(root->transform(), "Check", MeshShape::Box, {0.37f, 0.3f, 0.1f},
                                      dark ? look.checkDark : look.checkLight,
                                      {-1.295f + 0.37f * static_cast<float>(col), 2.05f + 0.3f * static_cast<float>(row), 0});
            lights.squares.emplace_back(check.GetComponent<platform::MeshRenderer>());
            lights.lightSquare.push_back(!dark);
        }
    }
    // Bulbs in one ring: along the top from left to right, down the right post, back along the
    // bottom and up the left post, so the chase runs round the board.
    std::vector<Vector3> bulbs;
    constexpr int kAlong = 11;
    for (int i = 0; i < kAlong; ++i) bulbs.push_back({-1.36f + 2.72f * static_cast<float>(i) / (kAlong - 1), 2.6f, 0});
    for (int i = 0; i < 4; ++i) bulbs.push_back({1.5f, 1.55f - 0.4f * static_cast<float>(i), 0.09f});
    for (int i = kAlong - 1; i >= 0; --i) bulbs.push_back({-1.36f + 2.72f * static_cast<float>(i) / (kAlong - 1), 1.8f, 0});
    for (int i = 3; i >= 0; --i) bulbs.push_back({-1.5f, 1.55f - 0.4f * static_cast<float>(i), 0.09f});
    for (const Vector3& at : bulbs) {
        GameObject& bulb = Shape(root->transform(), "Lamp", MeshShape::Sphere, {0.12f, 0.12f, 0.06f}, look.lampOff, at);
        lights.lamps.emplace_back(bulb.GetComponent<platform::MeshRenderer>());
    }
    // The halo: a soft disc of light standing behind the board, hidden until it glows.
    GameObject& halo = KnifeMeshes::Attach(root->transform(), "Halo", KnifeMeshes::Shadow(look.glow, 2.6f, 1.9f));
    halo.transform().localPosition({0, 1.7f, -0.35f});
    halo.transform().localRotation(platform::Quat::Euler(90, 0, 0));
    auto& glow = *halo.GetComponent<platform::MeshRenderer>();
    glow.lit = false;
    glow.color = Color{1, 1, 1, 0};
    halo.SetActive(false);
    lights.halo = &halo;
    return root;
}

std::unique_ptr<GameObject> MakeFruitParticles() {
    auto root = GameObject::CreateDetached("FruitParticles");
    struct Drops {
        const char* name;
        int count;
        float speed, size;
    };
    for (Drops d : {Drops{"Spray", 14, 3.0f, 0.07f}, Drops{"Drops", 6, 1.6f, 0.13f}}) {
        GameObject& g = GameObject::Create(d.name, root->transform());
        auto& p = g.AddComponent<platform::ParticleSystem>();
        p.main.loop = false;
        p.main.duration = 0.5f;
        p.main.startLifetime = 0.6f;
        p.main.startSpeed = d.speed;
        p.main.startSize = d.size;
        p.main.gravityModifier = 1.0f;
        p.emission.rateOverTime = 0;
        p.emission.bursts = {{0.0f, d.count}};
        p.shape.shape = platform::ParticleEmitShape::Sphere;
        p.shape.radius = 0.1f;
        // Round drops of juice that fall, shrink and fade as they land.
        p.renderer.round = true;
        p.renderer.fadeOut = true;
        p.renderer.shrink = true;
        g.AddComponent<knife::Splash>();
    }
    return root;
}

std::unique_ptr<GameObject> MakeGoldHeap() {
    auto root = GameObject::CreateDetached("effectgold");
    // A pyramid of bars, top first so the heap comes apart from the top down.
    const LookMesh goldBar = KnifeMeshes::FruitSlice(KnifeLook::GoldBar(), {0.25f, 0.4f, 0.26f}, -0.13f, 0.13f, 0);
    int n = 0;
    for (int row = 3; row >= 0; --row) {
        const int count = 4 - row;
        for (int i = 0; i < count; ++i) {
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * 0.55f;
            GameObject& bar =
                Shape(root->transform(), "gold_" + std::to_string(n++), MeshShape::Box, {0.5f, 0.2f, 0.26f},
                      Color::White(), {x, 0.1f + 0.21f * static_cast<float>(row), 0});
            KnifeMeshes::Dress(bar, goldBar);
            bar.AddComponent<knife::Piece>();
        }
    }
    return root;
}

void Put(const std::string& path, std::unique_ptr<GameObject> root) {
    platform::Resources::RegisterTemplate(path, std::move(root));
}

}  // namespace

FruitBody KnifeFruitBody(const std::string& name) {
    for (const FruitShape& f : kFruits) {
        if (name == f.name) return {f.radius, f.height, f.thickness * static_cast<float>(f.slices)};
    }
    return {kGoldBar.radius, kGoldBar.height, kGoldBar.thickness * static_cast<float>(kGoldBar.slices)};
}

namespace {

// The blade of a skin, made once per engine.
LookMesh SkinBlade(int id, float width) {
    // Mirrored: lowered across the track, the edge faces the road.
    return KnifeMeshes::Cached("knife/look/blade/" + std::to_string(id), [&] {
        return KnifeMeshes::Blade(KnifeLook::Skin(id), KnifeLook::kBladeLength, -width, 0.04f);
    });
}

}  // namespace

void BuildKnifeSkinLook(GameObject& skin, int id) {
    const KnifeSkinLook& look = KnifeLook::Skin(id);
    const float width = KnifeLook::kBladeWidth * look.width;
    const LookMesh blade = SkinBlade(id, width);
    auto& mesh = skin.AddComponent<platform::MeshRenderer>();
    mesh.size = blade.size;
    mesh.meshData = blade.data;
    GameObject& broken = KnifeMeshes::Attach(skin.transform(), "Broken", blade, Color::Gray(0.8f));
    KinematicBody(broken).useGravity = true;
    broken.SetActive(false);
    const float half = KnifeLook::kBladeLength * 0.5f;
    Shape(skin.transform(), "Handle", MeshShape::Cylinder, {0.1f, 0.34f, 0.1f}, look.handle, {0, -half - 0.17f, 0});
    Shape(skin.transform(), "Guard", MeshShape::Box, {std::max(0.3f, 1.2f * width), 0.05f, 0.08f}, look.guard,
          {0, -half - 0.015f, 0});
    Shape(skin.transform(), "Pommel", MeshShape::Sphere, {0.13f, 0.08f, 0.13f}, look.guard, {0, -half - 0.35f, 0});
}

void RegisterKnifeTemplates() {
    if (platform::Resources::Registry().Contains("Fruits/fruit_1")) return;
    for (const FruitShape& f : kFruits) {
        Put(std::string("Fruits/") + f.name, MakeFruit(f));
    }
    Put("Fruits/bullion", MakeFruit(kGoldBar));
    for (int n = 1; n <= 4; ++n) Put("Fruits/Bowl" + std::to_string(n), MakeBowl(n));
    Put("Fruits/Gear", MakeGear());
    Put("Fruits/Board", MakeBoard());
    Put("Fruits/FruitParticles", MakeFruitParticles());
    Put("effectgold", MakeGoldHeap());
}

}  // namespace scenes
