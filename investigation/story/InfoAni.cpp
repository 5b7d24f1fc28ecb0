/*
 * Builds the animation in a local record and moves it into place only after its clips have parsed,
 * so a throwing clip changes nothing.
 */
#include "investigation/story/InfoAni.h"

#include <utility>

namespace investigation {

void InfoAni::ReadXml(const platform::XmlElement& element) {
    InfoAni read;
    read.background = element.Attribute("background").value_or(std::string());
    for (const platform::XmlElement& clipElement : element.Children("Clip")) {
        InfoAniClip clip;
        clip.ReadXml(clipElement);
        read.clipList.push_back(std::move(clip));
    }
    *this = std::move(read);
}

}  // namespace investigation
