/*
 * Enabling builds one endless tween sequence from an icon part and a glow part; disabling kills it
 * and restores what it changed. Awake has to run first, since it takes the icon's rect from its
 * image. Without that rect or the circle image, enabling logs a warning and animates nothing.
 */
#include "investigation/play/AniHintLight.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace investigation {

using platform::Color;
using platform::Tweens;

namespace {

constexpr Color kClearWhite{1, 1, 1, 0};

}  // namespace

void AniHintLight::Awake() {
    if (imageIcon) rectIcon = imageIcon->rectTransform();
}

void AniHintLight::OnEnable() {
    if (!rectIcon || !imageCircle) {
        platform::Debug::LogWarning("AniHintLight on " + gameObject().name() + ": no icon or circle image set");
        return;
    }
    platform::Image& circle = *imageCircle;
    circle.color(kClearWhite);
    circle.gameObject().SetActive(true);

    platform::RectTransform& icon = *rectIcon;
    // The shake takes 0.8 seconds with the swelling to 1.2 beside it. The interval adds 1 second,
    // giving 1.8, and the return to size 1 runs during that interval, not after it.
    platform::Sequence iconPart =
        Tweens::Sequence()
            .Append(Tweens::ShakeRotation(icon, 0.8f, platform::Vector3(0, 0, 90), 10, 90, true)
                        .SetLoops(platform::kInfiniteLoops))
            .Join(Tweens::Scale(icon, 1.2f, 0.5f))
            .AppendInterval(1)
            .Join(Tweens::Scale(icon, 1, 0.5f));

    auto getColor = [&circle] { return circle.color(); };
    auto setColor = [&circle](Color c) { circle.color(c); };
    platform::Sequence glowPart = Tweens::Sequence()
                                      .Append(Tweens::To(circle, getColor, setColor, kClearWhite, 1))
                                      .Append(Tweens::To(circle, getColor, setColor, Color::White(), 1));

    seqmain = Tweens::Sequence().Append(iconPart).Append(glowPart).SetLoops(platform::kInfiniteLoops);
}

void AniHintLight::OnDisable() {
    // Killing leaves the icon at whatever angle and size it had reached, so both are set back by
    // hand.
    seqmain.Kill();
    if (imageCircle) imageCircle->gameObject().SetActive(false);
    if (rectIcon) {
        rectIcon->localRotation(platform::Quaternion(1, 0, 0, 0));
        rectIcon->localScale({1, 1, 1});
    }
}

}  // namespace investigation
