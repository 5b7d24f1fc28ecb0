// FruitCompleteState: one target fruit of a level and whether its bar has filled.
#pragma once

#include <string>

namespace knife {

class FruitCompleteState {
public:
    FruitCompleteState(std::string _name, std::string _name1, bool _complete)
        : name(std::move(_name)), complete(_complete), orignName(std::move(_name1)) {}

    void serComplete(bool _b) { complete = _b; }

    std::string name;       // scene-object name, e.g. "fruit_3(Clone)"
    bool complete = false;
    std::string orignName;  // template name, e.g. "fruit_3"
};

}  // namespace knife
