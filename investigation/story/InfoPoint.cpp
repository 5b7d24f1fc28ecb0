/*
 * Reads a point's position, name and mode from XML, and works out the centre of its patch from the
 * sprites set later.
 */
#include "investigation/story/InfoPoint.h"

#include "investigation/story/XmlTools.h"
#include "platform/core/Debug.h"

namespace investigation {

void InfoPoint::ReadXml(const platform::XmlElement& element) {
    platform::Vector2 readPoint = XmlTools::ParseV2(element.InnerText());
    std::optional<std::string> readMode = element.Attribute("mode");
    int32_t newMode = readMode ? XmlTools::ParseInt(*readMode) : 1;
    // Nothing is assigned until the position and the mode have parsed, so a throw leaves the point
    // unchanged.
    name = element.Attribute("name").value_or(std::string());
    point = readPoint;
    mode = newMode;
}

platform::Vector2 InfoPoint::GetCenterPoint() const {
    const platform::SpritePtr& patch = spTop ? spTop : spBottom;
    if (!patch) {
        // Only single-picture levels have patches; without one the best centre is the point itself.
        platform::Debug::LogWarning("GetCenterPoint: point \"" + name + "\" has no patch sprite");
        return point;
    }
    // A 40 x 20 patch at (100, 50) has its centre at (120, 60).
    return point + platform::Vector2(static_cast<float>(patch->width), static_cast<float>(patch->height)) * 0.5f;
}

}  // namespace investigation
