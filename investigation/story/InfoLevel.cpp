/*
 * Loads a level's points, mode and title from XML, finds points by name and converts a point's
 * pixel position to texture coordinates. ReadXml leaves the pictures and refusals untouched, and
 * GetPointUV needs pic1 set beforehand.
 */
#include "investigation/story/InfoLevel.h"

#include <string>

#include "investigation/story/XmlTools.h"
#include "platform/core/Debug.h"

namespace investigation {

void InfoLevel::ReadXml(const platform::XmlElement& element) {
    platform::XmlElement points = XmlTools::RequiredChild(element, "Points");
    std::vector<InfoPoint> readPoints;
    for (const platform::XmlElement& p : points.Children("Point")) {
        readPoints.emplace_back().ReadXml(p);
    }
    platform::XmlElement modeElement = element.Child("Mode");
    // An absent Mode gives 0; a present one must parse, and does so before the fields change.
    int32_t readMode = modeElement ? XmlTools::ParseIntStrict(modeElement.InnerText()) : 0;
    platform::XmlElement titleElement = element.Child("Title");
    pointList = std::move(readPoints);
    mode = readMode;
    title = titleElement ? std::string(titleElement.InnerText()) : std::string();
}

InfoPoint* InfoLevel::GetPointInfo(std::string_view name) {
    for (InfoPoint& p : pointList) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

const InfoPoint* InfoLevel::GetPointInfo(std::string_view name) const {
    // The non-const overload modifies nothing, and its result becomes const again on return.
    return const_cast<InfoLevel*>(this)->GetPointInfo(name);
}

platform::Vector2 InfoLevel::GetPointUV(int pointIndex) const {
    if (pointIndex < 0 || pointIndex >= static_cast<int>(pointList.size())) {
        platform::Debug::LogError("GetPointUV: no point " + std::to_string(pointIndex) + " in a level of " +
                                  std::to_string(pointList.size()));
        return {0.0f, 0.0f};
    }
    // Refusing a size of zero keeps the divisions below from dividing by it.
    if (!pic1 || pic1->width <= 0 || pic1->height <= 0) {
        platform::Debug::LogError("GetPointUV: the level's top picture is not loaded");
        return {0.0f, 0.0f};
    }
    const InfoPoint& p = pointList[static_cast<size_t>(pointIndex)];
    platform::Vector2 pos = IsSinglePicture() ? p.GetCenterPoint() : p.point;
    // Pixel y grows downward and texture y upward, hence the flip: in a 200 by 100 picture, (50,
    // 25) gives (0.25, 0.75).
    return {pos.x / static_cast<float>(pic1->width), 1.0f - pos.y / static_cast<float>(pic1->height)};
}

}  // namespace investigation
