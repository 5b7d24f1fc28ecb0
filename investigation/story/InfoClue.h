// InfoClue: one story clue of a chapter; its name also names its picture in the chapter atlas.
#pragma once

#include <string>

#include "platform/assets/XmlDocument.h"

namespace investigation {

class InfoClue {
public:
    std::string name;
    std::string description;

    // <Name> and <Description>, both required.
    void ReadXml(const platform::XmlElement& element);
};

}  // namespace investigation
