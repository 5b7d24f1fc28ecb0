/*
 * Builds the whole investigation scene in code, from the shared art up to the last button's click
 * sound. The art and backdrop templates are registered first, then the services are made as
 * separate scene objects, and the canvas with all its screens comes last. The screens hang under
 * one "Frames" object that also carries the frame manager, in the order they are built. The click
 * sounds go on in a final pass over that finished tree, so a screen has to be in place before the
 * pass runs.
 */
#include "scenes/InvestigationScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "investigation/play/FrameAnimation.h"
#include "investigation/play/FrameBookList.h"
#include "investigation/play/FrameChapterList.h"
#include "investigation/play/FrameEndingFail.h"
#include "investigation/play/FrameEndingWin.h"
#include "investigation/play/FrameFindClue.h"
#include "investigation/play/FrameFirstOfDay.h"
#include "investigation/play/FrameGame.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/FrameLevelList.h"
#include "investigation/play/FrameLevelLoading.h"
#include "investigation/play/FrameLive.h"
#include "investigation/play/FramePause.h"
#include "investigation/play/FrameQuitLevel.h"
#include "investigation/play/FrameReport.h"
#include "investigation/play/FrameSettings.h"
#include "investigation/play/FrameShop.h"
#include "investigation/play/FrameTimeIsUp.h"
#include "investigation/play/FrameUnlockHint.h"
#include "investigation/play/GameImageArea.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/ComClickSound.h"
#include "investigation/services/ComPopFrame.h"
#include "investigation/services/FrameQuitApp.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/MgrSound.h"
#include "investigation/services/MgrSprite.h"
#include "knife/ScreenCut.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UI.h"
#include "scenes/AdCards.h"
#include "scenes/GameSwitch.h"
#include "scenes/InvestigationCulprit.h"
#include "scenes/InvestigationEconomy.h"
#include "scenes/InvestigationGameScreen.h"
#include "scenes/InvestigationLook.h"
#include "scenes/InvestigationMenus.h"
#include "scenes/InvestigationPopups.h"
#include "scenes/InvestigationStory.h"
#include "scenes/KnifeArt.h"
#include "scenes/KnifeWidgets.h"

namespace scenes {

using platform::Color;
using platform::GameObject;

namespace {

// The dimmed backdrop's opacity when a popup is fully open.
constexpr float kPopupShade = 0.65f;

// Makes a flat, sprite-less image stretched over its parent. The caller owns the returned object
// until it hands it to the registry, which is how both backdrops below end up as templates.
std::unique_ptr<GameObject> FullScreenImage(const std::string& name, Color color) {
    auto root = platform::UI::CreateTemplate(name);
    platform::UI::Stretch(platform::UI::RectOf(*root));
    root->AddComponent<platform::Image>().color(color);
    return root;
}

// A full screen: a backdrop in its colour and a title at the top, inactive until opened.
template <class F>
F& AddScreen(platform::Transform& root, const std::string& name, const std::string& title, Color back) {
    GameObject& obj = CreateStretched(root, name);
    AddImage(obj, {}, back);
    AddText(CreateWidget(obj.transform(), "Title", {{0.5f, 1}, {0, -180}, {1000, 160}}), title, 84,
            platform::TextAnchor::MiddleCenter, kInvPaper);
    obj.SetActive(false);
    return obj.AddComponent<F>();
}

// A popup screen: the popup behaviour and a "Popup" panel that slides in over a dimmed backdrop.
template <class F>
F& AddPopup(platform::Transform& root, const std::string& name, const std::string& title) {
    GameObject& obj = CreateStretched(root, name);
    GameObject& panel = CreateWidget(obj.transform(), "Popup", {{0.5f, 0.5f}, {0, 0}, {900, 1100}});
    AddImage(panel, "Investigation/panel", kInvPaper);
    AddText(CreateWidget(panel.transform(), "Title", {{0.5f, 1}, {0, -110}, {820, 140}}), title, 72,
            platform::TextAnchor::MiddleCenter, kInvInk);
    // The panel and title are in place by now, and the object goes inactive before either
    // behaviour is attached, so neither wakes while the popup is still being put together.
    obj.SetActive(false);
    auto& pop = obj.AddComponent<investigation::ComPopFrame>();
    // The popup behaviour stays disabled along with the hidden screen. The frame component is then
    // added to the same object, so the two sit side by side.
    pop.enabled(false);
    return obj.AddComponent<F>();
}

// Sibling order decides what draws on top, so the full screens are built before the popups and the
// quit question comes last. A new popup belongs in the second group, or a screen built after it
// would cover it. The references the builders return are dropped, because each builder has already
// wired its own frame.
void BuildScreens(platform::Transform& root) {
    using namespace investigation;
    BuildHomeScreen(root);

    BuildBookListScreen(root);
    BuildChapterListScreen(root);
    BuildLevelListScreen(root);
    BuildLevelLoadingScreen(root);
    BuildAnimationScreen(root);
    BuildGameScreen(root);

    BuildPausePopup(root);
    BuildQuitLevelPopup(root);
    BuildTimeIsUpPopup(root);
    BuildUnlockHintPopup(root);
    BuildFindCluePopup(root);
    BuildEndingWinPopup(root);
    BuildCulpritPopup(root);
    BuildEndingFailPopup(root);
    BuildShopPopup(root);
    BuildLivePopup(root);
    BuildFirstOfDayPopup(root);
    BuildSettingsPopup(root);
    BuildReportPopup(root);
    AddPopup<FrameQuitApp>(root, "FrameQuitApp", "Leave the game?");
}

// Takes the bare clip name and adds the folder: "bg" loads "investigation/sound/bg". The result is
// passed on unchecked, so a misspelt name shows up only in the field it fills.
platform::AudioClipPtr Clip(const std::string& name) {
    return platform::Resources::Load<platform::AudioClip>("investigation/sound/" + name);
}

// Music and effects get a source each on their own child objects, so the loop and the half volume
// set for the music leave the effects alone.
void BuildSound() {
    GameObject& obj = GameObject::Create("MgrSound");
    GameObject& musicObj = GameObject::Create("Music", obj.transform());
    auto& music = musicObj.AddComponent<platform::AudioSource>();
    music.loop = true;
    music.volume = 0.5f;
    GameObject& soundObj = GameObject::Create("Sound", obj.transform());
    auto& sound = soundObj.AddComponent<platform::AudioSource>();
    // The effects source has nothing of its own to play at the start; it waits for the service to
    // use it.
    sound.playOnAwake = false;

    auto& mgr = obj.AddComponent<investigation::MgrSound>();
    mgr.aSourceMusic = &music;
    mgr.aSourceSound = &sound;
    mgr.clipBg = Clip("bg");
    mgr.clipClick = Clip("click");
    mgr.clipCountDown = Clip("countdown");
    mgr.clipGameOver = Clip("gameover");
    mgr.clipHint = Clip("hint");
    mgr.clipRight = Clip("right");
    mgr.clipSpin = Clip("spin");
    mgr.clipFinish = Clip("finish");
    mgr.clipWin = Clip("win");
    mgr.clipWrong = Clip("wrong");
    mgr.clipRefused = Clip("refused");
    // The music source takes the very clip the service holds, so this must follow the loads above.
    music.clip = mgr.clipBg;
}

// Every button of the screens and popups clicks, cell templates included (their copies carry it
// along); a picture's point buttons answer with the right sound instead.
void AddClickSounds(GameObject& root) {
    // The point buttons are gathered first, by address, so that the second loop can pass over
    // them. The search includes inactive objects, since the popups are built inactive and would
    // otherwise be missed, and an area without a point image is skipped.
    std::vector<const GameObject*> points;
    for (investigation::GameImageArea* area : root.GetComponentsInChildren<investigation::GameImageArea>(true)) {
        if (area->pImagePoint) points.push_back(&area->pImagePoint->gameObject());
    }
    for (platform::Button* button : root.GetComponentsInChildren<platform::Button>(true)) {
        GameObject& obj = button->gameObject();
        if (std::find(points.begin(), points.end(), &obj) != points.end()) continue;
        // A button that already has a click sound keeps the one it has, so running the pass again
        // over the same tree adds nothing twice.
        if (!obj.GetComponent<investigation::ComClickSound>()) obj.AddComponent<investigation::ComClickSound>();
    }
}

}  // namespace

// Must run before the screens are built, since they ask for these sprites by name. The panel is
// registered in white because its users tint it themselves, while the button's brass is part of
// its sprite.
void RegisterInvestigationTemplates() {
    RegisterSprite("Investigation/panel", {"rounded", Color::White(), "panel", 900, 1100});
    RegisterSprite("Investigation/button", {"rounded", kInvBrass, "button", 560, 150});
    RegisterGameScreenArt();
    RegisterMenuArt();
    RegisterEconomyArt();
    RegisterStoryArt();
    auto& registry = platform::Resources::Registry();
    // The first registration wins: if a "FadeBg" or "PopupBg" is already there, it stays, even
    // when its colour differs from the one given here.
    if (!registry.Contains("FadeBg")) registry.RegisterTemplate("FadeBg", FullScreenImage("FadeBg", Color::Black()));
    if (!registry.Contains("PopupBg")) {
        registry.RegisterTemplate("PopupBg", FullScreenImage("PopupBg", {0, 0, 0, kPopupShade}));
    }
}

// The order of the steps matters: art before screens, the manager before the sound, and the click
// sounds after everything that holds a button.
void BuildInvestigationScene(platform::Scene& /*scene*/) {
    RegisterInvestigationTemplates();
    AdvertiseKnifeGame();
    platform::Engine::Current().targetFrameRate(60);
    platform::Debug::Log("investigation scene loaded");

    // The manager and its player model come first: the sound service reads the settings when enabled.
    GameObject& gameObj = GameObject::Create("MgrGame");
    // The player model sits on the same object as the manager that points to it, so the two live
    // and go together.
    auto& player = gameObj.AddComponent<investigation::PlayerModel>();
    gameObj.AddComponent<investigation::MgrGame>().playerModel = &player;

    BuildSound();
    GameObject::Create("MgrSprite").AddComponent<investigation::MgrSprite>();
    // The P key saves a screenshot in this game as in the knife game.
    GameObject::Create("ScreenShotKey").AddComponent<knife::ScreenCut>();

    GameObject& canvas = platform::UI::CreateCanvas("InvestigationCanvas", 10);
    // Keeps a band of the canvas free for the banner ad, so screens that slide things in from
    // below have to start beyond that band too.
    canvas.GetComponent<platform::Canvas>()->reserveBannerBand = true;
    GameObject& root = CreateStretched(canvas.transform(), "Frames");
    // The frame manager goes on the parent of the screens before they are added, so it finds them
    // as its own children.
    root.AddComponent<investigation::MgrFrame>();
    BuildScreens(root.transform());
    // Kept last: a button added under the root after this call gets a click sound only if it is
    // copied from one that has it or is given one itself.
    AddClickSounds(root);
}

}  // namespace scenes
