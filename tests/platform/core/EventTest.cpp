// Multicast events: order, duplicates, removal by member and token, changes during a call.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Event.h"

using platform::Event;

namespace {

// Does not own the log, which must outlive every call to the handler.
struct Listener {
    std::vector<std::string>* log;
    void OnChange(int v) { log->push_back("member " + std::to_string(v)); }
};

TEST(EventTest, HandlersRunInOrderAndTwiceWhenAddedTwice) {
    std::vector<std::string> log;
    Event<int> e;
    Listener l{&log};
    e.Add([&](int v) { log.push_back("lambda " + std::to_string(v)); });
    e.Add(&l, &Listener::OnChange);
    e.Add(&l, &Listener::OnChange);
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"lambda 1", "member 1", "member 1"}));
    // One Remove takes away one of the two registrations, so the next call still logs a single
    // "member 2".
    e.Remove(&l, &Listener::OnChange);
    log.clear();
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"lambda 2", "member 2"}));
}

TEST(EventTest, HandlersMayAddAndRemoveDuringTheCall) {
    std::vector<std::string> log;
    Event<> e;
    // Declared ahead of the first handler, which captures it by reference and reads it only during
    // Invoke, when it has been assigned.
    platform::EventToken second;
    e.Add([&] {
        log.push_back("first");
        e.Remove(second);
        e.Add([&] { log.push_back("added"); });
    });
    second = e.Add([&] { log.push_back("second"); });
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    e.Invoke();
    // The first handler adds another "added" in this call too, but that one waits again, so only
    // the one from the first call is logged.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(EventTest, AHandlerThatThrowsLeavesTheEventAsUsable) {
    Event<> e;
    e.Add([] { throw std::runtime_error("handler failed"); });
    EXPECT_THROW(e.Invoke(), std::runtime_error);
    // A handler removed after the throw lets go of what it holds at once, as after any call.
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> watch = held;
    platform::EventToken token = e.Add([held] { (void)held; });
    // Now the handler holds the only reference, so the pointer expires only when Remove really
    // destroys the handler.
    held.reset();
    e.Remove(token);
    EXPECT_TRUE(watch.expired());
    // The handler that threw is still registered.
    EXPECT_EQ(e.Count(), 1u);
}

}  // namespace

namespace {

TEST(EventTest, ACopyStartsWithoutTheOriginalsHandlers) {
    int calls = 0;
    platform::Event<> original;
    original.Add([&] { ++calls; });
    platform::Event<> copy(original);
    copy.Invoke();
    EXPECT_EQ(calls, 0);
    // Assignment is checked apart from construction: neither may bring the original's handlers
    // along.
    copy = original;
    copy.Invoke();
    EXPECT_EQ(calls, 0);
    original.Invoke();
    EXPECT_EQ(calls, 1);
}

}  // namespace
