/*
 * Sorts what enters the trigger by tag: a fruit goes back to the pool through its own FruitItem,
 * gears and bowls go directly, and anything else is left alone.
 */
#include "knife/FruitRubbish.h"

#include "knife/FruitItem.h"
#include "knife/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace knife {

void FruitRubbish::OnTriggerEnter(platform::Collider& other) {
    platform::GameObject& o = other.gameObject();
    if (o.CompareTag("Fruits")) {
        if (auto* fruit = o.GetComponent<FruitItem>()) fruit->AutoRecycleObj();
    } else if (o.CompareTag("Gear") || o.CompareTag("Bowl")) {
        ObjectPool::Return(o);
    }
}

}  // namespace knife
