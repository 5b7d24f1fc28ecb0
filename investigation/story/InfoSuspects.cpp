/*
 * Reads a book's closing question and judges whether it can be asked. Reading is lenient: absent
 * attributes and texts become empty strings, and WhyNotPlayable later turns the gaps that matter
 * into a reason.
 */
#include "investigation/story/InfoSuspects.h"

namespace investigation {

void InfoSuspects::ReadXml(const platform::XmlElement& element) {
    // Filled apart and moved in at the end, so a second read replaces the suspects instead of
    // adding to them.
    InfoSuspects read;
    read.culprit = element.Attribute("culprit").value_or(std::string());
    read.question = element.Child("Question").InnerText();
    read.solution = element.Child("Solution").InnerText();
    for (const platform::XmlElement& s : element.Children("Suspect")) {
        InfoSuspect& suspect = read.suspects.emplace_back();
        suspect.name = s.Attribute("name").value_or(std::string());
        suspect.title = s.Child("Title").InnerText();
        if (suspect.title.empty()) suspect.title = suspect.name;
        suspect.coat = s.Attribute("coat").value_or(std::string());
        suspect.hair = s.Attribute("hair").value_or(std::string());
        suspect.skin = s.Attribute("skin").value_or(std::string());
        suspect.hat = s.Attribute("hat").value_or(std::string());
        suspect.beard = s.Attribute("beard").value_or(std::string());
        // The text must be exactly "true"; "True" or "1" leaves the glasses off.
        suspect.glasses = s.Attribute("glasses").value_or("false") == "true";
        if (platform::XmlElement against = s.Child("Against")) {
            suspect.againstClue = against.Attribute("clue").value_or(std::string());
            suspect.againstText = against.InnerText();
        }
    }
    *this = std::move(read);
}

const InfoSuspect* InfoSuspects::Find(const std::string& name) const {
    for (const InfoSuspect& s : suspects) {
        // Points into the suspects vector, so the result must not be kept across another ReadXml
        // or a change to that vector.
        if (s.name == name) return &s;
    }
    return nullptr;
}

int InfoSuspects::CulpritIndex() const {
    for (size_t i = 0; i < suspects.size(); ++i) {
        if (suspects[i].name == culprit) return static_cast<int>(i);
    }
    return -1;
}

// Returns the first reason met, so the count is checked before the names and texts. With three
// suspects of whom one did it, the other two need both a clue and a text.
std::string InfoSuspects::WhyNotPlayable() const {
    if (suspects.size() < 2 || suspects.size() > static_cast<size_t>(kShown)) {
        return "it names " + std::to_string(suspects.size()) + " suspects; the screen asks about 2 to " +
               std::to_string(kShown);
    }
    if (CulpritIndex() < 0) return "the culprit \"" + culprit + "\" is none of its suspects";
    if (solution.empty()) return "it has no <Solution>";
    for (const InfoSuspect& s : suspects) {
        if (s.name == culprit) continue;
        if (s.againstClue.empty() || s.againstText.empty()) {
            return "the suspect \"" + s.name + "\" has no <Against clue=\"...\"> text";
        }
    }
    return {};
}

}  // namespace investigation
