/*
 * Checks references that notice when their target is gone, and events whose handlers change or
 * destroy things during a raise. Handlers are added alone or with an owner, and the counts in the
 * listeners or the letters in a string show which of them ran and how often.
 */
#include "base/event.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace {

struct Listener : base::Object {
    void Hear(int value) { heard += value; }
    void Ping() { ++heard; }
    int heard = 0;
};

TEST(Ref, ReadsAsAbsentOnceItsTargetIsGoneEvenWhenTheSlotIsReused) {
    auto first = std::make_unique<Listener>();
    const base::Ref<Listener> ref = first.get();
    const base::Ref<base::Object> asBase = ref;
    EXPECT_EQ(asBase.As<Listener>(), ref);

    first.reset();
    Listener second;
    // The later checks prove something only if the new object took over the old slot, so the test
    // stops here if it did not.
    ASSERT_EQ(second.identity().slot, ref.identity().slot);
    EXPECT_FALSE(ref);
    EXPECT_EQ(asBase, nullptr);
    EXPECT_NE(ref, base::Ref(&second));
    EXPECT_THROW(ref->Ping(), base::AbsentError);
    EXPECT_THROW(base::Shared<Listener>()->Ping(), base::AbsentError);
}

TEST(Event, ARaiseKeepsTheListThatItBeganWith) {
    base::Event<> event;
    std::string calls;
    // Both exist before the handlers do, because the first handler captures them by reference and
    // reads them only during the raise, when both have been assigned.
    base::Subscription first{};
    base::Subscription second{};
    first = event.Add([&] {
        calls += 'a';
        event.Remove(first);
        event.Remove(second);
        event.Add([&] { calls += 'c'; });
    });
    second = event.Add([&] { calls += 'b'; });

    // The first raise still calls b, though a has just removed it, and leaves out c, which was
    // added meanwhile. The second finds only c.
    event.Raise();
    EXPECT_EQ(calls, "ab");
    event.Raise();
    EXPECT_EQ(calls, "abc");
}

TEST(Event, SurvivesAHandlerThatDestroysTheEventAndALaterOwner) {
    auto event = std::make_unique<base::Event<int>>();
    auto doomed = std::make_unique<Listener>();
    Listener survivor;
    // The next handler in the list belongs to doomed and must be passed over, and the one after it
    // must still run although the event itself no longer exists.
    event->Add([&] {
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), &Listener::Hear);
    event->Add(&survivor, &Listener::Hear);

    event->Raise(5);
    EXPECT_EQ(survivor.heard, 5);
}

TEST(Event, RemovesByMethodOneAtATimeAndByOwnerAllAtOnce) {
    base::Event<int> event;
    Listener a;
    Listener b;
    for (Listener* listener : {&a, &a, &b}) event.Add(listener, &Listener::Hear);
    event.Add(&a, &Listener::Ping);

    // Hear was added twice for a, and this takes away one of them. The raise then gives a 10 from
    // the other and 1 from Ping.
    EXPECT_TRUE(event.Remove(&a, &Listener::Hear));
    EXPECT_FALSE(event.Remove(&b, &Listener::Ping));
    event.Raise(10);
    EXPECT_EQ(a.heard, 11);

    event.RemoveAll(&a);
    event.Raise(10);
    EXPECT_EQ(a.heard, 11);
    EXPECT_EQ(b.heard, 20);
}

TEST(Event, AnExceptionEndsOnlyItsHandler) {
    test::LogCapture log;
    base::Event<> event;
    Listener listener;
    // The owner's type name heads the logged message, and the handler after this one still runs.
    event.Add(&listener, [] { throw base::Error("broken"); });
    event.Add(&listener, &Listener::Ping);

    event.Raise();
    EXPECT_EQ(listener.heard, 1);
    EXPECT_EQ(log.TakeErrors("Listener: broken"), 1);
}

}  // namespace
