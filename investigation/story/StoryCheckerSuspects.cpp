// The story check of a book's closing question (CheckSuspects): who did it, among which suspects,
// what clears each innocent one, and whether their portraits can be drawn.
#include <algorithm>
#include <set>

#include "investigation/art/SuspectArt.h"
#include "investigation/story/InfoSuspects.h"
#include "investigation/story/StoryChecker.h"

namespace investigation {
namespace {

using platform::XmlElement;

std::string SuspectQuoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

// Looks at the same element twice: as XML, which tells a missing attribute from an empty one and
// gives line numbers, and as InfoSuspects, which holds the values the game works with. Both are
// indexed by i, so ReadXml must keep one entry for each Suspect, in order.
void StoryChecker::CheckSuspects(const XmlElement& root) {
    const XmlElement game = root.Child("Game");
    if (!game) return;
    // A book may end without the question.
    const XmlElement element = game.Child("Suspects");
    if (!element) return;
    const int line = LineOf(element);
    InfoSuspects read;
    read.ReadXml(element);

    std::vector<std::string> names;
    const std::vector<XmlElement> suspects = element.Children("Suspect");
    for (size_t i = 0; i < suspects.size(); ++i) {
        const XmlElement& s = suspects[i];
        const std::string& name = read.suspects[i].name;
        const std::string where = "game suspect " + (name.empty() ? std::to_string(i + 1) : SuspectQuoted(name));
        // Tested before the search for duplicates, so two nameless suspects are reported for their
        // missing names and not as namesakes.
        if (name.empty()) {
            Report(LineOf(s), where + ": no name=, which the culprit= and the stored answer name it by");
        } else if (std::find(names.begin(), names.end(), name) != names.end()) {
            Report(LineOf(s), where + ": a suspect of that name comes earlier");
        }
        names.push_back(name);
        if (!s.Child("Title") || s.Child("Title").InnerText().empty()) {
            Report(LineOf(s), where + ": no <Title>, the name the screen shows under the portrait");
        }
        // A missing attribute counts as "false" and passes; another spelling, such as "True" or
        // "1", is reported.
        const std::string glasses = s.Attribute("glasses").value_or("false");
        if (glasses != "true" && glasses != "false") {
            Report(LineOf(s), where + ": glasses=" + SuspectQuoted(glasses) + " is neither \"true\" nor \"false\"");
        }
        for (const std::string& p : SuspectArt::LookProblems(read.suspects[i])) Report(LineOf(s), where + ": " + p);

        // Who needs a clue against them follows from the culprit; without one that is known, the
        // culprit's own problem is the one reported.
        if (read.CulpritIndex() < 0) continue;
        const XmlElement against = s.Child("Against");
        // The culprit is the one suspect who needs no clearing clue, so an Against there brings
        // just a warning.
        const bool culprit = !name.empty() && name == read.culprit;
        if (culprit) {
            if (against) Warn(LineOf(against), where + ": the culprit's <Against> is never shown");
            continue;
        }
        if (!against) {
            Report(LineOf(s), where + ": no <Against clue=\"...\">, the clue that clears this suspect when named");
            continue;
        }
        const std::string& clue = read.suspects[i].againstClue;
        // A negative chapter index means that no chapter holds the clue. The empty name is tested
        // first below, so it is reported as missing and not as an unknown clue called "".
        const bool known = book_.ChapterOfClue(clue) >= 0;
        if (clue.empty()) {
            Report(LineOf(against), where + ": <Against> names no clue=");
        } else if (!known) {
            Report(LineOf(against), where + ": <Against> names the clue " + SuspectQuoted(clue) +
                                        ", which no chapter's <ClueList> holds");
        }
        // Independent of the clue tests, so a wrong clue and a missing text are both reported in
        // one run.
        if (read.suspects[i].againstText.empty()) Report(LineOf(against), where + ": <Against> has no text");
    }

    // The count must match exactly; one suspect too many is reported as well as one too few.
    if (suspects.size() != static_cast<size_t>(InfoSuspects::kShown)) {
        Report(line, "game suspects: " + std::to_string(suspects.size()) + " <Suspect> written; the question names " +
                         std::to_string(InfoSuspects::kShown));
    }
    // The names as written, for the two messages about the culprit: "a", "b", "c".
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + SuspectQuoted(n);
    // Tells an attribute left out from one that matches nobody; culprit="" falls under the second
    // message.
    if (!element.Attribute("culprit")) {
        Report(line, "game suspects: no culprit=, which names the suspect who did it (one of " + list + ")");
    } else if (read.CulpritIndex() < 0) {
        Report(line, "game suspects: the culprit " + SuspectQuoted(read.culprit) + " is none of the suspects (" + list + ")");
    }
    if (!element.Child("Question") || read.question.empty()) {
        Report(line, "game suspects: no <Question>, which the screen asks above the suspects");
    }
    if (!element.Child("Solution") || read.solution.empty()) {
        Report(line, "game suspects: no <Solution>, which the screen shows once the culprit is named");
    }
}

}  // namespace investigation
