/*
 * Turns button input into calls on the knife and the game root, and shows the selected knife skin.
 * Start fills the name-to-object map from the knife's children, and the skin methods rely on it.
 * Update does nothing until gameStart is set, then handles press, hold and release in that order.
 */
#include "knife/Player.h"

#include "knife/GameData.h"
#include "knife/GameRoot.h"
#include "knife/Kinef.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"

namespace knife {

using platform::Input;

void Player::Start() {
    if (kinef) {
        platform::Transform& t = kinef->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            platform::GameObject& child = t.GetChild(i).gameObject();
            // The first child with a given name wins; a later one is left out of the map, so the
            // skin methods never show or hide it.
            if (dic.count(child.name())) {
                platform::Debug::LogError("knife skins need distinct names: " + child.name());
                continue;
            }
            dic[child.name()] = &child;
        }
    }
    ShowKinefSkin();
}

void Player::Update() {
    if (!gameStart) return;
    GameRoot& root = *GameRoot::ins;
    // On the frame of a press the hold block below runs too, so the collider is enabled before the
    // first OnClickMouse.
    if (Input::GetMouseButtonDown(0)) {
        time = platform::Time::time();
        if (collider) collider->enabled(true);
        root.active = false;
    }
    if (Input::GetMouseButton(0)) {
        kinef->OnClickMouse();
        root.TotalPressTime();
    }
    if (Input::GetMouseButtonUp(0)) kinef->UpClickMouse();
    if (root.getFillValue() > 0) root.RefreshPressTime();
}

platform::GameObject* Player::Skin(const std::string& name) const {
    auto it = dic.find(name);
    // An entry whose object has been destroyed reads null and counts as missing.
    if (it == dic.end() || !it->second) {
        platform::Debug::LogError("no knife skin object named " + name);
        return nullptr;
    }
    return it->second.get();
}

void Player::ShowKinefSkin() {
    for (auto& [name, skin] : dic) {
        if (skin) skin->SetActive(false);
    }
    int n = GameData::getSelectKinefSkin();
    // A stored 0 shows skin 1, so the name looked up is "kinef_1".
    if (n == 0) n = 1;
    if (platform::GameObject* skin = Skin("kinef_" + std::to_string(n))) skin->SetActive(true);
}

// Call this before storing the new selection: the skin to hide is found from the stored number,
// and the old one would otherwise stay visible.
void Player::ChangeKinefSkin(const std::string& name) {
    platform::GameObject* current = Skin("kinef_" + std::to_string(GameData::getSelectKinefSkin()));
    if (!current) return;
    current->SetActive(false);
    if (platform::GameObject* next = Skin(name)) next->SetActive(true);
}

}  // namespace knife
