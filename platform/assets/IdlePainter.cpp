/*
 * Works through a list of weak references to unpainted sprites, one painted per call, so the cost
 * of a call stays near that of a single painter. The registry is walked again only when the list
 * is used up and the registry or its generation differs from the one noted by List.
 */
#include "platform/assets/IdlePainter.h"

#include <chrono>

#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"

namespace platform {

void IdlePainter::List() {
    waiting_.clear();
    next_ = 0;
    listed_ = true;
    registry_ = &Resources::Registry();
    generation_ = registry_->generation();
    Resources::Registry().ForEachResident<Sprite>([this](const std::string&, const std::shared_ptr<Sprite>& sprite) {
        if (sprite->PaintPending()) waiting_.push_back(sprite);
    });
}

bool IdlePainter::PaintOne() {
    if (!Engine::TryCurrent()) return false;
    if (next_ >= waiting_.size()) {
        // Nothing registered since the list was taken (in this engine's registry).
        const ResourceRegistry& registry = Resources::Registry();
        // With no sprite pending, this ends each later call early; the pointer is compared too,
        // since another engine's registry could show the same generation.
        if (listed_ && registry_ == &registry && generation_ == registry.generation()) return false;
        List();
    }
    while (next_ < waiting_.size()) {
        std::shared_ptr<const Sprite> sprite = waiting_[next_++].lock();
        // Gone, or painted meanwhile because a screen showed it.
        if (!sprite || !sprite->PaintPending()) continue;
        const auto start = std::chrono::steady_clock::now();
        sprite->Pixels();
        micros_ += std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
        ++painted_;
        return true;
    }
    return false;
}

}  // namespace platform
