// A loaded knife game scene and a fruit made to order, for the knife game's tests.
#pragma once

#include <map>
#include <string>

#include "knife/GameRoot.h"
#include "knife/Piece.h"
#include "knife/SplashEffects.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"

namespace knifetest {

class KnifeScene : public ::testing::Test {
protected:
    KnifeScene() {
        h.LoadScene(scenes::kKnifeScene);
        h.Step(1);
    }

    knife::GameRoot& root() { return *knife::GameRoot::ins; }

    // A fruit laid out as the templates are: root, one container, `slices` slices.
    std::map<int, platform::Ref<knife::Piece>> MakeFruit(const std::string& name, int slices) {
        platform::GameObject& fruit = platform::GameObject::Create(name);
        platform::GameObject& container = platform::GameObject::Create("container", fruit.transform());
        std::map<int, platform::Ref<knife::Piece>> pieces;
        for (int i = 0; i < slices; ++i) {
            platform::GameObject& s = platform::GameObject::Create("slice" + std::to_string(i), container.transform());
            pieces[i] = &s.AddComponent<knife::Piece>();
        }
        return pieces;
    }

    // Cut loose: the slice's body is no longer kinematic.
    static bool Released(const platform::Ref<knife::Piece>& p) { return p->rig && !p->rig->isKinematic; }
    // Thrown ahead along the track rather than dropped.
    static bool ThrownForward(const platform::Ref<knife::Piece>& p) {
        return Released(p) && p->rig->velocity.z <= -6.0f;
    }
    // Splash objects showing under the splash parent.
    static int ActiveSplashes() {
        int n = 0;
        platform::Transform& parent = *knife::SplashEffects::ins->parents;
        for (int i = 0; i < parent.childCount(); ++i) n += parent.GetChild(i).gameObject().activeSelf() ? 1 : 0;
        return n;
    }

    harness::Harness h;
};

}  // namespace knifetest
