/*
 * Builds the GameObjects that UI code starts from and answers questions about their rectangles.
 * Whatever is created here gets its RectTransform at birth, which RectOf and the helpers built on
 * it rely on.
 */
#include "platform/ui/UI.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

GameObject& UI::CreateCanvas(const std::string& name, int sortingOrder) {
    GameObject& obj = GameObject::Create(name, std::make_unique<RectTransform>());
    Canvas& canvas = obj.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.Refresh();
    // One event system serves every canvas, so a second canvas finds the first one's and adds
    // none.
    if (!EventSystem::current()) {
        // Panels may outlive the scene that built them; the pointer must keep reaching them.
        GameObject& es = GameObject::Create("EventSystem");
        es.AddComponent<EventSystem>();
        DontDestroyOnLoad(es);
    }
    return obj;
}

GameObject& UI::CreateObject(const std::string& name, Transform& parent) {
    GameObject& obj = GameObject::Create(name, parent, std::make_unique<RectTransform>());
    RectOf(obj).SyncLayout();
    return obj;
}

std::unique_ptr<GameObject> UI::CreateTemplate(const std::string& name) {
    return GameObject::CreateDetached(name, std::make_unique<RectTransform>());
}

RectTransform& UI::RectOf(const GameObject& obj) {
    auto* rt = obj.transform().As<RectTransform>();
    if (!rt) throw NullReference(obj.name() + " has no RectTransform");
    return *rt;
}

void UI::Stretch(RectTransform& rect) {
    // With the anchors on the parent's corners, sizeDelta is the size beyond the parent's, so zero
    // means an exact cover that follows the parent's resizing.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.sizeDelta({0, 0});
    rect.anchoredPosition({0, 0});
}

Vector2 UI::ScreenCenterOf(const RectTransform& rect) {
    auto c = rect.GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre even when the
    // rectangle is rotated.
    Vector3 centre = (c[0] + c[2]) * 0.5f;
    return RectTransformUtility::WorldToScreenPoint(rect, centre);
}

}  // namespace platform
