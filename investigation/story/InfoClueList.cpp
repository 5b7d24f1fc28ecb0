/*
 * Parses into a fresh vector and moves it in last, so a throwing clue keeps the old list.
 */
#include "investigation/story/InfoClueList.h"

namespace investigation {

void InfoClueList::ReadXml(const platform::XmlElement& element) {
    std::vector<InfoClue> read;
    for (const platform::XmlElement& c : element.Children("Clue")) read.emplace_back().ReadXml(c);
    clueList = std::move(read);
}

}  // namespace investigation
