// Base of everything that lives in a scene: a per-object life token that handles watch.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

struct LifeToken {
    bool alive = true;
};

// Thrown when game code dereferences a handle whose object is gone; the engine catches it like any
// other exception from a callback, logs it, and the frame goes on.
class NullReference : public std::runtime_error {
public:
    explicit NullReference(const std::string& what) : std::runtime_error(what) {}
};

class Object {
public:
    Object() : token_(std::make_shared<LifeToken>()) {}
    // A copy is a new object with a life of its own.
    Object(const Object&) : token_(std::make_shared<LifeToken>()) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() {
        alive_ = false;
        token_->alive = false;
    }

    // Read on the object itself (the token is for handles that may outlive it).
    bool Alive() const { return alive_; }
    const std::shared_ptr<LifeToken>& Token() const { return token_; }

protected:
    void MarkDead() {
        alive_ = false;
        token_->alive = false;
    }

private:
    std::shared_ptr<LifeToken> token_;
    bool alive_ = true;
};

}  // namespace platform
