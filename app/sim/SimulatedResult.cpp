/*
 * Keeps named numbers in the order they were first set; setting a name again overwrites it in
 * place, and an unknown name reads as 0.
 */
#include "app/sim/SimulatedResult.h"

namespace app {

double SimulatedResult::Value(const std::string& name) const {
    for (const auto& [n, v] : values) {
        if (n == name) return v;
    }
    return 0;
}

void SimulatedResult::Set(const std::string& name, double value) {
    for (auto& [n, v] : values) {
        if (n == name) {
            v = value;
            return;
        }
    }
    values.emplace_back(name, value);
}

}  // namespace app
