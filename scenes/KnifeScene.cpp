#include "scenes/KnifeScene.h"

#include <string>

#include "knife/CamMove.h"
#include "knife/CameraFollow.h"
#include "knife/EffectGold.h"
#include "knife/Effcts.h"
#include "knife/FruitCreator.h"
#include "knife/FruitEffects.h"
#include "knife/FruitRubbish.h"
#include "knife/GameRoot.h"
#include "knife/Kinef.h"
#include "knife/KinefTrigger.h"
#include "knife/Player.h"
#include "knife/PresTime.h"
#include "knife/RoadManager.h"
#include "knife/ScreenCut.h"
#include "knife/SplashEffects.h"
#include "knife/screens/ADSManger.h"
#include "knife/screens/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/HapticFeedback.h"
#include "scenes/AdCards.h"
#include "scenes/KnifePanels.h"
#include "scenes/KnifeMeshes.h"
#include "scenes/KnifeTemplates.h"
#include "scenes/SceneShapes.h"

namespace scenes {

using platform::Color;
using platform::GameObject;
using platform::MeshShape;
using platform::Vector3;

namespace {

// The track runs towards -z from the origin; the rig, the knife and the camera start there.
constexpr float kRoadLength = 30;
// The placement marker travels with the rig this far ahead of the knife; the first fill lies
// between them, 3 to 21 units ahead.
constexpr float kMarkerAhead = 24;

// The panel manager lives across the reloads that follow each won level: build it once.
void BuildPanels() { BuildKnifePanels(); }

platform::MeshRenderer& Layered(GameObject& g, int order, bool lit = true) {
    auto& renderer = *g.GetComponent<platform::MeshRenderer>();
    renderer.sortingOrder = order;
    renderer.lit = lit;
    return renderer;
}

// What lies beside one segment of road and travels with it: fields on both sides, the kerbs, a
// row of trees on each side (the same trees on every segment, so the seams never show).
void DressSegment(GameObject& seg) {
    const WorldLook& world = KnifeLook::World();
    constexpr float kField = 40;
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 fieldSize{kField, 0.1f, kRoadLength};
        GameObject& field = KnifeMeshes::Attach(seg.transform(), "Field", KnifeMeshes::Cached("knife/look/field", [&] {
            return KnifeMeshes::Strips(fieldSize, static_cast<int>(kRoadLength / 2), world.grass, world.grassStripe);
        }));
        field.transform().localPosition({side * (1.7f + kField * 0.5f), -0.03f, 0});
        Layered(field, knife_layer::kField);
        GameObject& kerb = KnifeMeshes::Attach(seg.transform(), "Kerb", KnifeMeshes::Cached("knife/look/kerb", [&] {
            return KnifeMeshes::Strips({0.16f, 0.1f, kRoadLength}, static_cast<int>(kRoadLength * 2), world.kerb,
                                       world.kerbAlt);
        }));
        kerb.transform().localPosition({side * 1.72f, 0.05f, 0});
        Layered(kerb, knife_layer::kOnRoad);
        for (int i = 0; i < 6; ++i) {
            const int seed = i * 2 + (side > 0 ? 1 : 0);
            const LookMesh tree = KnifeMeshes::Cached("knife/look/tree/" + std::to_string(seed),
                                                      [&] { return KnifeMeshes::Tree(world, seed); });
            GameObject& t = KnifeMeshes::Attach(seg.transform(), "Tree", tree);
            const float across = 3.0f + 2.4f * static_cast<float>((seed * 37) % 5) / 4.0f;
            const float along = -kRoadLength * 0.5f + kRoadLength * (static_cast<float>(i) + 0.5f) / 6.0f;
            t.transform().localPosition(tree.centre + Vector3(side * across, 0.05f, along + side * 1.2f));
            GameObject& shade = KnifeMeshes::Attach(seg.transform(), "TreeShadow", KnifeMeshes::Cached("knife/look/tree-shadow", [&] {
                return KnifeMeshes::Shadow(world.shadow, 0.9f, 0.7f);
            }));
            shade.transform().localPosition({side * across, 0.03f, along + side * 1.2f});
            Layered(shade, knife_layer::kShadow, false);
        }
    }
}

knife::RoadManager& BuildRoad(platform::Transform& path1, platform::Transform& path2) {
    GameObject& roadObj = GameObject::Create("Road");
    auto& road = roadObj.AddComponent<knife::RoadManager>();
    road.road_Length = kRoadLength;
    road.path1 = &path1;
    road.path2 = &path2;
    road.parents = &roadObj.transform();
    for (int i = 0; i < 3; ++i) {
        // roads[2] is the rearmost, under the rig; the manager lines up the other two ahead of it.
        GameObject& seg = GameObject::Create("road_" + std::to_string(i), roadObj.transform());
        // Its top face is the road at y = 0.
        seg.transform().position({0, -0.05f, 10 - kRoadLength * static_cast<float>(2 - i)});
        auto& mesh = seg.AddComponent<platform::MeshRenderer>();
        mesh.size = {3.4f, 0.1f, kRoadLength};
        mesh.sortingOrder = knife_layer::kRoad;
        GameObject& groove = Shape(seg.transform(), "Groove", MeshShape::Box, {0.08f, 0.02f, kRoadLength},
                                   Color::White(), {0, 0.05f, 0});
        Layered(groove, knife_layer::kOnRoad);
        KnifeMeshes::DressRoad(seg, groove);
        DressSegment(seg);
        road.roads[i] = &seg;
    }
    return road;
}

// The sky and the hills, far ahead of the rig and travelling with it.
void BuildBackdrop(platform::Transform& rig) {
    const std::array<LookMesh, 3> parts = KnifeMeshes::Backdrop(KnifeLook::World(), 320, 60, 6, 7);
    for (size_t i = 0; i < parts.size(); ++i) {
        GameObject& g = KnifeMeshes::Attach(rig, i == 0 ? "Sky" : "Hills", parts[i]);
        g.transform().localPosition(parts[i].centre + Vector3(0, -3.5f, -85));
        Layered(g, knife_layer::kBackdrop + static_cast<int>(i), i != 0);
    }
}

// The knife pivots about the track's axis at its handle end, beside the fruit line: raised
// (10 degrees) the blade stands clear of everything below 0.9 units on the track's centre, lowered
// (85 degrees) it lies across the track just above the road.
knife::Kinef& BuildKnife(platform::Transform& rig, GameObject& burst) {
    GameObject& knifeObj = GameObject::Create("Knife", rig);
    knifeObj.transform().localPosition({0.9f, 0.1f, 0});
    auto& kinef = knifeObj.AddComponent<knife::Kinef>();
    kinef.raiser_Position = {0, 0, 10};
    kinef.fall_Position = {0, 0, 85};
    kinef.rotateTime = 10;
    knifeObj.transform().localEulerAngles(kinef.raiser_Position);
    // Trigger contacts need a body on one side; the skins' blades share this one.
    KinematicBody(knifeObj);
    for (int skin = 1; skin <= 9; ++skin) {
        GameObject& s = GameObject::Create("kinef_" + std::to_string(skin), knifeObj.transform());
        s.transform().localPosition({0, 1.05f, 0});
        auto& blade = s.AddComponent<platform::BoxCollider>();
        blade.isTrigger = true;
        blade.size = {0.22f, 1.4f, 0.06f};
        // The failure throws the first child: the blade breaking off the handle.
        BuildKnifeSkinLook(s, skin);
        auto& trigger = s.AddComponent<knife::KinefTrigger>();
        trigger.kinef = &kinef;
        trigger._particleSystem = &burst;
        s.SetActive(false);
    }
    return kinef;
}

GameObject& BuildBowlBurst(platform::Transform& rig) {
    GameObject& burst = GameObject::Create("BowlBurst", rig);
    burst.transform().localPosition({-0.1f, 0.35f, -0.2f});
    auto& p = burst.AddComponent<platform::ParticleSystem>();
    p.main.startLifetime = 0.4f;
    p.main.startSpeed = 2.5f;
    p.main.startSize = 0.08f;
    p.main.startColor = {0.85f, 0.9f, 1.0f, 1};
    p.main.gravityModifier = 0.5f;
    p.emission.rateOverTime = 60;
    p.shape.shape = platform::ParticleEmitShape::Sphere;
    p.shape.radius = 0.2f;
    burst.SetActive(false);
    return burst;
}

// The celebrations wait at the finish, between the board and the camera's end place.
knife::Effcts& BuildCelebrations(platform::Transform& rig) {
    GameObject& root = GameObject::Create("Celebration", rig);
    // In front of the finish board, where the move's camera looks.
    root.transform().localPosition({0, 0, 1.0f});
    auto& effcts = root.AddComponent<knife::Effcts>();

    GameObject& fruitObj = GameObject::Create("FruitEffects", root.transform());
    auto& fruit = fruitObj.AddComponent<knife::FruitEffects>();
    fruitObj.AddComponent<platform::Animator>().defaultState = "Celebrate";
    GameObject& confetti = GameObject::Create("Confetti", fruitObj.transform());
    const WorldLook& world = KnifeLook::World();
    // Confetti cannons from both sides and the middle, leaning inwards, one colour of the look each.
    for (int i = 0; i < 6; ++i) {
        GameObject& g = GameObject::Create("Burst_" + std::to_string(i), confetti.transform());
        const float side = i < 2 ? -1.0f : (i < 4 ? 1.0f : 0.0f);
        g.transform().localPosition({1.3f * side + (i % 2 == 0 ? -0.15f : 0.15f), -0.1f, 0});
        g.transform().localEulerAngles({0, 0, 28 * side});
        auto& p = g.AddComponent<platform::ParticleSystem>();
        p.main.startLifetime = 1.6f;
        p.main.startSpeed = side == 0 ? 3.5f : 5.0f;
        p.main.startSize = 0.09f;
        p.main.startColor = world.confetti[static_cast<size_t>(i) % world.confetti.size()];
        p.main.gravityModifier = 0.5f;
        p.emission.rateOverTime = 55;
        p.shape.angle = 22;
        p.shape.radius = 0.1f;
    }
    // Star bursts over the board, one after another, bright and fading.
    const platform::Vector3 bursts[] = {{-0.7f, 1.3f, -0.2f}, {0.75f, 1.5f, -0.2f}, {0, 1.9f, -0.3f}};
    for (int i = 0; i < 3; ++i) {
        GameObject& g = GameObject::Create("Sparkle_" + std::to_string(i), confetti.transform());
        g.transform().localPosition(bursts[i]);
        auto& p = g.AddComponent<platform::ParticleSystem>();
        p.main.duration = 1.5f;
        p.main.startLifetime = 0.9f;
        p.main.startSpeed = 2.2f;
        p.main.startSize = 0.07f;
        p.main.startColor = i == 1 ? Color{1, 1, 0.85f, 1} : world.confetti[static_cast<size_t>(i) % world.confetti.size()];
        p.main.gravityModifier = 0.15f;
        p.emission.rateOverTime = 0;
        p.emission.bursts = {{0.25f * static_cast<float>(i), 36}, {0.25f * static_cast<float>(i) + 0.75f, 28}};
        p.shape.shape = platform::ParticleEmitShape::Sphere;
        p.shape.radius = 0.05f;
        p.renderer.round = true;
        p.renderer.fadeOut = true;
        p.renderer.shrink = true;
    }
    fruit.particleSystems = &confetti;
    fruitObj.SetActive(false);

    GameObject& goldObj = GameObject::Create("EffectGold", root.transform());
    goldObj.transform().localPosition({0, 0.4f, 0});
    auto& gold = goldObj.AddComponent<knife::EffectGold>();
    goldObj.SetActive(false);

    effcts.fruitEffects = &fruit;
    effcts.effectGold = &gold;
    return effcts;
}

}  // namespace

void BuildKnifeScene(platform::Scene& /*scene*/) {
    RegisterKnifeTemplates();
    AdvertiseInvestigationGame();

    GameObject& rootObj = GameObject::Create("GameRoot");
    auto& root = rootObj.AddComponent<knife::GameRoot>();
    root.Vibrations = &rootObj.AddComponent<platform::HapticFeedback>();

    // Everything moves along path1 - path2.
    GameObject& path1 = GameObject::Create("Path1");
    path1.transform().position({0, 0, -1});
    GameObject& path2 = GameObject::Create("Path2");
    path2.transform().position({0, 0, 0});

    knife::RoadManager& road = BuildRoad(path1.transform(), path2.transform());

    GameObject& rigObj = GameObject::Create("CameraRig");
    auto& follow = rigObj.AddComponent<knife::CameraFollow>();
    follow.roadManager = &road;
    follow.path1 = &path1.transform();
    follow.path2 = &path2.transform();
    follow.speed = 2.2f;
    follow.creatRoadDis = static_cast<int>(kRoadLength);

    // The finish move slides the camera sideways to the celebrations.
    GameObject& pivot = GameObject::Create("CamMove", rigObj.transform());
    auto& camMove = pivot.AddComponent<knife::CamMove>();
    GameObject& camObj = GameObject::Create("Main Camera", pivot.transform());
    camObj.tag("MainCamera");
    camObj.transform().localPosition({0.2f, 2.6f, 3.8f});
    camObj.transform().LookAt({0, 0.3f, -4.0f});
    camObj.AddComponent<platform::Camera>().backgroundColor = KnifeLook::World().skyHorizon;
    BuildBackdrop(rigObj.transform());
    // P saves a screenshot. The image effects stay off: a trail smears the targets and gears the
    // player has to read at speed, and the blur doubles the cost of drawing a frame.
    camObj.AddComponent<knife::ScreenCut>();
    camMove.effects = &BuildCelebrations(rigObj.transform());
    // The move swings the camera back, up and to the left of the finish, turning it to the board
    // (which stops just ahead of the knife) with the celebration before it.
    camMove.endPosition = {-2.2f, 0.8f, 2.4f};
    GameObject& finishView = GameObject::Create("FinishView", rigObj.transform());
    finishView.transform().localPosition({0, 1.1f, -0.2f});
    camMove.lookAt = &finishView.transform();

    GameObject& burst = BuildBowlBurst(rigObj.transform());
    knife::Kinef& kinef = BuildKnife(rigObj.transform(), burst);

    // The collector trails the knife and takes back what it has passed.
    GameObject& collector = GameObject::Create("Collector", rigObj.transform());
    collector.transform().localPosition({0, 0.5f, 2.2f});
    auto& catcher = collector.AddComponent<platform::BoxCollider>();
    catcher.isTrigger = true;
    catcher.size = {4, 3, 0.6f};
    KinematicBody(collector);
    collector.AddComponent<knife::FruitRubbish>();

    GameObject& marker = GameObject::Create("PlacementMarker", rigObj.transform());
    marker.transform().localPosition({0, 0, -kMarkerAhead});

    GameObject& playerObj = GameObject::Create("Player");
    auto& player = playerObj.AddComponent<knife::Player>();
    player.kinef = &kinef;
    kinef.player = &player;
    for (int i = 0; i < kinef.transform().childCount(); ++i) {
        if (auto* blade = kinef.transform().GetChild(i).gameObject().GetComponent<knife::KinefTrigger>()) {
            blade->Player = &player;
        }
    }

    auto& meter = GameObject::Create("PresTime").AddComponent<knife::PresTime>();

    GameObject& fruits = GameObject::Create("Fruits");
    GameObject& creatorObj = GameObject::Create("FruitCreator");
    auto& creator = creatorObj.AddComponent<knife::FruitCreator>();
    creator.Parent = &fruits;
    creator.path1 = &path1.transform();
    creator.path2 = &path2.transform();
    creator.fruit = &marker.transform();
    creator.speed = 2.6f;
    creator.maxLead = 24;

    GameObject& splashes = GameObject::Create("Splashes");
    splashes.AddComponent<knife::SplashEffects>().parents = &splashes.transform();

    root.kinef = &kinef;
    root.player = &player;
    root.pressTime = &meter;
    root.fruitC = &creator;
    root.camerF = &follow;
    root.road = &road;
    root.camc = &camMove;

    BuildPanels();
}

}  // namespace scenes
