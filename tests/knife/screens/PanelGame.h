// The knife game as a player meets it, for the menu, HUD and ad pacing tests: the launch scene's ad
// root with its placements loading, then the knife game scene with its persistent panels.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdElement.h"
#include "ads/SdkNetAd.h"
#include "ads/SdkNetConst.h"
#include "knife/GameData.h"
#include "knife/GameRoot.h"
#include "knife/Piece.h"
#include "knife/screens/ADSManger.h"
#include "knife/screens/GameUI.h"
#include "knife/screens/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/services/AdMediationSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"

namespace menutest {

inline harness::HarnessOptions WithoutSplash() {
    harness::HarnessOptions o;
    o.sceneOptions.splash = "none";
    return o;
}

class PanelGame {
public:
    // adPreset: how the simulated ad network fills ("always", "never", "flaky").
    explicit PanelGame(const std::string& adPreset = "always") : h(WithoutSplash()) {
        h.ads().Configure(*platform::AdMediationSettings::Preset(adPreset));
        h.LoadScene(scenes::kLaunchScene);
        h.RunUntil([] { return ads::SdkNetAd::ins && ads::SdkNetAd::ins->adapter()->InitFinished(); }, 5);
        ads::SdkNetAd::LoadAll();
        h.LoadScene(scenes::kKnifeScene);
        h.Step(2);
    }

    knife::GameRoot& root() { return *knife::GameRoot::ins; }
    knife::UIManager& manager() { return *knife::UIManager::ins; }
    knife::ADSManger& pacing() { return *knife::ADSManger::ins; }

    // An object below the manager's object by path ("Main/PlayButton"), active or not.
    platform::GameObject& At(const std::string& path) {
        platform::Transform* t = manager().transform().Find(path);
        if (!t) throw platform::NullReference("no UI object at " + path);
        return t->gameObject();
    }
    platform::GameObject& Panel(const std::string& name) { return At(name); }
    template <class T>
    T& Get(const std::string& path) {
        T* c = At(path).GetComponent<T>();
        if (!c) throw platform::NullReference("no such component at " + path);
        return *c;
    }
    std::string SpriteOf(const std::string& path) {
        const auto& s = Get<platform::Image>(path).sprite();
        return s ? s->name : std::string();
    }

    // A tap on the centre of the object, as a finger would give it.
    void Click(const std::string& path) { h.Tap(platform::UI::ScreenCenterOf(At(path))); }

    // The names of the tagged panels that are active.
    std::vector<std::string> ActivePanels() {
        std::vector<std::string> out;
        platform::Transform& t = manager().transform();
        for (int i = 0; i < t.childCount(); ++i) {
            platform::GameObject& child = t.GetChild(i).gameObject();
            if (child.CompareTag(knife::UIManager::kPanelTag) && child.activeSelf()) out.push_back(child.name());
        }
        return out;
    }

    // From the menu into a run of the stored level.
    void Play(int level) {
        knife::GameData::setCurrentLevel(level);
        Click("Main/PlayButton");
    }

    // A fruit laid out as the templates are (root, container, slices), named as a copy of the
    // template is, so its slices count for that target.
    std::map<int, platform::Ref<knife::Piece>> MakeFruit(const std::string& templateName, int slices) {
        platform::GameObject& fruit = platform::GameObject::Create(templateName + "(Clone)");
        platform::GameObject& container = platform::GameObject::Create("container", fruit.transform());
        std::map<int, platform::Ref<knife::Piece>> pieces;
        for (int i = 0; i < slices; ++i) {
            platform::GameObject& s = platform::GameObject::Create("slice" + std::to_string(i), container.transform());
            pieces[i] = &s.AddComponent<knife::Piece>();
        }
        return pieces;
    }

    // Runs the controller's cut sequence over a fruit of `slices` slices, to its end (a slice every
    // 0.06 seconds takes three frames).
    void Cut(const std::string& templateName, int slices) {
        auto pieces = MakeFruit(templateName, slices);
        root().StartCutEffect(0, pieces);
        bool done = h.RunUntil([this] { return !root().active; }, 0.1f * static_cast<float>(slices) + 1.0f);
        EXPECT_TRUE(done) << "the cut sequence over " << slices << " slices did not end";
    }

    ads::AdElement& Placement(const std::vector<std::string>& list) { return ads::SdkNetAd::GetAd(list.front()); }

    harness::Harness h;
};

class PanelScene : public ::testing::Test, public PanelGame {};

}  // namespace menutest
