// The ad cards of the simulated full-screen ads: each game advertises the other game of the
// product, with a picture painted from that game's own look on the first ad shown.
#pragma once

#include <cstdint>
#include <vector>

namespace scenes {

// The knife game on its road: sky, hills, the plank road between its kerbs, fruit standing on it
// and a knife above, from the knife game's look table (w x h RGBA).
std::vector<uint8_t> KnifeRoadPixels(int w, int h);

// What the knife game's ads show: the detective's desk and the investigation game's name.
void AdvertiseInvestigationGame();
// What the investigation game's ads show: a knife on a fruit road and the knife game's name.
void AdvertiseKnifeGame();

}  // namespace scenes
