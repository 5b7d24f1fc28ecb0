#include "scenes/KnifeScene.h"

#include <string>

#include "knife/CamMove.h"
#include "knife/CameraFollow.h"
#include "knife/FruitCreator.h"
#include "knife/GameRoot.h"
#include "knife/Kinef.h"
#include "knife/Player.h"
#include "knife/PresTime.h"
#include "knife/RoadManager.h"
#include "knife/SplashEffects.h"
#include "knife/screens/ADSManger.h"
#include "knife/screens/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/HapticFeedback.h"

namespace scenes {

using platform::GameObject;
using platform::Vector3;

namespace {

// The panel manager lives across the reloads that follow each won level: build it once.
void BuildPanels() {
    if (knife::UIManager::ins) return;
    GameObject& ui = GameObject::Create("UIManager");
    ui.AddComponent<knife::UIManager>();
    ui.AddComponent<knife::ADSManger>();
    platform::DontDestroyOnLoad(ui);
}

knife::Kinef& BuildKnife(platform::Transform& rig) {
    GameObject& knifeObj = GameObject::Create("Knife", rig);
    knifeObj.transform().localPosition({0, 1.2f, 1.5f});
    auto& kinef = knifeObj.AddComponent<knife::Kinef>();
    // Raised, the blade points up and back; lowered, it lies on the road.
    kinef.raiser_Position = {0, 0, 10};
    kinef.fall_Position = {0, 0, 85};
    for (int skin = 1; skin <= 9; ++skin) {
        GameObject& s = GameObject::Create("kinef_" + std::to_string(skin), knifeObj.transform());
        auto& blade = s.AddComponent<platform::BoxCollider>();
        blade.isTrigger = true;
        blade.size = {0.2f, 1.2f, 0.1f};
        s.SetActive(false);
    }
    return kinef;
}

}  // namespace

void BuildKnifeScene(platform::Scene& /*scene*/) {
    GameObject& rootObj = GameObject::Create("GameRoot");
    auto& root = rootObj.AddComponent<knife::GameRoot>();
    root.Vibrations = &rootObj.AddComponent<platform::HapticFeedback>();

    GameObject& roadObj = GameObject::Create("Road");
    auto& road = roadObj.AddComponent<knife::RoadManager>();
    for (int i = 0; i < 3; ++i) {
        GameObject& seg = GameObject::Create("road_" + std::to_string(i), roadObj.transform());
        seg.transform().localPosition({0, 0, road.road_Length * static_cast<float>(i)});
        road.roads[i] = &seg;
    }

    GameObject& rigObj = GameObject::Create("CameraRig");
    auto& follow = rigObj.AddComponent<knife::CameraFollow>();
    follow.roadManager = &road;
    GameObject::Create("Main Camera", rigObj.transform()).transform().localPosition({0, 4, -4});

    knife::Kinef& kinef = BuildKnife(rigObj.transform());

    GameObject& playerObj = GameObject::Create("Player");
    auto& player = playerObj.AddComponent<knife::Player>();
    player.kinef = &kinef;
    kinef.player = &player;

    auto& meter = GameObject::Create("PresTime").AddComponent<knife::PresTime>();
    auto& creator = GameObject::Create("FruitCreator").AddComponent<knife::FruitCreator>();
    auto& camMove = GameObject::Create("CamMove").AddComponent<knife::CamMove>();
    GameObject::Create("SplashEffects").AddComponent<knife::SplashEffects>();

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
