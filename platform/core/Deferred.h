// Deferred<T>: a value made by a maker on its first read, once, or set outright. The maker is taken
// out before it runs, so one that reads its own value cannot run twice. Warning: the first read
// writes, so one thread at a time reads a value not yet made.
#pragma once

#include <functional>
#include <utility>

namespace platform {

template <class T>
class Deferred {
public:
    using Maker = std::function<T()>;

    // The value, made first when a maker waits; true in `made` when it was made by this call.
    T& Get(bool* made = nullptr) {
        const bool now = maker_ != nullptr;
        if (now) {
            Maker make = std::move(maker_);
            maker_ = nullptr;
            value_ = make();
        }
        if (made) *made = now;
        return value_;
    }
    // Replaces the value, and the maker if it has not run yet.
    void Set(T value) {
        maker_ = nullptr;
        value_ = std::move(value);
    }
    // The value is made by `make` on its first read instead of now.
    void Defer(Maker make) {
        maker_ = std::move(make);
        if (maker_) value_ = T{};
    }
    bool Pending() const { return maker_ != nullptr; }
    // The value as it stands, made or not.
    const T& Current() const { return value_; }

private:
    T value_{};
    Maker maker_;
};

}  // namespace platform
