#include "scenes/KnifeTemplates.h"

#include <cmath>
#include <memory>
#include <string>

#include "knife/FruitItem.h"
#include "knife/LevelConfigure.h"
#include "knife/Piece.h"
#include "knife/RotateObj.h"
#include "knife/Splash.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/SceneShapes.h"

namespace scenes {

using platform::Color;
using platform::GameObject;
using platform::MeshShape;
using platform::Vector3;

namespace {

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// How a fruit is cut up: its slices along the track, their outline and thickness.
struct FruitShape {
    const char* name;
    int slices;
    float radius;     // half the width and height
    float thickness;  // of one slice, along the track
    MeshShape shape;  // Sphere: round, slices thinner towards the ends; Cylinder: a log; Box: a block
    float height;     // height over width (1: round)
};

// The last slice of the template is the front one the knife meets first (the track runs towards -z,
// so the front is the end with the largest z). FruitItem numbers the slices from that end.
std::unique_ptr<GameObject> MakeFruit(const FruitShape& f, Color color) {
    auto root = GameObject::CreateDetached(f.name);
    root->AddComponent<knife::FruitItem>();
    const float length = f.thickness * static_cast<float>(f.slices);
    const float halfHeight = f.radius * f.height;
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
        const Color c = k % 2 == 0 ? color : Shade(color, 0.9f);
        Vector3 size{2 * r, 2 * r * f.height, f.thickness};
        GameObject& slice =
            Shape(container.transform(), "slice_" + std::to_string(k), f.shape, size, c, {0, halfHeight, z});
        if (f.shape == MeshShape::Cylinder) {
            // A cylinder stands along its own y: laid down, its discs face the knife.
            slice.transform().localRotation(platform::Quat::Euler(90, 0, 0));
            slice.GetComponent<platform::MeshRenderer>()->size = {2 * r, f.thickness, 2 * r * f.height};
        }
        slice.AddComponent<platform::MeshCollider>();
    }
    return root;
}

constexpr FruitShape kFruits[] = {
    {"fruit_1", 8, 0.36f, 0.13f, MeshShape::Sphere, 1.0f},    {"fruit_2", 10, 0.22f, 0.12f, MeshShape::Cylinder, 1.0f},
    {"fruit_3", 7, 0.40f, 0.15f, MeshShape::Sphere, 1.0f},    {"fruit_4", 6, 0.30f, 0.14f, MeshShape::Sphere, 0.85f},
    {"fruit_5", 9, 0.38f, 0.12f, MeshShape::Sphere, 1.05f},   {"fruit_6", 6, 0.33f, 0.14f, MeshShape::Sphere, 1.0f},
    {"fruit_7", 10, 0.28f, 0.12f, MeshShape::Cylinder, 1.0f}, {"fruit_8", 7, 0.32f, 0.14f, MeshShape::Sphere, 1.0f},
    {"fruit_9", 8, 0.30f, 0.13f, MeshShape::Box, 1.0f},
};

const Color kGold{1.0f, 0.78f, 0.2f, 1};

std::unique_ptr<GameObject> MakeBowl(int n) {
    static constexpr Color soups[] = {
        {0.95f, 0.55f, 0.2f, 1}, {0.4f, 0.75f, 0.3f, 1}, {0.9f, 0.9f, 0.85f, 1}, {0.55f, 0.3f, 0.6f, 1}};
    const float radius = 0.34f + 0.03f * static_cast<float>(n);
    const float height = 0.24f + 0.02f * static_cast<float>(n);
    auto root = GameObject::CreateDetached("Bowl" + std::to_string(n));
    root->tag("Bowl");
    Box(*root, {0, height * 0.5f, 0}, {2 * radius, height, 2 * radius});
    GameObject& bowl = Shape(root->transform(), "Obstacle", MeshShape::Cylinder, {2 * radius, height, 2 * radius},
                             {0.25f, 0.45f, 0.75f, 1}, {0, height * 0.5f, 0});
    bowl.tag("Obstacle");
    bowl.AddComponent<platform::MeshCollider>();
    Shape(bowl.transform(), "Soup", MeshShape::Cylinder, {1.8f * radius, 0.02f, 1.8f * radius}, soups[n - 1],
          {0, height * 0.5f, 0});
    return root;
}

std::unique_ptr<GameObject> MakeGear() {
    auto root = GameObject::CreateDetached("Gear");
    root->tag("Gear");
    Box(*root, {0, 0.45f, 0}, {0.9f, 0.9f, 0.9f});
    const Color steel{0.72f, 0.74f, 0.78f, 1};
    Shape(root->transform(), "Post", MeshShape::Cylinder, {0.12f, 0.55f, 0.12f}, Shade(steel, 0.6f), {0, 0.27f, 0});
    GameObject& saw = Shape(root->transform(), "Saw", MeshShape::Cylinder, {0.78f, 0.05f, 0.78f}, steel, {0, 0.58f, 0});
    saw.AddComponent<knife::RotateObj>().speed = 540;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * platform::Mathf::PI / 4.0f;
        GameObject& tooth = Shape(saw.transform(), "Tooth", MeshShape::Box, {0.12f, 0.05f, 0.06f},
                                  {0.85f, 0.2f, 0.2f, 1}, {0.42f * std::cos(a), 0, 0.42f * std::sin(a)});
        tooth.transform().localRotation(platform::Quat::Euler(0, -a * platform::Mathf::Rad2Deg, 0));
    }
    return root;
}

// The finish: a gate tall enough that even the raised knife runs into it.
std::unique_ptr<GameObject> MakeBoard() {
    auto root = GameObject::CreateDetached("Board");
    root->tag("Board");
    Box(*root, {0, 1.2f, 0}, {3.2f, 2.4f, 0.3f});
    Shape(root->transform(), "PostLeft", MeshShape::Box, {0.15f, 2.4f, 0.15f}, {0.3f, 0.3f, 0.3f, 1}, {-1.5f, 1.2f, 0});
    Shape(root->transform(), "PostRight", MeshShape::Box, {0.15f, 2.4f, 0.15f}, {0.3f, 0.3f, 0.3f, 1}, {1.5f, 1.2f, 0});
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 8; ++col) {
            const bool dark = (row + col) % 2 == 0;
            Shape(root->transform(), "Check", MeshShape::Box, {0.37f, 0.3f, 0.1f},
                  dark ? Color::Black() : Color::White(),
                  {-1.3f + 0.37f * static_cast<float>(col), 2.05f + 0.3f * static_cast<float>(row), 0});
        }
    }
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
        g.AddComponent<knife::Splash>();
    }
    return root;
}

std::unique_ptr<GameObject> MakeGoldHeap() {
    auto root = GameObject::CreateDetached("effectgold");
    // A pyramid of bars, top first so the heap comes apart from the top down.
    int n = 0;
    for (int row = 3; row >= 0; --row) {
        const int count = 4 - row;
        for (int i = 0; i < count; ++i) {
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * 0.55f;
            GameObject& bar =
                Shape(root->transform(), "gold_" + std::to_string(n++), MeshShape::Box, {0.5f, 0.2f, 0.26f},
                      i % 2 ? kGold : Shade(kGold, 0.9f), {x, 0.1f + 0.21f * static_cast<float>(row), 0});
            bar.AddComponent<knife::Piece>();
        }
    }
    return root;
}

void Put(const std::string& path, std::unique_ptr<GameObject> root) {
    platform::Resources::RegisterTemplate(path, std::move(root));
}

}  // namespace

void RegisterKnifeTemplates() {
    if (platform::Resources::Registry().Contains("Fruits/fruit_1")) return;
    for (const FruitShape& f : kFruits) {
        Put(std::string("Fruits/") + f.name,
            MakeFruit(f, knife::LevelConfigure::getFruitColor(std::string(f.name) + "(Clone)")));
    }
    Put("Fruits/bullion", MakeFruit({"bullion", 10, 0.34f, 0.1f, MeshShape::Box, 0.5f}, kGold));
    for (int n = 1; n <= 4; ++n) Put("Fruits/Bowl" + std::to_string(n), MakeBowl(n));
    Put("Fruits/Gear", MakeGear());
    Put("Fruits/Board", MakeBoard());
    Put("Fruits/FruitParticles", MakeFruitParticles());
    Put("effectgold", MakeGoldHeap());
}

}  // namespace scenes
