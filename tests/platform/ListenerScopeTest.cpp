#include "platform/ListenerScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {
// An object that listens through a scope member, as the game's classes do.
struct Owner {
    explicit Owner(std::vector<std::string>& log, std::string name = "owner")
        : log(log), name(std::move(name)) {}
    void onEvent(Event& e) { log.push_back(name + ":" + e.type); }

    std::vector<std::string>& log;
    std::string name;
    ListenerScope listeners;
};

void send(EventDispatcher& d, const std::string& type) {
    Event e(type);
    d.dispatchEvent(e);
}
} // namespace

// Member and free-function listeners on several dispatchers and phases all go with their owner; a
// dispatcher destroyed before the owner is left alone (the sanitizer build catches a touch).
TEST(ListenerScope, OwnerDestroyedRemovesEverythingItAdded) {
    std::vector<std::string> log;
    EventDispatcher a;
    auto b = std::make_unique<EventDispatcher>();
    auto gone = std::make_unique<EventDispatcher>();
    Owner other(log, "other");
    a.addEventListener("ping", &other, &Owner::onEvent);
    {
        Owner owner(log);
        owner.listeners.add(a, "ping", &owner, &Owner::onEvent);
        owner.listeners.add(a, "capture", &owner, &Owner::onEvent, true);
        owner.listeners.add(a, "pong", [&](Event&) { log.push_back("free:pong"); });
        owner.listeners.add(*b, "ping", &owner, &Owner::onEvent);
        owner.listeners.add(*gone, "ping", &owner, &Owner::onEvent);
        gone.reset();
        send(a, "ping");
        send(a, "pong");
        send(*b, "ping");
        EXPECT_EQ(log, (std::vector<std::string>{"other:ping", "owner:ping", "free:pong", "owner:ping"}));
        log.clear();
    }
    send(a, "ping");
    send(a, "pong");
    send(*b, "ping");
    EXPECT_EQ(log, std::vector<std::string>{"other:ping"});
    EXPECT_FALSE(a.hasEventListener("capture"));
    EXPECT_FALSE(a.hasEventListener("pong"));
    EXPECT_FALSE(b->hasEventListener("ping"));
}

// Adding the same handler again does not duplicate it; one removed by hand and added again is still the
// scope's; after a reset the scope is empty and takes new listeners.
TEST(ListenerScope, ReAddingAndReset) {
    std::vector<std::string> log;
    EventDispatcher d;
    Owner owner(log);
    owner.listeners.add(d, "ping", &owner, &Owner::onEvent);
    owner.listeners.add(d, "ping", &owner, &Owner::onEvent);
    send(d, "ping");
    EXPECT_EQ(log.size(), 1u);

    d.removeEventListener("ping", &owner, &Owner::onEvent);
    send(d, "ping");
    EXPECT_EQ(log.size(), 1u);
    owner.listeners.add(d, "ping", &owner, &Owner::onEvent);
    send(d, "ping");
    EXPECT_EQ(log.size(), 2u);

    owner.listeners.reset();
    EXPECT_TRUE(owner.listeners.empty());
    EXPECT_FALSE(d.hasEventListener("ping"));
    owner.listeners.add(d, "pong", &owner, &Owner::onEvent);
    send(d, "pong");
    EXPECT_EQ(log.back(), "owner:pong");
}

// A handler that resets a scope or destroys its owner in the middle of a dispatch: that owner's later
// listeners are skipped in the same dispatch, everyone else's still run.
TEST(ListenerScope, RemovalDuringDispatch) {
    std::vector<std::string> log;
    EventDispatcher d;
    Owner reset(log, "reset");
    auto destroyed = std::make_unique<Owner>(log, "destroyed");
    Owner kept(log, "kept");
    d.addEventListener(
        "ping",
        [&](Event&) {
            reset.listeners.reset();
            destroyed.reset();
        },
        false, 1);
    reset.listeners.add(d, "ping", &reset, &Owner::onEvent);
    destroyed->listeners.add(d, "ping", destroyed.get(), &Owner::onEvent);
    kept.listeners.add(d, "ping", &kept, &Owner::onEvent);
    send(d, "ping");
    EXPECT_EQ(log, std::vector<std::string>{"kept:ping"});
}
