/*
 * Backs the type memo with ids handed out from 0 and stored answers, and keeps fallback types for
 * the whole run, so the pointers components hold to them stay valid.
 */
#include "platform/core/ComponentType.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace platform {

uint32_t NextComponentQueryId() {
    static uint32_t next = 0;
    return next++;
}

bool ComponentType::Learn(uint32_t id, bool is) const {
    // Asking id 5 first grows the memo to six entries, the others 0.
    if (id >= memo_.size()) memo_.resize(id + 1, 0);
    memo_[id] = is ? 1 : -1;
    return is;
}

const ComponentType& ComponentType::ForUnlisted(const std::type_info& info) {
    static std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> types;
    auto& slot = types[std::type_index(info)];
    if (!slot) slot = std::make_unique<ComponentType>(info, kCallAll);
    return *slot;
}

}  // namespace platform
