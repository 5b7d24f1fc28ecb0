// Player: reads the finger every frame to drive the knife, and shows the selected knife skin.
#pragma once

#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class BoxCollider;
}

namespace knife {

class Kinef;

class Player : public platform::ComponentOf<Player> {
public:
    void Start() override;
    void Update() override;

    bool GameStart() const { return gameStart; }
    void GameStart(bool v) { gameStart = v; }

    // Hides every skin, then shows the selected one (skin 1 when none is stored).
    void ShowKinefSkin();
    // Hides the stored selection's skin and shows the named skin object.
    void ChangeKinefSkin(const std::string& name);

    platform::Ref<Kinef> kinef;
    bool gameStart = false;
    platform::Ref<platform::BoxCollider> collider;
    float time = 0;
    bool onclick = false;
    bool active = false;
    std::map<std::string, platform::Ref<platform::GameObject>> dic;

private:
    platform::GameObject* Skin(const std::string& name) const;
};

}  // namespace knife
