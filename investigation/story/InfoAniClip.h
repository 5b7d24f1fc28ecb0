// InfoAniClip: one clip of an animation description: when, how long, what kind, which image, where.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/XmlDocument.h"
#include "platform/core/Math.h"

namespace investigation {

class InfoAniClip {
public:
    enum class ClipType { Static = 0, Shake = 1, Scale = 2, Move = 3, MoveRotate = 4 };

    float startTime = 0;
    float duration = 0;
    ClipType clipType = ClipType::Static;
    std::string image;
    platform::Vector2 pos{0, 0};
    platform::Vector2 start{0, 0};
    platform::Vector2 end{0, 0};

    // <Clip startTime="0.5" duration="1" type="Move"><Image>name</Image><Pos>x,y</Pos>
    // <Start>x,y</Start><End>x,y</End></Clip>; Pos, Start and End may be left out (zero). Raises
    // XmlReadError on a malformed number, an unknown type or a missing Image, and then keeps what
    // it held before.
    void ReadXml(const platform::XmlElement& element);

    // The type of that exact, case-sensitive name, or none.
    static std::optional<ClipType> ParseClipType(std::string_view name);
};

}  // namespace investigation
