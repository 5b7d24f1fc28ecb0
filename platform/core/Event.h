// Event<Args...>: a multicast notification, handlers called in the order they were added.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

struct EventToken {
    uint64_t id = 0;
    bool valid() const { return id != 0; }
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Handlers belong to the instance they were added to: a copy (a component copied by
    // Instantiate) starts with none and assignment keeps the target's own, so nobody calls back
    // into another object's listeners.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    // A handler added twice is called twice.
    EventToken Add(Handler h) { return AddEntry(std::move(h), nullptr, {}); }

    // Member-function handlers can be removed by (object, function) like a delegate.
    template <class T>
    EventToken Add(T* obj, void (T::*fn)(Args...)) {
        return AddEntry([obj, fn](Args... a) { (obj->*fn)(a...); }, obj, MemberKey(fn));
    }

    void Remove(EventToken token) {
        for (auto& e : entries_) {
            if (e.id == token.id && !e.removed) {
                e.removed = true;
                break;
            }
        }
        if (depth_ == 0) Compact();
    }

    // Removes the most recently added matching handler, as a delegate would.
    template <class T>
    void Remove(T* obj, void (T::*fn)(Args...)) {
        auto key = MemberKey(fn);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (!it->removed && it->target == obj && it->member == key) {
                it->removed = true;
                break;
            }
        }
        if (depth_ == 0) Compact();
    }

    void Clear() {
        for (auto& e : entries_) e.removed = true;
        if (depth_ == 0) Compact();
    }

    size_t Count() const {
        size_t n = 0;
        for (const auto& e : entries_) n += e.removed ? 0 : 1;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    // Handlers added during the call are not called this time; handlers removed during it are not
    // called if they had not run yet. A handler that throws ends the call, and the event stays as
    // usable as after any other call.
    void Invoke(Args... args) {
        struct Depth {
            Event& event;
            explicit Depth(Event& e) : event(e) { ++event.depth_; }
            ~Depth() {
                if (--event.depth_ == 0) event.Compact();
            }
        } depth(*this);
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            if (entries_[i].removed) continue;
            Handler h = entries_[i].handler;  // the entry may move if a handler adds another
            h(args...);
        }
    }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
        const void* target;
        std::vector<unsigned char> member;
        bool removed = false;
    };

    template <class F>
    static std::vector<unsigned char> MemberKey(F fn) {
        std::vector<unsigned char> key(sizeof(F));
        std::memcpy(key.data(), &fn, sizeof(F));
        return key;
    }

    EventToken AddEntry(Handler h, const void* target, std::vector<unsigned char> member) {
        uint64_t id = ++nextId_;
        entries_.push_back(Entry{id, std::move(h), target, std::move(member)});
        return {id};
    }

    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    std::vector<Entry> entries_;
    uint64_t nextId_ = 0;
    int depth_ = 0;
};

}  // namespace platform
