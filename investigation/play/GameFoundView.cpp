/*
 * Keeps the row of found stars and flies a new one into its slot for each find. Init sets the row
 * up for a level, AddStar reserves a slot and starts a tween, and the landing lights the slot and
 * raises EventStarEnd. starIndex counts stars sent and putCount stars landed; the row is complete
 * when putCount reaches starCount.
 */
#include "investigation/play/GameFoundView.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace investigation {

using platform::Debug;
using platform::Ref;
using platform::Vector3;

void GameFoundView::Init(int count) {
    for (const Ref<platform::GameObject>& star : flying) {
        if (!star) continue;
        // The tween is stopped before its object goes, so no movement runs on a destroyed
        // transform.
        platform::Tweens::Kill(star->transform());
        platform::Destroy(*star);
    }
    flying.clear();
    if (count < 0) {
        Debug::LogError("GameFoundView.Init: " + std::to_string(count) + " stars asked for; none shown");
        count = 0;
    }
    if (count > static_cast<int>(starList.size())) {
        Debug::LogError("GameFoundView.Init: " + std::to_string(count) + " points but only " +
                        std::to_string(starList.size()) + " star slots");
    }
    putCount = 0;
    starIndex = 0;
    starCount = count;
    for (size_t i = 0; i < starList.size(); ++i) {
        if (!starList[i]) continue;
        starList[i]->sprite(spDark);
        // With 5 slots and a count of 3, slots 0 to 2 show dark stars and 3 and 4 are hidden.
        starList[i]->gameObject().SetActive(static_cast<int>(i) < starCount);
    }
    if (fxMoveStar) fxMoveStar->gameObject().SetActive(false);
    SetTextNum();
}

void GameFoundView::SetTextNum() {
    if (!textNum) return;
    textNum->text("(" + std::to_string(starIndex) + "," + std::to_string(starCount) + ")");
}

void GameFoundView::AddStar(platform::Vector2 fromPos) {
    // The slot is reserved at launch, not at landing, so two stars in the air never share one.
    const int slot = starIndex;
    starIndex += 1;
    const bool haveSlot = slot < static_cast<int>(starList.size()) && starList[static_cast<size_t>(slot)];
    if (!fxMoveStar || !haveSlot) {
        // Every star must still land, or the level would never show its result.
        Debug::LogError("GameFoundView.AddStar: no " +
                        std::string(fxMoveStar ? "star slot " + std::to_string(slot) : "flying star template") +
                        "; the star counts as landed");
        StarArrived();
        return;
    }
    const platform::GameObject& pattern = fxMoveStar->gameObject();
    platform::Transform* layer = pattern.transform().parent();
    platform::GameObject& star = platform::Instantiate(pattern, layer);
    platform::Transform& t = star.transform();
    const float depth = pattern.transform().localPosition().z;
    t.position(Vector3(fromPos.x, fromPos.y, 0));
    // Setting the world position with z 0 may shift the local depth, so the template's local z is
    // put back.
    t.localPosition(Vector3(t.localPosition().x, t.localPosition().y, depth));
    star.SetActive(true);

    // The slot may sit in another layer than the stars: aim at it where the star's parent sees it.
    const Vector3 slotWorld = starList[static_cast<size_t>(slot)]->transform().position();
    Vector3 target = layer ? layer->InverseTransformPoint(slotWorld) : slotWorld;
    target.z = depth;

    Ref<GameFoundView> self(this);
    Ref<platform::GameObject> flyer(&star);
    flying.push_back(flyer);
    platform::Tweens::LocalMove(t, target, 1).OnComplete([self, flyer, slot] {
        if (self) self->OnStarLanded(flyer, slot);
    });
}

void GameFoundView::OnStarLanded(const Ref<platform::GameObject>& star, int slot) {
    // Also clears out entries whose object no longer exists.
    std::erase_if(flying, [&star](const Ref<platform::GameObject>& f) { return !f || f == star; });
    if (slot < static_cast<int>(starList.size()) && starList[static_cast<size_t>(slot)]) {
        starList[static_cast<size_t>(slot)]->sprite(spLight);
    }
    if (star) platform::Destroy(*star);
    StarArrived();
}

void GameFoundView::StarArrived() {
    // The text shows stars sent: with 2 of 5 in the air, the first landing already gives "(2,5)".
    SetTextNum();
    // Raised before the event, so a listener calling IsPutEnd counts this star too.
    putCount += 1;
    EventStarEnd.Invoke();
}

}  // namespace investigation
