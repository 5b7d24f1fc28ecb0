/*
 * Puts a level's picture on screen with one button per point, and reports taps as ClickPoint
 * events. Create sets the picture, then builds the buttons from a template; a tap is resolved
 * later by the number at the front of the button's name. A night opening is a chain: overlay fade
 * and PlayIn, a one-second pause, PlayOut, then onComplete. Its links compare their run number
 * with nightRun, which Clear raises, so the chain of a cleared level stops. Clear has to come
 * between two levels, since Create removes no buttons.
 */
#include "investigation/play/GameImageArea.h"

#include <charconv>
#include <string>
#include <system_error>

#include "investigation/play/AniNight.h"
#include "investigation/play/AniSystem.h"
#include "investigation/play/GameModel.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UI.h"

namespace investigation {

using platform::Color;
using platform::Debug;
using platform::Ref;
using platform::Tweens;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr Color kImageClear{1, 1, 1, 0};

// The point index at the start of a button name ("3-lamp"), or -1.
int IndexFromName(const std::string& name) {
    // Takes the first dash, so "3-old-lamp" gives 3. The digits must fill the whole part before
    // it: "3a-lamp" stops at the a, ptr differs from end, and the result is -1, as it is for a
    // name without a dash or starting with one.
    const size_t dash = name.find('-');
    if (dash == std::string::npos || dash == 0) return -1;
    int index = -1;
    const char* end = name.data() + dash;
    auto [ptr, ec] = std::from_chars(name.data(), end, index);
    if (ec != std::errc() || ptr != end || index < 0) return -1;
    return index;
}

}  // namespace

void GameImageArea::Create(GameModel& model) {
    game = &model;
    if (!image) {
        Debug::LogError("GameImageArea " + gameObject().name() + ": no picture image set");
    } else if (model.level) {
        image->sprite(isTop ? model.level->pic1 : model.level->pic2);
    }
    BuildPoints();
    if (nightView) nightView->gameObject().SetActive(false);
}

void GameImageArea::BuildPoints() {
    pointList.clear();
    InfoLevel* level = game ? game->level : nullptr;
    if (!level) {
        Debug::LogError("GameImageArea " + gameObject().name() + ": the play has no level, so no point buttons");
        return;
    }
    if (!image || !pImagePoint || !items) {
        Debug::LogError("GameImageArea " + gameObject().name() + ": picture, point template or items not set");
        return;
    }
    platform::RectTransform* pictureRect = image->rectTransform();
    if (!pictureRect) {
        Debug::LogError("GameImageArea " + gameObject().name() + ": the picture is not laid out as a rectangle");
        return;
    }
    Ref<GameImageArea> self(this);
    const platform::GameObject& pointTemplate = pImagePoint->gameObject();
    for (int i = 0; i < static_cast<int>(level->pointList.size()); ++i) {
        const InfoPoint& info = level->pointList[static_cast<size_t>(i)];
        const Vector2 pos = TexUVToRect(level->GetPointUV(i), *pictureRect);

        platform::GameObject& copy = platform::Instantiate(pointTemplate, &*items);
        platform::Transform& t = copy.transform();
        t.localPosition(Vector3(pos.x, pos.y, t.localPosition().z));
        // OnPointClick reads the index back through IndexFromName, so the number and the dash have
        // to stay at the front.
        copy.name(std::to_string(i) + "-" + info.name);

        platform::Image* button = copy.GetComponent<platform::Image>();
        const platform::SpritePtr& sprite = isTop ? info.spTop : info.spBottom;
        if (button) {
            if (sprite) {
                button->sprite(sprite);
                button->SetNativeSize();
            } else {
                // Two-picture levels: an invisible rectangle that still takes the tap.
                button->color(kImageClear);
            }
        }
        if (auto* tap = copy.GetComponent<platform::Button>()) {
            tap->onClick.Add([self] {
                if (self) self->OnPointClick();
            });
        } else {
            Debug::LogError("GameImageArea " + gameObject().name() + ": point template " + pointTemplate.name() +
                            " has no button, point " + copy.name() + " cannot be tapped");
        }
        copy.SetActive(true);
        // Pushed even when the copy has no image and button is null: skipping it would shift later
        // entries away from their point index.
        pointList.emplace_back(button);
    }
}

void GameImageArea::OnPointClick() {
    // The click handler gets no argument, so the tapped button is taken from the event system's
    // current selection; this relies on a tap selecting its button.
    platform::EventSystem* events = platform::EventSystem::current();
    platform::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (!selected) {
        Debug::LogWarning("GameImageArea " + gameObject().name() + ": point tap without a selected button; ignored");
        return;
    }
    const int index = IndexFromName(selected->name());
    // Without a game or level the count is 0 and any index is refused, which is why game is used
    // unchecked further down.
    const int pointCount = game && game->level ? static_cast<int>(game->level->pointList.size()) : 0;
    if (index < 0 || index >= pointCount) {
        Debug::LogWarning("GameImageArea " + gameObject().name() + ": selected object " + selected->name() +
                          " names no point of the level; ignored");
        return;
    }
    ClickPoint point;
    point.sourceArea = this;
    point.sourceButton = selected->GetComponent<platform::Button>();
    point.pointIndex = index;
    point.clueIndex = game->GetImportClue(index);
    EventClickPoint.Invoke(point);
}

void GameImageArea::OpenNight(std::function<void()> onComplete) {
    Ref<GameImageArea> self(this);
    if (nightView) {
        AniNight& night = *nightView;
        // The night view's own behaviour stays off while its overlay fades in; FinishNight turns
        // it on once the opening is over.
        night.enabled(false);
        night.transform().localPosition(Vector3(0, 0, 0));
        night.gameObject().SetActive(true);
        if (platform::Image* overlay = night.GetComponent<platform::Image>()) {
            overlay->color(kImageClear);
            nightFade = Tweens::Fade(
                *overlay, [overlay] { return overlay->color(); }, [overlay](Color c) { overlay->color(c); }, 1, 0.5f);
        } else {
            Debug::LogWarning("GameImageArea " + gameObject().name() + ": the night view has no image to fade in");
        }
    }
    if (!nightOpening) {
        // Without the opening the level must still start, or the screen would wait for ever.
        Debug::LogError("GameImageArea " + gameObject().name() + ": no night opening set; the level starts at once");
        if (nightView) nightView->enabled(true);
        if (onComplete) onComplete();
        return;
    }
    // The run number ties the callbacks to this opening. If it is 1 and Clear raises nightRun to
    // 2, PlayIn's callback still carries 1, finds no match and starts nothing.
    const int run = ++nightRun;
    nightOpening->gameObject().SetActive(true);
    nightOpening->PlayIn([self, onComplete, run] {
        if (self && self->nightRun == run) self->nightWait = self->StartRoutine(self->NightOut(onComplete, run));
    });
}

platform::Routine GameImageArea::NightOut(std::function<void()> onComplete, int run) {
    co_await platform::Wait(1);
    if (nightRun != run) co_return;
    if (!nightOpening) {
        Debug::LogError("GameImageArea " + gameObject().name() + ": the night opening went away; the level starts");
        FinishNight(onComplete);
        co_return;
    }
    Ref<GameImageArea> self(this);
    // PlayOut ends later still, so its callback tests the number once more; an opening cancelled
    // by Clear never calls onComplete.
    std::function<void()> finished = [self, onComplete, run] {
        if (self && self->nightRun == run) self->FinishNight(onComplete);
    };
    nightOpening->PlayOut(true, finished);
}

// The order matters: the night view runs and the opening is hidden before onComplete, which may
// start play at once.
void GameImageArea::FinishNight(const std::function<void()>& onComplete) {
    if (nightView) nightView->enabled(true);
    if (nightOpening) nightOpening->gameObject().SetActive(false);
    if (onComplete) onComplete();
}

void GameImageArea::Clear() {
    // Stopping the routine ends only the pause; raising the number also disarms callbacks that
    // PlayIn or PlayOut have yet to make.
    ++nightRun;
    StopRoutine(nightWait);
    if (image) image->sprite(nullptr);
    if (items) DestroyChild(*items);
    pointList.clear();
}

// The middle of the texture, (0.5, 0.5), maps to (0, 0). On an 800 by 600 rectangle (0.75, 0.5)
// gives (0.25 * 800, 0 * 600) = (200, 0).
Vector2 GameImageArea::TexUVToRect(Vector2 uv, const platform::RectTransform& rect) {
    return (uv - Vector2(0.5f, 0.5f)) * rect.rect().size();
}

// The inverse of TexUVToRect: (200, 0) on 800 by 600 gives back (0.75, 0.5). The position must be
// measured from the centre, so a result of ScreenToRect, which counts from the pivot, fits only
// where the pivot is centred. Nothing is clamped: a point outside the rectangle gives values below
// 0 or above 1.
Vector2 GameImageArea::RectToTexUV(Vector2 posInRect, const platform::RectTransform& rect) {
    const Vector2 size = rect.rect().size();
    if (size.x == 0 || size.y == 0) {
        // A collapsed axis has no texture coordinate but its middle.
        Debug::LogWarning("GameImageArea.RectToTexUV: rectangle " + rect.gameObject().name() + " has no area");
        return {size.x == 0 ? 0.5f : posInRect.x / size.x + 0.5f, size.y == 0 ? 0.5f : posInRect.y / size.y + 0.5f};
    }
    return posInRect / size + Vector2(0.5f, 0.5f);
}

Vector2 GameImageArea::ScreenToRect(Vector2 posInScreen, const platform::RectTransform& rect,
                                    platform::Camera* eventCamera) {
    Vector2 local(0, 0);
    if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, posInScreen, eventCamera, local)) {
        Debug::LogWarning("GameImageArea.ScreenToRect: rectangle " + rect.gameObject().name() +
                          " is edge-on to the screen");
        return {0, 0};
    }
    return local;
}

// Walks from the last child to the first, so the indices still to come stay valid even if a
// destroyed child leaves the parent at once.
void GameImageArea::DestroyChild(platform::Transform& tParent) {
    // Destroying a child takes everything below it along, active or not.
    for (int i = tParent.childCount() - 1; i >= 0; --i) platform::Destroy(tParent.GetChild(i).gameObject());
}

}  // namespace investigation
