// The knife scene with a run started and tools to put objects in front of the blade and watch them.
#pragma once

#include <string>
#include <vector>

#include "knife/CameraFollow.h"
#include "knife/FruitCreator.h"
#include "knife/Kinef.h"
#include "knife/ObjectPool.h"
#include "knife/Player.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "tests/knife/KnifeFixture.h"

namespace knifetest {

class KnifeWorld : public KnifeScene {
protected:
    // A playable run at the lowest speed tier, as the HUD leaves it after its reset.
    void StartRun() {
        root().setGameStart(true);
        root().ChangeKinefSpeed(1);
    }
    // The rig and the placement point stand still, so the blade meets exactly what is put before it.
    void HoldTheWorld() {
        root().camerF->speed = 0;
        root().fruitC->speed = 0;
    }

    static platform::Vector3 Dir() { return {0, 0, -1}; }
    platform::Transform& Knife() { return root().kinef->transform(); }
    static platform::Transform& FruitsParent() { return platform::GameObject::Find("Fruits")->transform(); }
    platform::Vector3 BladePoint() {
        platform::Vector3 p = Knife().position();
        return {0, 0, p.z};
    }

    // A pooled or new object `ahead` units in front of the blade.
    platform::GameObject& Place(const std::string& name, float ahead) {
        platform::GameObject* o = knife::ObjectPool::Get(name, BladePoint() + Dir() * ahead, &FruitsParent());
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }

    // The slices of a placed fruit by sibling index (0 is the front).
    static std::vector<knife::Piece*> Slices(platform::GameObject& fruit) {
        std::vector<knife::Piece*> out;
        platform::Transform& container = fruit.transform().GetChild(0);
        for (int i = 0; i < container.childCount(); ++i) {
            out.push_back(container.GetChild(i).gameObject().GetComponent<knife::Piece>());
        }
        return out;
    }
    static bool Loose(const knife::Piece* p) { return p && p->rig && !p->rig->isKinematic; }

    // Moves a started fruit along the track so that the blade's plane runs through slice `k`.
    void PutSliceUnderBlade(platform::GameObject& fruit, int k) {
        const float sliceZ = Slices(fruit)[k]->transform().position().z;
        platform::Vector3 p = fruit.transform().position();
        fruit.transform().position({p.x, p.y, p.z + (Knife().position().z - sliceZ)});
    }

    int Pulses(platform::HapticPulse kind) {
        const auto& p = h.haptics().pulses();
        return static_cast<int>(std::count(p.begin(), p.end(), kind));
    }
};

}  // namespace knifetest
