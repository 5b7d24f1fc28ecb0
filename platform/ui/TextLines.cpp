/*
 * Cuts a text into lines, using only the string and a caller's measuring function, so no font is
 * needed here. Wrap takes its lines from Split and fills each one greedily, word by word.
 */
#include "platform/ui/TextLines.h"

namespace platform {

std::vector<std::string> TextLines::Split(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != '\r') {
            lines.back().push_back(c);
        }
    }
    // A break at the very end leaves an empty last line: "a\n" gives "a" and "".
    return lines;
}

std::vector<std::string> TextLines::Wrap(const std::string& text, float width,
                                         const std::function<float(std::string_view)>& measure) {
    std::vector<std::string> out;
    for (const std::string& line : Split(text)) {
        if (measure(line) <= width) {
            out.push_back(line);
            continue;
        }
        std::string current;
        size_t at = 0;
        while (at < line.size()) {
            size_t space = line.find(' ', at);
            if (space == std::string::npos) space = line.size();
            std::string_view word(line.data() + at, space - at);
            at = space + 1;
            if (word.empty()) continue;  // runs of spaces collapse where the line breaks
            std::string tried = current.empty() ? std::string(word) : current + ' ' + std::string(word);
            // The first word is taken without measuring; otherwise a too wide word would push an
            // empty line ahead of itself.
            if (current.empty() || measure(tried) <= width) {
                current = std::move(tried);
            } else {
                out.push_back(std::move(current));
                current = std::string(word);
            }
        }
        // A too wide line made only of spaces ends here as one empty line.
        out.push_back(std::move(current));
    }
    return out;
}

}  // namespace platform
