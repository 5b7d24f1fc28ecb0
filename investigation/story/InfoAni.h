// InfoAni: an animation description: a background and its clips in document order.
#pragma once

#include <string>
#include <vector>

#include "investigation/story/InfoAniClip.h"
#include "platform/assets/XmlDocument.h"

namespace investigation {

class InfoAni {
public:
    std::string background;
    std::vector<InfoAniClip> clipList;

    // <Ani background="name"><Clip .../>...</Ani>, whatever the element is called; background may
    // be left out (empty). A bad clip raises XmlReadError and the record keeps what it held before.
    void ReadXml(const platform::XmlElement& element);
};

}  // namespace investigation
