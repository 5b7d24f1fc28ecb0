// Small builders of the knife game panels' UI objects: panels, images, buttons and texts laid out on
// the 1080 x 1920 canvas.
#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace scenes {

// Where a UI object sits in its parent: the anchor point (0..1 of the parent), the offset of its
// centre from that point and its size, in canvas units.
struct Place {
    platform::Vector2 anchor{0.5f, 0.5f};
    platform::Vector2 position{0, 0};
    platform::Vector2 size{100, 100};
};

// A full-screen panel under parent, named and tagged "uiPanel".
platform::GameObject& CreatePanel(platform::Transform& parent, const std::string& name, bool active);
// A UI object at place; Stretched covers the parent.
platform::GameObject& CreateWidget(platform::Transform& parent, const std::string& name, const Place& place);
platform::GameObject& CreateStretched(platform::Transform& parent, const std::string& name);

// An image of the sprite registered at spritePath (none: a plain colour). Decorations pass
// raycast false so taps go through them.
platform::Image& AddImage(platform::GameObject& obj, const std::string& spritePath,
                          platform::Color color = platform::Color::White(), bool raycast = true);
platform::Text& AddText(platform::GameObject& obj, const std::string& text, int fontSize,
                        platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter,
                        platform::Color color = platform::Color::White());
// A button object: an image of the sprite that takes the taps, and a caption when one is given.
platform::Button& CreateButton(platform::Transform& parent, const std::string& name, const Place& place,
                               const std::string& spritePath, const std::string& caption = {}, int fontSize = 56);
// The same for a raised button's sprite: the caption sits on the face, above the lip.
platform::Button& CreateRaisedButton(platform::Transform& parent, const std::string& name, const Place& place,
                                     const std::string& spritePath, const std::string& caption = {},
                                     int fontSize = 56);
// Moves what is stretched over a raised sprite of this height up onto its face.
void LiftOntoFace(platform::GameObject& stretched, float height);

}  // namespace scenes
