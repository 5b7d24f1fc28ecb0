// GameFoundView: the found list: a star slot per point, a counter, and stars flying into the slots.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace investigation {

class GameFoundView : public platform::ComponentOf<GameFoundView> {
public:
    // Fired each time a flying star has landed in its slot.
    platform::Event<> EventStarEnd;
    platform::SpritePtr spLight;
    platform::SpritePtr spDark;
    platform::Ref<platform::Text> textNum;
    // Left to right; a level has at most as many points as there are slots.
    std::vector<platform::Ref<platform::Image>> starList;
    // Template of the flying star, kept inactive; its parent is the layer the stars fly in.
    platform::Ref<platform::Image> fxMoveStar;
    int32_t starIndex = 0;
    int32_t starCount = 0;
    int32_t putCount = 0;

    // Empties the list for a level with that many points; stars still flying from an earlier level
    // are dropped, so they cannot count for this one.
    void Init(int count);
    // Sends a star from fromPos (world space) to the next free slot over 1 second.
    void AddStar(platform::Vector2 fromPos);
    // "(sent,needed)".
    void SetTextNum();
    bool IsPutEnd() const { return putCount == starCount; }

private:
    void OnStarLanded(const platform::Ref<platform::GameObject>& star, int slot);
    // Counts one more star as landed: the counter, putCount and EventStarEnd.
    void StarArrived();

    std::vector<platform::Ref<platform::GameObject>> flying;
};

}  // namespace investigation
