// The page dots shared by the knife shop and the fruit album.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/assets/Resources.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace knife {

inline bool SpriteNamed(const platform::Ref<platform::Image>& img, std::string_view name) {
    return img && img->sprite() && img->sprite()->name == name;
}

// The dot of the page on show turns blue, the other gray.
inline void LightPageDot(std::array<platform::Ref<platform::Image>, 2>& points, int lit) {
    for (int i = 0; i < 2; ++i) {
        if (!points[i]) continue;
        points[i]->sprite(platform::Resources::Load<platform::Sprite>(i == lit ? "ShopUI/Progress/bluepoint"
                                                                               : "ShopUI/Progress/graypoint"));
    }
}

// Whether the scroll position asks for the first or the second page; between them neither.
inline bool OnFirstPage(float x) { return x <= 0.3f; }
inline bool OnSecondPage(float x) { return x >= 0.7f; }

// Lights the dot of the page a scroll position asks for: 0 or 1 when the page changed, -1 when it
// did not (between the pages, or already lit).
inline int TurnPage(std::array<platform::Ref<platform::Image>, 2>& points, float x) {
    if (OnFirstPage(x) && !SpriteNamed(points[0], "bluepoint")) {
        LightPageDot(points, 0);
        return 0;
    }
    if (OnSecondPage(x) && !SpriteNamed(points[1], "bluepoint")) {
        LightPageDot(points, 1);
        return 1;
    }
    return -1;
}

// Shows or hides a panel part's object; a part the scene did not set is skipped.
inline void ShowPart(platform::Component* c, bool show) {
    if (c) c->gameObject().SetActive(show);
}

}  // namespace knife
