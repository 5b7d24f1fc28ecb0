// InfoLevel: one level of a chapter, its points and, while it is played, its pictures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "investigation/story/InfoPoint.h"
#include "platform/assets/XmlDocument.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace investigation {

class InfoLevel {
public:
    std::vector<InfoPoint> pointList;
    // Filled at level start, emptied at its end; a single-picture level holds one sprite in both.
    platform::SpritePtr pic1;
    platform::SpritePtr pic2;
    int32_t mode = 0;  // 1: a night level
    // What the win ending calls this level (an optional <Title>); the chapter's last level is always
    // "Case solved".
    std::string title;
    // Why the game leaves this level out, each rule of play it breaks (LevelRules) in the author's
    // words; empty for a level to play. A refused level keeps its place in its chapter.
    std::vector<std::string> refusals;

    // <Points> with its <Point> children, an optional strict <Mode> and an optional <Title>; replaces
    // the point list.
    void ReadXml(const platform::XmlElement& element);
    // The first point of that name, or null.
    InfoPoint* GetPointInfo(std::string_view name);
    const InfoPoint* GetPointInfo(std::string_view name) const;
    // The point's centre in the top picture's texture space (0..1, origin bottom-left). Needs pic1,
    // and in a single-picture level the point's patches; without them it logs and gives (0, 0).
    platform::Vector2 GetPointUV(int pointIndex) const;
    bool IsSinglePicture() const { return pic1 && pic1 == pic2; }
    bool IsPlayable() const { return refusals.empty(); }
};

}  // namespace investigation
