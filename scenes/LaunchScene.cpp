/*
 * Builds the objects that exist before a game is up: a root with the ad registry and analytics, a
 * break card, the consent question, optional test panels and the splash. The builders only create
 * objects and store pointers to them in the ads components, which do the work later. Everything
 * but the splash hangs under the root, while the splash stands alone and gets the game scene from
 * the options. Canvas orders decide what covers what: splash 80, break card 90, consent 95, test
 * panels 100.
 */
#include "scenes/LaunchScene.h"

#include "ads/ComTest.h"
#include "ads/ConsentPopup.h"
#include "ads/FacebookTest.h"
#include "ads/InterstitialSplash.h"
#include "ads/NativeSplash.h"
#include "ads/PolyAdTest.h"
#include "ads/SdkNet.h"
#include "ads/SdkNetAd.h"
#include "ads/SdkNetAdTest.h"
#include "ads/SdkNetAn.h"
#include "platform/assets/Resources.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/AppEventsSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "scenes/KnifeLook.h"
#include "scenes/KnifeScreenPixels.h"
#include "scenes/SplashArt.h"

namespace scenes {

using platform::GameObject;

namespace {

// Four corners counter-clockwise from the bottom left open the ad test panels.
constexpr const char* kTestKey = "0123";

// A labelled button in a column of the test panels.
platform::Button& PanelButton(platform::Transform& panel, const std::string& label, int row) {
    GameObject& obj = platform::UI::CreateObject(label, panel);
    auto& rect = platform::UI::RectOf(obj);
    rect.sizeDelta({440, 110});
    // Rows run downwards 140 apart, which leaves 30 between buttons 110 high: row 0 sits at 330,
    // row 4 at 330 - 560 = -230.
    rect.anchoredPosition({0, 330.0f - 140.0f * static_cast<float>(row)});
    auto& image = obj.AddComponent<platform::Image>();
    image.color({0.25f, 0.3f, 0.4f, 0.9f});
    auto& button = obj.AddComponent<platform::Button>();
    GameObject& textObj = platform::UI::CreateObject("Text", obj.transform());
    platform::UI::Stretch(platform::UI::RectOf(textObj));
    auto& text = textObj.AddComponent<platform::Text>();
    text.text(label);
    text.fontSize = 40;
    text.alignment = platform::TextAnchor::MiddleCenter;
    return button;
}

// An empty holder for one column of buttons. The two columns stand at -260 and 260, so 520 between
// them less the width of 480 leaves a gap of 40.
platform::Transform& PanelColumn(platform::Transform& canvas, const std::string& name, float x) {
    GameObject& column = platform::UI::CreateObject(name, canvas);
    auto& rect = platform::UI::RectOf(column);
    rect.sizeDelta({480, 800});
    rect.anchoredPosition({x, 0});
    return column.transform();
}

// Puts one text on an object of its own and returns the object, so that a caller can still resize
// or recolour it.
GameObject& Label(platform::Transform& parent, const std::string& name, const std::string& text, int size, float y) {
    GameObject& obj = platform::UI::CreateObject(name, parent);
    auto& rect = platform::UI::RectOf(obj);
    // The box is twice the font size high, enough for a single line: size 48 gives 96. Longer text
    // needs a new sizeDelta from the caller, as the consent body does.
    rect.sizeDelta({1000, static_cast<float>(size) * 2});
    rect.anchoredPosition({0, y});
    auto& label = obj.AddComponent<platform::Text>();
    label.text(text);
    label.fontSize = size;
    label.alignment = platform::TextAnchor::MiddleCenter;
    return obj;
}

// A canvas-filling colour with a title and a line under it.
void FullScreenCard(platform::Transform& canvas, platform::Color color, const std::string& title,
                    const std::string& subtitle) {
    // The background is created first so that the two labels, added after it, are drawn over it.
    GameObject& back = platform::UI::CreateObject("Background", canvas);
    platform::UI::Stretch(platform::UI::RectOf(back));
    back.AddComponent<platform::Image>().color(color);
    Label(canvas, "Title", title, 120, 120);
    Label(canvas, "Subtitle", subtitle, 48, -40);
}

// The product's splash: its sky lit from behind the logo, the logo, the name on a soft shade and
// the line under it on a dark pill.
void BuildSplashCard(platform::Transform& canvas) {
    // The art has to be registered before the sprites below are loaded by path.
    RegisterSplashArt();
    const auto picture = [](const std::string& path) { return platform::Resources::Load<platform::Sprite>(path); };
    GameObject& back = platform::UI::CreateObject("Background", canvas);
    platform::UI::Stretch(platform::UI::RectOf(back));
    back.AddComponent<platform::Image>().sprite(picture("Splash/background"));
    GameObject& logo = platform::UI::CreateObject("Logo", canvas);
    platform::UI::RectOf(logo).sizeDelta({620, 620});
    platform::UI::RectOf(logo).anchoredPosition({0, 260});
    auto& logoImage = logo.AddComponent<platform::Image>();
    logoImage.sprite(picture("Splash/logo"));
    // The logo, the shade and the pill are decoration, so they take no taps.
    logoImage.raycastTarget = false;
    // A soft shade under the name lifts it off the sky.
    GameObject& shade = platform::UI::CreateObject("TitleShade", canvas);
    platform::UI::RectOf(shade).sizeDelta({960, 280});
    // The shade sits 12 lower than the title at -170, so the two must be moved together.
    platform::UI::RectOf(shade).anchoredPosition({0, -182});
    auto& shadeImage = shade.AddComponent<platform::Image>();
    shadeImage.sprite(picture("Splash/titleShade"));
    shadeImage.raycastTarget = false;
    Label(canvas, "Title", "Fingertip", 150, -170);
    GameObject& pill = platform::UI::CreateObject("SubtitlePill", canvas);
    platform::UI::RectOf(pill).sizeDelta({800, 110});
    // The pill and the subtitle share y -330. The label's box is 2 x 52 = 104 high and so fits
    // within the pill's 110; a larger font would outgrow it.
    platform::UI::RectOf(pill).anchoredPosition({0, -330});
    auto& pillImage = pill.AddComponent<platform::Image>();
    pillImage.sprite(picture("Splash/pill"));
    pillImage.raycastTarget = false;
    Label(canvas, "Subtitle", "two games for one finger", 52, -330);
}

// One answer of the consent box. Its height is a constant because the same value sizes the button
// and sets the caption's lift, and the two must agree.
platform::Button& ChoiceButton(platform::Transform& parent, const std::string& name, const std::string& caption,
                               float x, const std::string& picture) {
    constexpr float kHeight = 130;
    GameObject& obj = platform::UI::CreateObject(name, parent);
    auto& rect = platform::UI::RectOf(obj);
    rect.sizeDelta({360, kHeight});
    rect.anchoredPosition({x, -250});
    obj.AddComponent<platform::Image>().sprite(platform::Resources::Load<platform::Sprite>(picture));
    auto& button = obj.AddComponent<platform::Button>();
    GameObject& textObj = platform::UI::CreateObject("Text", obj.transform());
    platform::UI::Stretch(platform::UI::RectOf(textObj));
    // On the button's face, above the lip it stands on.
    platform::UI::RectOf(textObj).offsetMin({0, KnifeScreenPixels::CaptionLift(kHeight)});
    auto& text = textObj.AddComponent<platform::Text>();
    text.text(caption);
    text.fontSize = 52;
    text.alignment = platform::TextAnchor::MiddleCenter;
    return button;
}

// The question about analytics, over the splash and whichever game is up; it lives with the ad
// root and goes once answered (here or by a settings switch).
void BuildConsentPopup(platform::Transform& parent) {
    // Registered here rather than with the splash art, since the question is also built when the
    // options ask for no splash.
    RegisterConsentArt();
    GameObject& canvas = platform::UI::CreateCanvas("AnalyticsConsent", 95);
    canvas.transform().SetParent(&parent, false);
    // The component sits on the canvas and not on the window, so hiding the window leaves the
    // popup's own object active.
    auto& popup = canvas.AddComponent<ads::ConsentPopup>();
    GameObject& window = platform::UI::CreateObject("Window", canvas.transform());
    platform::UI::Stretch(platform::UI::RectOf(window));
    // The shade takes the taps that miss the box.
    window.AddComponent<platform::Image>().color({0, 0, 0, 0.6f});
    GameObject& box = platform::UI::CreateObject("Box", window.transform());
    platform::UI::RectOf(box).sizeDelta({920, 780});
    box.AddComponent<platform::Image>().sprite(platform::Resources::Load<platform::Sprite>("Launch/consentCard"));
    const platform::Color ink = KnifeLook::Screens().cardInk;
    // Label always adds a Text to the object it returns, so the lookup is used without a null
    // check. The ink replaces the default colour to suit the card.
    Label(box.transform(), "Title", "Analytics", 72, 260).GetComponent<platform::Text>()->color(ink);
    GameObject& body = Label(box.transform(), "Body",
                             "May the games record how you play\n(levels, coins, ads) with a random\ninstall "
                             "id? Change it any time\nin Settings.",
                             46, 30);
    // The text has four lines, while Label's box for size 46 is only 92 high, hence the larger
    // size.
    platform::UI::RectOf(body).sizeDelta({860, 300});
    body.GetComponent<platform::Text>()->color(ink);
    // The buttons are 360 wide with centres 400 apart, which leaves 40 between them.
    popup.buttonDecline = &ChoiceButton(box.transform(), "ButtonDecline", "No thanks", -200, "Launch/consentDecline");
    popup.buttonAllow = &ChoiceButton(box.transform(), "ButtonAllow", "Allow", 200, "Launch/consentAllow");
    popup.window = &window;
    // The window shows at once only while the SDK is waiting for an answer; otherwise it is built
    // but starts hidden.
    window.SetActive(platform::AppEventsSdk::Current().waiting());
}

void BuildDebugPanels(platform::Transform& parent) {
    GameObject& panels = GameObject::Create("DebugPanels", parent);
    // This component goes on the parent object, outside the hidden canvas, so it is active from
    // the start.
    panels.AddComponent<ads::FacebookTest>();

    // The ad panels load placements and take the SDK's init callback when they start, so they stay
    // hidden until a tester enters the corner sequence.
    GameObject& canvas = platform::UI::CreateCanvas("AdTestPanels", 100);
    canvas.transform().SetParent(&panels.transform(), false);
    // Hidden before the panels are added, so that neither of them is ever on an active object
    // while its buttons are still being filled in.
    canvas.SetActive(false);

    auto& registryPanel = GameObject::Create("SdkNetAdTest", canvas.transform()).AddComponent<ads::SdkNetAdTest>();
    // The column is a sibling of the panel object, not its child; the panel reaches its buttons
    // only through the pointers set below.
    platform::Transform& left = PanelColumn(canvas.transform(), "RegistryButtons", -260);
    registryPanel.buttonShowBanner = &PanelButton(left, "Show banner", 0);
    registryPanel.buttonHideBanner = &PanelButton(left, "Hide banner", 1);
    registryPanel.buttonInterstitial = &PanelButton(left, "Interstitial", 2);
    registryPanel.buttonRewarded = &PanelButton(left, "Rewarded", 3);
    registryPanel.buttonNativeSplash = &PanelButton(left, "Splash ad", 4);

    auto& sdkPanel = GameObject::Create("PolyAdTest", canvas.transform()).AddComponent<ads::PolyAdTest>();
    platform::Transform& right = PanelColumn(canvas.transform(), "SdkButtons", 260);
    sdkPanel.buttonGDPR = &PanelButton(right, "GDPR", 0);
    sdkPanel.buttonInit = &PanelButton(right, "Init", 1);
    sdkPanel.buttonBanner = &PanelButton(right, "Banner", 2);
    sdkPanel.buttonInterstitial = &PanelButton(right, "SDK interstitial", 3);
    sdkPanel.buttonReward = &PanelButton(right, "SDK reward", 4);

    // The trigger must stay outside the canvas it opens: placed under it, it would be inactive
    // along with it and could not react to the corner sequence.
    auto& trigger = GameObject::Create("ComTest", panels.transform()).AddComponent<ads::ComTest>();
    trigger.testKey = kTestKey;
    trigger.testTarget = &canvas;
}

}  // namespace

// Builds the root and its children first and the splash last, because the options can end the
// function before the splash.
void BuildLaunchScene(platform::Scene& /*scene*/, const SceneOptions& options) {
    GameObject& root = GameObject::Create("SdkNet");
    auto& net = root.AddComponent<ads::SdkNet>();

    // Registry and analytics wait, inactive, until the root has made itself persistent.
    GameObject& adObject = GameObject::Create("SdkNetAd", root.transform());
    // Switched off before the component is added, so the registry never sits on an active object
    // here. Nothing in this function switches it on again, and the same holds for analytics below.
    adObject.SetActive(false);
    auto& registry = adObject.AddComponent<ads::SdkNetAd>();
    GameObject& anObject = GameObject::Create("SdkNetAn", root.transform());
    anObject.SetActive(false);
    auto& analytics = anObject.AddComponent<ads::SdkNetAn>();

    // A full-screen card over the game while an interstitial runs.
    GameObject& breakView = platform::UI::CreateCanvas("BreakView", 90);
    breakView.transform().SetParent(&root.transform(), false);
    FullScreenCard(breakView.transform(), {0.08f, 0.08f, 0.12f, 0.92f}, "Break", "The game resumes after the ad");
    // Built complete and then hidden; the registry gets the pointer to it and with that the means
    // to show it.
    breakView.SetActive(false);
    registry.breakView = &breakView;

    // The root gets both pointers while the two objects are still inactive, so they are in place
    // before either can start.
    net.ad = &registry;
    net.an = &analytics;

    BuildConsentPopup(root.transform());
    if (options.debugPanels) BuildDebugPanels(root.transform());

    // With "none" the ad root, the consent question and any test panels still exist, but no
    // component here receives options.gameScene.
    if (options.splash == "none") return;
    // The splash covers the game scene that loads beneath it until the splash removes itself.
    GameObject& splash = platform::UI::CreateCanvas("Splash", 80);
    BuildSplashCard(splash.transform());
    if (options.splash == "native") {
        auto& native = splash.AddComponent<ads::NativeSplash>();
        native.gameScene = options.gameScene;
        // Created after the card, so it lies over the whole splash when shown. It starts hidden,
        // and the native splash holds the pointer to it.
        GameObject& whiteBlock = platform::UI::CreateObject("WhiteBlock", splash.transform());
        platform::UI::Stretch(platform::UI::RectOf(whiteBlock));
        whiteBlock.AddComponent<platform::Image>().color(platform::Color::White());
        whiteBlock.SetActive(false);
        native.whiteBlock = &whiteBlock;
    } else {
        // A misspelt value such as "nativ" ends up here too: it is logged, and the launch goes on
        // with the interstitial splash, so the game scene is still handed over.
        if (options.splash != "interstitial") {
            platform::Debug::LogWarning("launch scene: unknown splash '" + options.splash +
                                        "'; using the interstitial splash");
        }
        splash.AddComponent<ads::InterstitialSplash>().gameScene = options.gameScene;
    }
}

}  // namespace scenes
