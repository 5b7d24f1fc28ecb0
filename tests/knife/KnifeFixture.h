// A loaded knife game scene and a fruit made to order, for the knife game's tests.
#pragma once

#include <map>
#include <string>

#include "knife/GameRoot.h"
#include "knife/Piece.h"
#include "platform/core/GameObject.h"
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

    harness::Harness h;
};

}  // namespace knifetest
