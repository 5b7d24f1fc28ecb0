/*
 * Each late update, turns the image's sprite name into the label's text and copies the image's
 * colour to the label.
 */
#include "scenes/TierDigitLabel.h"

#include <string>

#include "platform/render/Sprite.h"

namespace scenes {

void TierDigitLabel::LateUpdate() {
    if (!image || !label) return;
    std::string digit;
    if (const auto& sprite = image->sprite()) {
        const std::string& name = sprite->name;
        // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
        digit = name.substr(name.find_last_of('/') + 1);
    }
    if (label->text() != digit) label->text(digit);
    label->color(image->color());
}

}  // namespace scenes
