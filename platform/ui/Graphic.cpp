/*
 * Finds a graphic's rectangle and root canvas from its place in the transform hierarchy.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform* Graphic::rectTransform() const { return transform().As<RectTransform>(); }

Canvas* Graphic::canvas() const {
    Canvas* found = nullptr;
    for (const GameObject* g = &gameObject(); g;) {
        // The walk does not stop at a match, so with nested canvases the outermost wins.
        if (Canvas* c = g->GetComponent<Canvas>()) found = c;
        Transform* p = g->transform().parent();
        g = p ? &p->gameObject() : nullptr;
    }
    return found;
}

}  // namespace platform
