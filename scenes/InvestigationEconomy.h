// The investigation game's coins and lives as scene objects: the coin and lives counters that other
// screens place, and the shop, lives, daily gift and settings popups.
#pragma once

#include "platform/core/Math.h"

namespace platform {
class Transform;
}

namespace investigation {
class ButtonLive;
class ButtonShop;
class FrameFirstOfDay;
class FrameLive;
class FrameSettings;
class FrameShop;
}  // namespace investigation

namespace scenes {

// Size of each counter, in canvas units.
inline constexpr platform::Vector2 kCoinCounterSize{320, 110};
inline constexpr platform::Vector2 kLiveCounterSize{380, 110};

// A coin counter (a gold disc and the count) at position from the anchor point of parent; its coins
// fly from the screen's centre unless the caller sets aniStartPos.
investigation::ButtonShop& BuildCoinCounter(platform::Transform& parent, platform::Vector2 anchor,
                                            platform::Vector2 position);
// A lives counter (a heart with the lives and the time to the next one) placed the same way.
investigation::ButtonLive& BuildLiveCounter(platform::Transform& parent, platform::Vector2 anchor,
                                            platform::Vector2 position);

investigation::FrameShop& BuildShopPopup(platform::Transform& screenRoot);
investigation::FrameLive& BuildLivePopup(platform::Transform& screenRoot);
investigation::FrameFirstOfDay& BuildFirstOfDayPopup(platform::Transform& screenRoot);
investigation::FrameSettings& BuildSettingsPopup(platform::Transform& screenRoot);

// The coin, heart and spinner sprites, once per engine.
void RegisterEconomyArt();

}  // namespace scenes
