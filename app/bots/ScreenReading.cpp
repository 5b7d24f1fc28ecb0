/*
 * Finds panels, buttons and numbers by name or path and answers null, false or 0 when they do not
 * show. TappableButton and ShownNumber both go through Showing, which wants the object active
 * together with its parents.
 */
#include "app/bots/ScreenReading.h"

#include <exception>

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

namespace app {
namespace {

platform::GameObject* Showing(const platform::GameObject& root, const std::string& path) {
    platform::Transform* t = root.transform().Find(path);
    return t && t->gameObject().activeInHierarchy() ? &t->gameObject() : nullptr;
}

}  // namespace

platform::GameObject* ShownPanel(const char* name) {
    platform::GameObject* g = platform::GameObject::Find(name);
    // An object of the same name without the uiPanel tag does not count as a panel.
    return g && g->activeInHierarchy() && g->CompareTag("uiPanel") ? g : nullptr;
}

bool TappableButton(const platform::GameObject& root, const std::string& path, platform::Vector2& at) {
    platform::GameObject* g = Showing(root, path);
    auto* button = g ? g->GetComponent<platform::Button>() : nullptr;
    auto* rect = g ? g->GetComponent<platform::RectTransform>() : nullptr;
    if (!button || !rect || !button->IsInteractable()) return false;
    // Written only on success; otherwise the caller's point is unchanged.
    at = platform::UI::ScreenCenterOf(*rect);
    return true;
}

int ShownNumber(const platform::GameObject& root, const std::string& path) {
    platform::GameObject* g = Showing(root, path);
    auto* text = g ? g->GetComponent<platform::Text>() : nullptr;
    if (!text) return 0;
    try {
        // stoi reads the leading number and ignores what follows, so "250 coins" gives 250. Text
        // that starts with no number, or one too large for an int, throws and gives 0.
        return std::stoi(text->text());
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace app
