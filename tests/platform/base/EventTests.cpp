/*
 * Checks that references and event handlers cope when the objects behind them die. Listener
 * records the values it hears, so the tests read from Heard which handlers ran. The event tests
 * destroy an owner, change the handler list or destroy the event itself while Raise is still
 * running.
 */
#include "platform/base/Event.h"
#include "platform/base/Ref.h"

#include <gtest/gtest.h>

namespace QuillfenGames {
namespace {

struct Listener : Tracked {
    void Hear(int value) { Heard.push_back(value); }
    std::vector<int> Heard;
};

TEST(Ref, StaysDeadWhenItsSlotIsReused) {
    auto first = std::make_unique<Listener>();
    const Ref<Listener> ref = first.get();
    EXPECT_TRUE(ref);

    first.reset();
    // A new Tracked object may take over the slot that the first one gave up, and the old
    // reference must not come alive with it.
    const Listener second;
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref.IsSet());
    EXPECT_THROW(ref->Hear(1), MissingReferenceError);
    EXPECT_THROW(Ref<Listener>()->Hear(1), MissingReferenceError);
}

TEST(Event, HandlersEndWithTheirOwnerEvenInTheMiddleOfARaise) {
    Event<int> event;
    Listener first;
    auto second = std::make_unique<Listener>();
    event.Add(&first, [&](int) { second.reset(); });
    event.Add(second.get(), [](int) { FAIL() << "ran after its owner was gone"; });
    event.Add(&first, &Listener::Hear);

    event.Raise(7);
    EXPECT_EQ(first.Heard, std::vector{7});
}

TEST(Event, HandlersMayBeAddedAndRemovedWhileItIsRaised) {
    Event<int> event;
    Listener changer, removed, added;
    event.Add(&changer, [&](int) {
        event.RemoveAllOf(&changer);
        event.Remove(&removed, &Listener::Hear);
        // A handler added during a raise waits for the next one, so this listener hears 2 but not
        // 1.
        event.Add(&added, &Listener::Hear);
    });
    event.Add(&removed, &Listener::Hear);

    event.Raise(1);
    event.Raise(2);
    EXPECT_TRUE(removed.Heard.empty());
    EXPECT_EQ(added.Heard, std::vector{2});
}

TEST(Event, MayBeDestroyedByItsOwnHandler) {
    auto event = std::make_unique<Event<int>>();
    Listener listener;
    event->Add(&listener, [&](int value) {
        // The lambda still uses its captures after this, so Raise must keep the running handler
        // alive. The second handler must not run.
        event.reset();
        listener.Hear(value);
    });
    event->Add(&listener, &Listener::Hear);

    event->Raise(3);
    EXPECT_EQ(listener.Heard, std::vector{3});
}

} // namespace
} // namespace QuillfenGames
