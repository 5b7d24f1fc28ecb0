/*
 * Moves a placement point along the track while the game runs and, every `dis` units, takes one
 * object from the pool for it: a fruit, or the obstacle that ends a group of slots. Start fixes
 * the direction and fills the first stretch; FixedUpdate then drives the rest from the fruit lists
 * held by GameRoot. Once the targets are complete the finish board goes down, and `complete`
 * blocks further placing until it is cleared.
 */
#include "knife/FruitCreator.h"

#include <cmath>
#include <string>
#include <vector>

#include "knife/GameData.h"
#include "knife/GameRoot.h"
#include "knife/KnifeTuning.h"
#include "knife/ObjectPool.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace knife {

using platform::Random;

void FruitCreator::setSpeed(int i) {
    static constexpr float table[] = {2.6f, 2.9f, 3.2f, 3.6f, 3.9f};
    if (i >= 1 && i <= 5) speed = table[i - 1];
}

platform::Transform* FruitCreator::ParentTransform() const { return Parent ? &Parent->transform() : nullptr; }

void FruitCreator::Start() {
    dir = glm::normalize(path1->position() - path2->position());
    pos = fruit->position();
    const int level = GameData::getCurrentLevel();
    platform::Debug::Log(std::to_string(level));
    const bool gold = GameRoot::IsGoldLevel(level);
    // Seven objects lie 3 to 21 units from the marker against `dir`, a stretch the placement point
    // never visits because it only runs forward.
    for (int i = 1; i <= 7; ++i) {
        platform::Vector3 at = fruit->position() - 3.0f * static_cast<float>(i) * dir;
        std::string name = gold ? std::string("bullion") : "fruit_" + std::to_string(Random::Range(1, 5));
        ObjectPool::Get(name, at, ParentTransform());
    }
}

void FruitCreator::FixedUpdate() {
    if (!GameRoot::ins || !GameRoot::ins->GameStart()) return;
    if (maxLead > 0 && fruit && glm::dot(pos - fruit->position(), dir) >= maxLead) return;
    // The placer keeps in step with the road, which rests behind a menu left alone.
    const float step = speed * GameRoot::ins->WorldPace() * platform::Time::deltaTime();
    if (step <= 0) return;
    length += step;
    pos += dir * step;
    if (length < dis) return;
    if (index == 0) DrawObstacleInterval();
    index += 1;
    // Slots count from 1, so a drawn 3 gives two fruit and then an obstacle; index 0 makes the
    // next slot draw again.
    if (index == targetindex) {
        PlaceObstacle();
        index = 0;
    } else if (!GameRoot::ins->RandSixFruits().empty()) {
        PlaceFruit();
    }
    length = 0;
}

void FruitCreator::DrawObstacleInterval() {
    if (complete) return;
    targetindex = 0;
    const int r = Random::Range(0, 10);
    // r is 0 to 9, the upper bound being exclusive: 3 comes up in half the draws, 6 in three of
    // ten, 10 in two.
    targetindex = r <= 4 ? 3 : r <= 7 ? 6 : 10;
}

void FruitCreator::PlaceObstacle() {
    if (complete) return;
    // One of six obstacles; the top gearShare of the draws are gears (5 and 6 by default), the
    // others the four bowls.
    const int r = Random::Range(1, 7);
    // With a gearShare of 0.5 lround gives 3, so draws 4 to 6 are gears. With 0, draws 5 and 6
    // wrap round to Bowl1 and Bowl2.
    const bool gear = r > 6 - static_cast<int>(std::lround(KnifeTuning::Current().gearShare * 6.0f));
    std::string name = gear ? std::string("Gear") : "Bowl" + std::to_string((r - 1) % 4 + 1);
    ObjectPool::Get(name, pos, ParentTransform());
}

void FruitCreator::PlaceFruit() {
    if (complete) return;
    const float u = Random::Range(0.0f, 1.0f);
    std::vector<std::string> uncomplete;
    const std::vector<std::string>* list = &GameRoot::ins->RandSixFruits();
    if (u <= 0.7f) {
        uncomplete = GameRoot::ins->getUnCompleteFruit();
        if (uncomplete.empty()) {
            ObjectPool::Get("Board", pos, ParentTransform());
            complete = true;
            return;
        }
        list = &uncomplete;
    }
    // A copy: placing may reach the controller, whose list this can be.
    const std::string name = (*list)[Random::Range(0, static_cast<int>(list->size()))];
    ObjectPool::Get(name, pos, ParentTransform());
}

}  // namespace knife
