/*
 * Assembles the knife panels' UI in layers: a bare object is created and laid out first, then
 * images, texts and buttons go onto it as components. Panels and captions are stretched over their
 * parent, while widgets are pinned by a Place. The raised button is the plain button with its
 * caption lifted afterwards, found by the child name "Caption".
 */
#include "scenes/KnifeWidgets.h"

#include "knife/screens/UIManager.h"
#include "platform/assets/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UI.h"
#include "scenes/KnifeScreenPixels.h"

namespace scenes {

using platform::GameObject;

GameObject& CreatePanel(platform::Transform& parent, const std::string& name, bool active) {
    GameObject& panel = CreateStretched(parent, name);
    panel.tag(knife::UIManager::kPanelTag);
    panel.SetActive(active);
    return panel;
}

GameObject& CreateWidget(platform::Transform& parent, const std::string& name, const Place& place) {
    GameObject& obj = platform::UI::CreateObject(name, parent);
    platform::RectTransform& rect = platform::UI::RectOf(obj);
    // Both anchors take the same point, so the widget keeps place.size whatever the parent's size.
    // Anchor {0.5, 1} with position {0, -100} puts the centre 100 units below the parent's top
    // edge.
    rect.SetAnchors(place.anchor, place.anchor);
    rect.pivot({0.5f, 0.5f});
    rect.sizeDelta(place.size);
    rect.anchoredPosition(place.position);
    return obj;
}

GameObject& CreateStretched(platform::Transform& parent, const std::string& name) {
    GameObject& obj = platform::UI::CreateObject(name, parent);
    platform::UI::Stretch(platform::UI::RectOf(obj));
    return obj;
}

platform::Image& AddImage(GameObject& obj, const std::string& spritePath, platform::Color color, bool raycast) {
    auto& image = obj.AddComponent<platform::Image>();
    if (!spritePath.empty()) image.sprite(platform::Resources::Load<platform::Sprite>(spritePath));
    image.color(color);
    image.raycastTarget = raycast;
    return image;
}

platform::Text& AddText(GameObject& obj, const std::string& text, int fontSize, platform::TextAnchor alignment,
                        platform::Color color) {
    auto& label = obj.AddComponent<platform::Text>();
    label.text(text);
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color(color);
    // Captions cover their button, so taps must pass through the text to the image beneath.
    label.raycastTarget = false;
    return label;
}

platform::Button& CreateButton(platform::Transform& parent, const std::string& name, const Place& place,
                               const std::string& spritePath, const std::string& caption, int fontSize) {
    GameObject& obj = CreateWidget(parent, name, place);
    auto& image = AddImage(obj, spritePath);
    auto& button = obj.AddComponent<platform::Button>();
    button.targetGraphic = &image;
    if (!caption.empty()) AddText(CreateStretched(obj.transform(), "Caption"), caption, fontSize);
    return button;
}

platform::Button& CreateRaisedButton(platform::Transform& parent, const std::string& name, const Place& place,
                                     const std::string& spritePath, const std::string& caption, int fontSize) {
    platform::Button& button = CreateButton(parent, name, place, spritePath, caption, fontSize);
    // An empty caption creates no such child, and then nothing is lifted.
    if (platform::Transform* label = button.transform().Find("Caption")) LiftOntoFace(label->gameObject(), place.size.y);
    return button;
}

void LiftOntoFace(GameObject& stretched, float height) {
    platform::RectTransform& rect = platform::UI::RectOf(stretched);
    const platform::Vector2 min = rect.offsetMin();
    // Only the bottom edge rises, and the lift is added to the present offset, so a second call
    // would raise it again. Centred text moves by half: a lift of 20 raises it 10.
    rect.offsetMin({min.x, min.y + KnifeScreenPixels::CaptionLift(height)});
}

}  // namespace scenes
