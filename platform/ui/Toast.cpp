/*
 * Shows a short message on a canvas of its own and destroys that canvas when its time is up. The
 * canvas's object name links the calls: Showing looks it up, Show refreshes the toast found or
 * builds one, and Hide and Update mark it gone before destroying it.
 */
#include "platform/ui/Toast.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

namespace platform {

namespace {
constexpr const char* kCanvasName = "Toast";
}  // namespace

Toast* Toast::Showing() {
    GameObject* canvas = GameObject::Find(kCanvasName);
    Toast* toast = canvas ? canvas->GetComponent<Toast>() : nullptr;
    // One that has timed out this frame is on its way out.
    return toast && !toast->gone_ ? toast : nullptr;
}

Toast& Toast::Show(const std::string& text, float seconds) {
    // The one showing takes the new line and starts its time again.
    if (Toast* showing = Showing()) {
        if (Text* label = showing->gameObject().GetComponentInChildren<Text>()) label->text(text);
        showing->text_ = text;
        showing->endsAt_ = Time::unscaledTime() + seconds;
        return *showing;
    }
    GameObject& canvas = UI::CreateCanvas(kCanvasName, kSortingOrder);
    GameObject& box = UI::CreateObject("Box", canvas.transform());
    RectTransform& rect = UI::RectOf(box);
    // With anchors and pivot at the bottom centre, the 40 below is the gap under the box, which
    // spans 40 to 140 units above the canvas's bottom edge.
    rect.anchorMin({0.5f, 0});
    rect.anchorMax({0.5f, 0});
    rect.pivot({0.5f, 0});
    // Below the lowest buttons of both games' screens.
    rect.sizeDelta({600, 100});
    rect.anchoredPosition({0, 40});
    auto& back = box.AddComponent<Image>();
    back.color({0.08f, 0.08f, 0.1f, 0.82f});
    // UISystem's raycast skips the box and its label, so taps reach what lies beneath.
    back.raycastTarget = false;
    GameObject& line = UI::CreateObject("Text", box.transform());
    UI::Stretch(UI::RectOf(line));
    auto& label = line.AddComponent<Text>();
    label.text(text);
    label.fontSize = 44;
    label.alignment = TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    Toast& toast = canvas.AddComponent<Toast>();
    toast.text_ = text;
    toast.endsAt_ = Time::unscaledTime() + seconds;
    return toast;
}

void Toast::Hide() {
    if (Toast* toast = Showing()) {
        // Set first, so a Show later in this frame builds a new toast instead of refreshing this
        // one.
        toast->gone_ = true;
        Destroy(toast->gameObject());
    }
}

void Toast::Update() {
    // After Hide, gone_ keeps this from destroying the object twice.
    if (gone_ || Time::unscaledTime() < endsAt_) return;
    gone_ = true;
    Destroy(gameObject());
}

}  // namespace platform
