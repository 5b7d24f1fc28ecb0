/*
 * Collects corner presses and compares them with a key. A press anywhere opens a time window,
 * presses inside a zone are added to downList, and when the window ends Check joins their zone
 * numbers and reveals the target on a match.
 */
#include "ads/ComTest.h"

#include <algorithm>

#include "platform/core/Input.h"
#include "platform/core/Time.h"

namespace ads {

namespace {
constexpr float kZoneSize = 200.0f;
}

void ComTest::PlaceZones() {
    zonesWidth_ = platform::Input::screenWidth();
    zonesHeight_ = platform::Input::screenHeight();
    const float w = static_cast<float>(zonesWidth_);
    const float h = static_cast<float>(zonesHeight_);
    const platform::Vector2 corners[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    rectList.clear();
    for (const auto& c : corners) {
        // Each zone is centred on its corner, so only a quarter lies on the screen: the bottom
        // left one spans -100 to 100, and presses from 0 to just under 100 count.
        rectList.push_back({c.x - kZoneSize / 2, c.y - kZoneSize / 2, kZoneSize, kZoneSize});
    }
}

void ComTest::Start() {
    PlaceZones();
    downList.clear();
}

void ComTest::Update() {
    if (platform::Input::screenWidth() != zonesWidth_ || platform::Input::screenHeight() != zonesHeight_) PlaceZones();
    if (platform::Input::GetMouseButtonDown(0)) {
        platform::Vector2 p = platform::Input::mousePosition();
        for (size_t i = 0; i < rectList.size(); ++i) {
            if (rectList[i].Contains(p)) downList.push_back({static_cast<int32_t>(i), platform::Time::time()});
        }
        if (!isCheck) {
            isCheck = true;
            checkTime = 0;
        }
    }
    if (!isCheck) return;
    checkTime += platform::Time::deltaTime();
    // The comparison waits for the window to end, so a correct sequence shows nothing before then.
    if (checkTime >= checkTimeMax) {
        isCheck = false;
        checkTime = 0;
        Check();
    }
}

void ComTest::Check() {
    std::vector<DownInfo> presses = downList;
    downList.clear();
    std::stable_sort(presses.begin(), presses.end(), [](const DownInfo& a, const DownInfo& b) { return a.time < b.time; });
    std::string entered;
    // Presses in zones 0, 2 and 1 give "021", which must equal the whole key; one extra corner
    // press spoils it.
    for (const DownInfo& d : presses) entered += std::to_string(d.index);
    if (entered == testKey && testTarget) testTarget->SetActive(true);
}

}  // namespace ads
