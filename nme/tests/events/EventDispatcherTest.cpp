/*
 * Checks how a dispatcher chooses, orders and stops its listeners. Each test registers lambdas
 * that append to a string or raise a counter, dispatches an event on the same thread, and reads
 * the trace straight afterwards. The traces cover priority, removal in the middle of a dispatch,
 * and the two ways a listener can influence the event: ending its delivery and cancelling its
 * default action.
 */
#include "nme/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>

using namespace nme::events;

TEST(EventDispatcher, PriorityThenOrderOfAdding) {
    auto d = qorkit::make<EventDispatcher>();
    std::string seen;
    d->addEventListener("x", [&](Event&) { seen += "a"; });
    d->addEventListener("x", [&](Event&) { seen += "b"; }, false, 5);
    d->addEventListener("x", [&](Event&) { seen += "c"; });
    d->addEventListener("y", [&](Event&) { seen += "y"; });
    Event e("x");
    d->dispatchEvent(e);
    // "b" has priority 5 and goes first; "a" and "c" share the default and keep their order of
    // adding. The "y" listener must stay silent.
    EXPECT_EQ(seen, "bac");
    EXPECT_EQ(e.target, d.get());
}

TEST(EventDispatcher, ListenerRemovingItselfAndAnotherDuringDispatch) {
    auto d = qorkit::make<EventDispatcher>();
    std::string seen;
    // Declared before the lambda, which captures them by reference: `first` gets its value when
    // addEventListener returns, and `second` later still, but both are set before the dispatch.
    EventDispatcher::ListenerId first = 0, second = 0;
    first = d->addEventListener("x", [&](Event&) {
        seen += "1";
        d->removeEventListener(first);
        d->removeEventListener(second);
    });
    second = d->addEventListener("x", [&](Event&) { seen += "2"; });
    Event e("x");
    d->dispatchEvent(e);
    d->dispatchEvent(e);
    // A single "1" after two dispatches shows that `second` was skipped in the dispatch that
    // removed it, and that neither listener survived to the next.
    EXPECT_EQ(seen, "1");
    EXPECT_FALSE(d->hasEventListener("x"));
}

TEST(EventDispatcher, StopImmediatePropagationAndPreventDefault) {
    auto d = qorkit::make<EventDispatcher>();
    int calls = 0;
    d->addEventListener("x", [&](Event& e) { ++calls; e.stopImmediatePropagation(); e.preventDefault(); });
    d->addEventListener("x", [&](Event&) { ++calls; });
    // The third argument makes the event cancelable, so preventDefault turns dispatchEvent's
    // result to false. The plain event meets the same listener and still gives true.
    Event cancelable("x", false, true);
    EXPECT_FALSE(d->dispatchEvent(cancelable));
    EXPECT_EQ(calls, 1);
    Event plain("x");
    EXPECT_TRUE(d->dispatchEvent(plain));
}
