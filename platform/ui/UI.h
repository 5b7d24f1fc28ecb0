// UI: helpers to build canvases and UI objects and to find where an object sits on the screen.
#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class UI {
public:
    // A root object with a Canvas; also creates an "EventSystem" object, kept across scene loads,
    // if the engine has none, so a scene that builds a canvas can be clicked.
    static GameObject& CreateCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
    // An object laid out by a RectTransform under parent (default anchors and pivot at the centre,
    // 100 x 100 units, at the parent's centre).
    static GameObject& CreateObject(const std::string& name, Transform& parent);
    // A detached template laid out by a RectTransform, for Instantiate.
    static std::unique_ptr<GameObject> CreateTemplate(const std::string& name);

    // The RectTransform of a UI object; throws NullReference on an object without one.
    static RectTransform& RectOf(const GameObject& obj);
    // Anchors at the parent's corners with no insets: the object covers its parent.
    static void Stretch(RectTransform& rect);

    // The screen pixel at the centre of the object's rectangle (where a tap hits it).
    static Vector2 ScreenCenterOf(const RectTransform& rect);
    static Vector2 ScreenCenterOf(const GameObject& obj) { return ScreenCenterOf(RectOf(obj)); }
};

}  // namespace platform
