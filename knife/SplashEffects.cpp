/*
 * Takes a splash object from the pool, places it at the cut, colours its child particle systems
 * and returns it to the pool two seconds later.
 */
#include "knife/SplashEffects.h"

#include "knife/KnifeSounds.h"
#include "knife/LevelConfigure.h"
#include "knife/ObjectPool.h"
#include "knife/Splash.h"
#include "platform/core/GameObject.h"

namespace knife {

platform::Ref<SplashEffects> SplashEffects::ins;

void SplashEffects::playEffects(const std::string& _fruitName, const platform::Vector3& pos) {
    platform::Color color = LevelConfigure::getFruitColor(_fruitName);
    // White stands for a fruit without a colour, so no pooled object is taken and no sound plays.
    if (color == platform::Color::White()) return;
    LoadEffects(pos, color);
}

void SplashEffects::LoadEffects(const platform::Vector3& pos, const platform::Color& color) {
    platform::GameObject* obj = ObjectPool::GetEffect("FruitParticles", pos, parents.get());
    if (!obj) return;
    KnifeSounds::Play(KnifeCue::Juice);
    obj->transform().position(pos);
    platform::Transform& t = obj->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (auto* splash = t.GetChild(i).gameObject().GetComponent<Splash>()) splash->PlayEffect(color);
    }
    StartRoutine(WaitSec(obj), "WaitSec");
}

platform::Routine SplashEffects::WaitSec(platform::Ref<platform::GameObject> obj) {
    co_await platform::Wait(2.0f);
    // The object may have been destroyed during the wait, so the reference is tested before use.
    if (obj) ObjectPool::Return(*obj);
}

}  // namespace knife
