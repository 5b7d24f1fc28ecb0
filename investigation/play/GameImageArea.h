// GameImageArea: one picture of the level with a tappable button over every point, its coordinate
// conversions, and the opening of a night level.
#pragma once

#include <functional>
#include <vector>

#include "investigation/play/ClickPoint.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/routine/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class Camera;
}

namespace investigation {

class AniNight;
class AniSystem;
class GameModel;

class GameImageArea : public platform::ComponentOf<GameImageArea> {
public:
    platform::Event<const ClickPoint&> EventClickPoint;
    // The top picture shows the level's pic1, the bottom one its pic2.
    bool isTop = false;
    // Also carries the click trigger that reports taps beside every point.
    platform::Ref<platform::Image> image;
    // Template of a point button (an image with a button), kept inactive.
    platform::Ref<platform::Image> pImagePoint;
    // Holds the point buttons and every marker added during play; origin at the picture's centre.
    platform::Ref<platform::Transform> items;
    // Entry i is point i's button.
    std::vector<platform::Ref<platform::Image>> pointList;
    // May be absent: only night levels use it.
    platform::Ref<AniNight> nightView;
    platform::Ref<AniSystem> nightOpening;
    platform::Ref<GameModel> game;

    // Shows this area's picture of the level and lays a button over each of its points.
    void Create(GameModel& model);
    // Fades the night overlay in and plays the night opening; onComplete runs when play may start.
    void OpenNight(std::function<void()> onComplete);
    // Drops the picture and everything under items.
    void Clear();

    static platform::Vector2 TexUVToRect(platform::Vector2 uv, const platform::RectTransform& rect);
    static platform::Vector2 RectToTexUV(platform::Vector2 posInRect, const platform::RectTransform& rect);
    // The screen point as a local point of rect (relative to its pivot), as the event's camera sees it.
    static platform::Vector2 ScreenToRect(platform::Vector2 posInScreen, const platform::RectTransform& rect,
                                          platform::Camera* eventCamera = nullptr);
    // Destroys everything below tParent, at every depth, active or not; tParent stays.
    static void DestroyChild(platform::Transform& tParent);

private:
    void BuildPoints();
    // Shared by every point button of this area: the selected button's name carries the index.
    void OnPointClick();
    // The second half of the night opening: a pause, then the opening leaves.
    platform::Routine NightOut(std::function<void()> onComplete, int run);
    void FinishNight(const std::function<void()>& onComplete);

    platform::Tween nightFade;
    platform::RoutineId nightWait;
    // Counts openings and clears: an opening whose area was cleared since never starts a level.
    int nightRun = 0;
};

}  // namespace investigation
