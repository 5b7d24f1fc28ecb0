// Animator: a small state player. It holds the name of the current state and how long it has played
// (scaled by `speed`), parameters (triggers, bools, floats, ints) set by game code, and optional
// transitions that switch state when a trigger is set or a bool has a value. It moves nothing by
// itself; code or the back end reads the state.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::string trigger;    // fires when this trigger is set (consumed), or
    std::string boolName;   // when this bool has boolValue
    bool boolValue = true;
};

class Animator : public ComponentOf<Animator> {
public:
    // Entered when the component is first enabled, if no state was played before.
    std::string defaultState;
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;

    // Enters the state now (again from its start when it is the current state).
    void Play(const std::string& stateName, float normalizedTime = 0.0f);
    const std::string& currentStateName() const { return state_; }
    bool IsInState(const std::string& stateName) const { return state_ == stateName; }
    // Seconds played in the current state, times speed.
    float stateTime() const { return stateTime_; }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.contains(name); }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    int GetInteger(const std::string& name) const;

    void OnEnable() override;
    void Update() override;

private:
    void EvaluateTransitions();

    std::string state_;
    float stateTime_ = 0;
    std::unordered_set<std::string> triggers_;
    std::unordered_map<std::string, bool> bools_;
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, int> ints_;
};

}  // namespace platform
