// TextAsset: a text resource (a story book's XML, a clip description) loaded by path.
#pragma once

#include <string>

namespace platform {

struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace platform
