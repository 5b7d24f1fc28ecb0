/*
 * Advances the current state's clock on each update, then tries the transitions in list order;
 * setting a trigger tries them at once as well, so the state can change before SetTrigger returns.
 * A transition enters its target through Play, which restarts the clock at 0.
 */
#include "platform/render/Animator.h"

#include "platform/core/Time.h"

namespace platform {

void Animator::Play(const std::string& stateName, float normalizedTime) {
    state_ = stateName;
    stateTime_ = normalizedTime;
}

void Animator::SetTrigger(const std::string& name) {
    triggers_.insert(name);
    EvaluateTransitions();
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

void Animator::EvaluateTransitions() {
    // One transition per evaluation, the first that applies, so a chain of states moves one step a frame.
    for (const AnimatorTransition& t : transitions) {
        if (!t.from.empty() && t.from != state_) continue;
        // Without this, a from-any transition on a bool that stays true would restart its own
        // target on every update.
        if (t.to == state_ && t.from.empty()) continue;
        bool fire = false;
        if (!t.trigger.empty()) {
            // Only a transition that passed the state checks consumes the trigger; otherwise it
            // stays set for a later evaluation.
            fire = triggers_.erase(t.trigger) > 0;
        } else if (!t.boolName.empty()) {
            fire = GetBool(t.boolName) == t.boolValue;
        }
        if (fire) {
            Play(t.to);
            return;
        }
    }
}

void Animator::OnEnable() {
    if (state_.empty() && !defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
    stateTime_ += Time::deltaTime() * speed;
    EvaluateTransitions();
}

}  // namespace platform
