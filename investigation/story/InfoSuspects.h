// InfoSuspects: a book's closing question: who did it, the three suspects to name from (each with
// how its portrait looks and, for an innocent one, the clue that speaks against naming them), which
// of them did it, and the solution shown once the player names that one.
#pragma once

#include <string>
#include <vector>

#include "platform/assets/XmlDocument.h"

namespace investigation {

struct InfoSuspect {
    // The suspect's id, which <Suspects culprit="..."> names and the stored choice holds.
    std::string name;
    // What the screen shows under the portrait ("Keeper Jonah Mott").
    std::string title;
    // How the portrait looks, as written; the painter reads them and falls back where one is unknown.
    std::string coat;
    std::string hair;
    std::string skin;
    std::string hat;
    std::string beard;
    bool glasses = false;
    // For an innocent suspect: the clue (by its <Name>) that speaks against naming them, and what
    // the screen says then.
    std::string againstClue;
    std::string againstText;
};

class InfoSuspects {
public:
    // The most the screen shows; a book names exactly this many.
    static constexpr int kShown = 3;

    std::string culprit;
    std::string question;
    std::string solution;
    std::vector<InfoSuspect> suspects;

    //   <Suspects culprit="keeper">
    //     <Question>Who left Gull Rock dark?</Question>
    //     <Suspect name="keeper" coat="#2f3b4c" hair="#d8d8d0" skin="#e0b090" hat="cap" beard="full"
    //              glasses="true">
    //       <Title>Keeper Jonah Mott</Title>
    //       <Against clue="clue_letter">Why this one did not do it.</Against>
    //     </Suspect>...
    //     <Solution>What happened.</Solution>
    //   </Suspects>
    // Nothing here is required by the reader: a record the screen cannot ask (see Playable) leaves
    // the book playable without its question, and the story check reports what is missing.
    void ReadXml(const platform::XmlElement& element);

    // The suspect of that name, or null.
    const InfoSuspect* Find(const std::string& name) const;
    // Index of the culprit in suspects, or -1.
    int CulpritIndex() const;
    // Why the screen cannot ask this question ("no <Solution>"), or empty when it can: a culprit
    // among two to kShown suspects, a solution, and a clue and a text against every innocent one.
    std::string WhyNotPlayable() const;
    bool Playable() const { return WhyNotPlayable().empty(); }
};

}  // namespace investigation
