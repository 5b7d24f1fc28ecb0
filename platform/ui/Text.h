// Text: a string drawn inside its rectangle with a size, a colour and an alignment.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public ComponentOf<Text, Graphic> {
public:
    // In canvas units (the height of a line of the font).
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Shrinks the font (down to resizeTextMinSize) until the string fits the rectangle.
    bool bestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float lineSpacing = 1;
    // Breaks lines at spaces to keep within the rectangle's width (a word wider than it keeps a
    // line of its own); with bestFit, the largest size at which the wrapped lines fit.
    bool wrap = false;

    Text() = default;

    const std::string& text() const { return text_; }
    void text(std::string t) { text_ = std::move(t); }

private:
    std::string text_;
};

}  // namespace platform
