/*
 * Turns one clip element into a typed record: numbers come through XmlTools, the type name through
 * a lookup table, and the three positions through a helper that tolerates absent children. The
 * values gather in a local record that replaces the object last.
 */
#include "investigation/story/InfoAniClip.h"

#include <array>
#include <utility>

#include "investigation/story/XmlTools.h"

namespace investigation {
namespace {

// A name without a row here makes ReadXml throw, so a new ClipType needs one too.
constexpr std::array<std::pair<std::string_view, InfoAniClip::ClipType>, 5> kClipTypes{{
    {"Static", InfoAniClip::ClipType::Static},
    {"Shake", InfoAniClip::ClipType::Shake},
    {"Scale", InfoAniClip::ClipType::Scale},
    {"Move", InfoAniClip::ClipType::Move},
    {"MoveRotate", InfoAniClip::ClipType::MoveRotate},
}};

platform::Vector2 OptionalV2(const platform::XmlElement& element, std::string_view name) {
    platform::XmlElement child = element.Child(name);
    // Only an absent child gives (0, 0); one that is present goes to ParseV2 whatever its text.
    return child ? XmlTools::ParseV2(child.InnerText()) : platform::Vector2(0, 0);
}

}  // namespace

std::optional<InfoAniClip::ClipType> InfoAniClip::ParseClipType(std::string_view name) {
    for (const auto& [text, type] : kClipTypes) {
        if (text == name) return type;
    }
    return std::nullopt;
}

void InfoAniClip::ReadXml(const platform::XmlElement& element) {
    InfoAniClip read;
    read.startTime = XmlTools::ReadAttFloat(element, "startTime");
    read.duration = XmlTools::ReadAttFloat(element, "duration");
    const std::string typeName = element.Attribute("type").value_or(std::string());
    std::optional<ClipType> type = ParseClipType(typeName);
    // A missing type attribute arrives here as an empty name, which matches no row and is refused
    // like an unknown one.
    if (!type) throw XmlReadError("unknown clip type: \"" + typeName + "\"");
    read.clipType = *type;
    read.image = XmlTools::RequiredChild(element, "Image").InnerText();
    read.pos = OptionalV2(element, "Pos");
    read.start = OptionalV2(element, "Start");
    read.end = OptionalV2(element, "End");
    *this = std::move(read);
}

}  // namespace investigation
