// Texts cut into lines: at line breaks, and when wrapping at the spaces that keep each line within
// the width, a word wider than the width keeping a line of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/TextLines.h"

using platform::TextLines;

namespace {

// Ten units a character, spaces included.
float Measure(std::string_view s) { return 10.0f * static_cast<float>(s.size()); }

struct WrapCase {
    const char* what;
    std::string text;
    float width;
    std::vector<std::string> lines;
};

TEST(TextLinesTest, WrapsAtSpacesWithinTheWidth) {
    const std::vector<WrapCase> cases = {
        {"fits as it is", "a short line", 200, {"a short line"}},
        {"breaks at the last space that fits", "the trail went cold at the docks", 120,
         {"the trail", "went cold at", "the docks"}},
        {"a long word keeps its own line", "see inspectorate now", 60, {"see", "inspectorate", "now"}},
        {"line breaks stay", "one\ntwo words here", 90, {"one", "two words", "here"}},
        {"spaces collapse where it breaks", "alpha    beta", 60, {"alpha", "beta"}},
        {"an empty line stays", "up\n\ndown", 50, {"up", "", "down"}},
        {"an empty text is one empty line", "", 50, {""}},
    };
    for (const WrapCase& c : cases) {
        EXPECT_EQ(TextLines::Wrap(c.text, c.width, Measure), c.lines) << c.what;
        for (const std::string& line : TextLines::Wrap(c.text, c.width, Measure)) {
            if (line.find(' ') != std::string::npos) {
                EXPECT_LE(Measure(line), c.width) << c.what << ": " << line;
            }
        }
    }
}

TEST(TextLinesTest, SplitsAtLineBreaksOnly) {
    EXPECT_EQ(TextLines::Split("a b\r\nc"), (std::vector<std::string>{"a b", "c"}));
    EXPECT_EQ(TextLines::Split("end\n"), (std::vector<std::string>{"end", ""}));
}

}  // namespace
