// TextLines: a text cut into the lines it is drawn in, at its line breaks and, when it wraps, at
// the spaces that keep each line within a width.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TextLines {
public:
    // The lines between line breaks ("\r" is dropped); an empty text is one empty line.
    static std::vector<std::string> Split(const std::string& text);
    // Each line broken at spaces so that it measures no more than width; a word wider than the
    // width keeps a line of its own. measure gives a piece's width in the same units as width.
    static std::vector<std::string> Wrap(const std::string& text, float width,
                                         const std::function<float(std::string_view)>& measure);
};

}  // namespace platform
