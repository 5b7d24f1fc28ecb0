/*
 * Builds a small live scene in its constructor and leaves plain pointers to the parts in the
 * fixture's members. The game, sound and screen groups are each put together under an inactive
 * object that is switched on once its references are set, and the order runs from templates to
 * game, sound and screens. Tests then move time on with Run, add things to tap with AddButton, and
 * read the fade through MgrFrame's static fadeBg.
 */
#include "tests/investigation/services/ScreenFixture.h"

#include <memory>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/ui/UI.h"

namespace screens_test {

using platform::GameObject;
using platform::Image;
using platform::UI;

namespace {

// Switches scene registration off and leaves the other harness options at their defaults; the
// fixture makes its objects by hand.
harness::HarnessOptions BareEngine() {
    harness::HarnessOptions o;
    o.registerScenes = false;
    return o;
}

// The object is finished before it is registered, because std::move hands it over and root is
// empty afterwards.
void RegisterImageTemplate(const std::string& path, platform::Color color) {
    auto root = UI::CreateTemplate(path);
    UI::Stretch(UI::RectOf(*root));
    root->AddComponent<Image>().color(color);
    platform::Resources::RegisterTemplate(path, std::move(root));
}

// The name is what tests count cues by, as "click" in WidgetsTest.
platform::AudioClipPtr Clip(const std::string& name, float length = 0.5f) {
    auto clip = std::make_shared<platform::AudioClip>();
    clip->name = name;
    clip->length = length;
    return clip;
}

// The active flag is set before T is added, so a screen meant to start hidden never holds its
// component while switched on.
template <class T>
T& AddScreen(const std::string& name, platform::Transform& parent, bool active) {
    GameObject& obj = UI::CreateObject(name, parent);
    UI::Stretch(UI::RectOf(obj));
    obj.SetActive(active);
    return obj.AddComponent<T>();
}

}  // namespace

ScreenFixture::ScreenFixture() : h(BareEngine()) {
    RegisterImageTemplate("FadeBg", platform::Color::Black());
    RegisterImageTemplate("PopupBg", platform::Color{0, 0, 0, kPopupBgAlpha});

    // MgrGame first: MgrSound reads its player model when it is first enabled.
    GameObject& gameObj = GameObject::Create("MgrGame");
    gameObj.SetActive(false);
    model = &gameObj.AddComponent<investigation::PlayerModel>();
    game = &gameObj.AddComponent<investigation::MgrGame>();
    game->playerModel = model;
    gameObj.SetActive(true);

    GameObject& soundObj = GameObject::Create("MgrSound");
    // Kept inactive so that MgrSound is first enabled with both sources and all its clips in
    // place.
    soundObj.SetActive(false);
    sound = &soundObj.AddComponent<investigation::MgrSound>();
    musicSource = &GameObject::Create("Music", soundObj.transform()).AddComponent<platform::AudioSource>();
    musicSource->clip = Clip("bg", 30);
    musicSource->loop = true;
    soundSource = &GameObject::Create("Sound", soundObj.transform()).AddComponent<platform::AudioSource>();
    soundSource->playOnAwake = false;
    sound->aSourceMusic = musicSource;
    sound->aSourceSound = soundSource;
    // The same clip object the music source holds, not a second one named "bg".
    sound->clipBg = musicSource->clip;
    sound->clipClick = Clip("click");
    sound->clipCountDown = Clip("countdown");
    sound->clipGameOver = Clip("gameover");
    sound->clipHint = Clip("hint");
    sound->clipRight = Clip("right");
    sound->clipSpin = Clip("spin");
    sound->clipFinish = Clip("finish");
    sound->clipWin = Clip("win");
    sound->clipWrong = Clip("wrong");
    sprites = &soundObj.AddComponent<investigation::MgrSprite>();
    soundObj.SetActive(true);

    canvas = &UI::CreateCanvas("Canvas");
    GameObject& rootObj = UI::CreateObject("Frames", canvas->transform());
    UI::Stretch(UI::RectOf(rootObj));
    // First is active in itself, so the inactive root is what holds it back until the whole tree
    // stands.
    rootObj.SetActive(false);
    root = &rootObj.AddComponent<investigation::MgrFrame>();
    first = &AddScreen<FrameFirst>("First", rootObj.transform(), true);
    GameObject& group = UI::CreateObject("Group", rootObj.transform());
    second = &AddScreen<FrameSecond>("Second", group.transform(), false);
    secondLater = &AddScreen<FrameSecond>("SecondLater", rootObj.transform(), false);
    popup = &AddScreen<FramePopup>("Popup Screen", rootObj.transform(), false);
    pop = &popup->gameObject().AddComponent<investigation::ComPopFrame>();
    pop->enabled(false);
    GameObject& panel = UI::CreateObject("Popup", popup->transform());
    UI::RectOf(panel).sizeDelta({800, 1000});
    panel.AddComponent<Image>();
    rootObj.SetActive(true);
}

void ScreenFixture::Run(float seconds) {
    // Adding a half rounds to the nearest frame, so a float quotient just under 12 still gives 12.
    // Run(0.12f) gives 2.4 + 0.5, cut to 2 frames, and Run(0.02f) gives none.
    h.Step(static_cast<int>(seconds / kStep + 0.5f), kStep);
}

// Buttons are 200 units square, so two on one parent need centres at least 200 apart on one axis
// to be tapped separately.
platform::Button& ScreenFixture::AddButton(const std::string& name, platform::Vector2 pos, platform::Transform* parent) {
    GameObject& obj = UI::CreateObject(name, parent ? *parent : canvas->transform());
    UI::RectOf(obj).sizeDelta({200, 200});
    UI::RectOf(obj).anchoredPosition(pos);
    obj.AddComponent<Image>();
    return obj.AddComponent<platform::Button>();
}

// -1 means there is no fade image; it lies outside the alpha range, so it cannot be mistaken for a
// transparent one.
float ScreenFixture::FadeAlpha() const {
    return investigation::MgrFrame::fadeBg ? investigation::MgrFrame::fadeBg->color().a : -1.0f;
}

// An inactive parent counts as hidden too, but alpha does not matter: an active, fully transparent
// image is shown.
bool ScreenFixture::FadeShown() const {
    return investigation::MgrFrame::fadeBg && investigation::MgrFrame::fadeBg->gameObject().activeInHierarchy();
}

}  // namespace screens_test
