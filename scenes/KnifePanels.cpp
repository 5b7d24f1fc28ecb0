#include "scenes/KnifePanels.h"

#include <memory>
#include <vector>

#include "knife/screens/ADSManger.h"
#include "knife/screens/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "scenes/KnifeArt.h"
#include "scenes/KnifeAudio.h"
#include "scenes/KnifeMenuPanels.h"
#include "scenes/KnifeResultPanels.h"
#include "scenes/KnifeWidgets.h"

namespace scenes {

using platform::GameObject;

namespace {

// The manager's object of the running engine; it dies with the engine, so the next engine builds
// its own.
platform::Ref<GameObject>& Built() {
    static platform::Ref<GameObject> built;
    return built;
}

knife::ADSManger& BuildAdPacing(GameObject& root) {
    auto& pacing = root.AddComponent<knife::ADSManger>();
    // Under the bottom banner, in the band the canvas keeps for it below its foot (taller than any
    // band, so it fills it on every screen); ADSManger shows it exactly while the banner is up.
    GameObject& backdrop = CreateWidget(root.transform(), "BannerBg", {{0.5f, 0}, {0, -200}, {1080, 400}});
    auto& image = AddImage(backdrop, "Common/bannerBg", platform::Color::White(), false);
    image.enabled(false);
    pacing.bannerBg = &image;
    return pacing;
}

}  // namespace

void BuildKnifePanels() {
    if (Built()) return;
    RegisterKnifeArt();

    GameObject& root = GameObject::Create("UIManager", std::make_unique<platform::RectTransform>());
    auto& canvas = root.AddComponent<platform::Canvas>();
    canvas.referenceResolution = {1080, 1920};
    canvas.reserveBannerBand = true;
    canvas.Refresh();
    root.AddComponent<knife::UIManager>();
    GameObject::Create("EventSystem", root.transform()).AddComponent<platform::EventSystem>();

    platform::Transform& parent = root.transform();
    std::vector<platform::Ref<platform::Button>> adButtons;
    BuildMainPanel(parent);
    BuildSetPanel(parent);
    BuildKnivesPanel(parent, adButtons);
    BuildFruitPanel(parent, adButtons);
    BuildGamePanel(parent);
    BuildSucceedPanel(parent, adButtons);
    BuildFailePanel(parent, adButtons);
    BuildRewardPanel(parent, adButtons);

    BuildAdPacing(root).ads = adButtons;
    // Last, so every button of the panels plays the click.
    BuildKnifeAudio(root);

    platform::DontDestroyOnLoad(root);
    Built() = &root;
}

}  // namespace scenes
