// A headless engine with one canvas and helpers that place images and buttons on it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"
#include "tests/support/Harness.h"

namespace uitest {

inline harness::HarnessOptions BareEngine() {
    harness::HarnessOptions o;
    o.registerScenes = false;
    return o;
}

class UiFixture : public ::testing::Test {
protected:
    UiFixture() : h(BareEngine()) {
        canvasObject = &platform::UI::CreateCanvas("Canvas");
        canvas = canvasObject->GetComponent<platform::Canvas>();
    }

    platform::RectTransform& Root() { return platform::UI::RectOf(*canvasObject); }

    // An image centred at pos (canvas units from the canvas centre) with the given size.
    platform::Image& AddImage(const std::string& name, platform::Vector2 pos, platform::Vector2 size,
                              platform::Transform* parent = nullptr) {
        platform::GameObject& obj = platform::UI::CreateObject(name, parent ? *parent : Root());
        auto& rt = platform::UI::RectOf(obj);
        rt.sizeDelta(size);
        rt.anchoredPosition(pos);
        return obj.AddComponent<platform::Image>();
    }

    // A button on an image; counts its clicks.
    platform::Button& AddButton(const std::string& name, platform::Vector2 pos, platform::Vector2 size, int& clicks,
                                platform::Transform* parent = nullptr) {
        platform::Image& img = AddImage(name, pos, size, parent);
        auto& button = img.gameObject().AddComponent<platform::Button>();
        button.onClick.Add([&clicks] { ++clicks; });
        return button;
    }

    void TapOn(const platform::GameObject& obj) { h.Tap(platform::UI::ScreenCenterOf(obj)); }

    harness::Harness h;
    platform::GameObject* canvasObject = nullptr;
    platform::Canvas* canvas = nullptr;
};

}  // namespace uitest
