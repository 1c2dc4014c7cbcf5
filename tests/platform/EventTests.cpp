// A control's event: attached by its host, raised by the control alone; without
// a handler raising it does nothing and gives False or "". The handler store
// under it (Handler): what it takes and how long it keeps a handler.
#include "support/HandlerProbes.h"

#include "platform/Event.h"
#include "platform/Handler.h"
#include "platform/Types.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace event_tests {

namespace {

class Owner {
public:
    Event<Owner, void(Integer)> Changed;
    Event<Owner, Boolean(Integer x, Integer y)> MouseDown;
    Event<Owner, String(const String& name)> Caption;

    Integer RaiseChanged(Integer value)
    {
        Changed.Raise(value);
        return value;
    }
    Boolean RaiseMouseDown(Integer x, Integer y) { return MouseDown.Raise(x, y); }
    String RaiseCaption(const String& name) { return Caption.Raise(name); }
};

static_assert(!std::is_invocable_v<decltype(Owner::Changed)&, Integer>, "a host cannot call an event");
static_assert(!std::is_invocable_v<decltype(Owner::MouseDown)&, Integer, Integer>);
static_assert(!std::is_copy_constructible_v<decltype(Owner::Caption)>, "an event belongs to its control");
static_assert(!std::is_convertible_v<decltype(Owner::MouseDown), bool>, "attached is asked explicitly");

TEST(EventTest, UnattachedEventsDoNothingAndGiveTheNeutralResult)
{
    Owner o;
    EXPECT_FALSE(o.Changed);
    EXPECT_FALSE(o.MouseDown);
    EXPECT_FALSE(o.Caption);
    EXPECT_EQ(o.RaiseChanged(4), 4);
    EXPECT_FALSE(o.RaiseMouseDown(1, 2));
    EXPECT_EQ(o.RaiseCaption("x"), String());
}

TEST(EventTest, AttachedHandlersRunWithTheArgumentsAndGiveTheirResult)
{
    Owner o;
    Integer seen = 0;
    o.Changed = [&](Integer v) { seen = v; };
    o.MouseDown = [](Integer x, Integer y) { return x < y; };
    o.Caption = [](const String& name) { return name + "!"; };
    EXPECT_TRUE(o.Changed);
    o.RaiseChanged(7);
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(o.RaiseMouseDown(1, 2));
    EXPECT_FALSE(o.RaiseMouseDown(2, 1));
    EXPECT_EQ(o.RaiseCaption("Prices"), "Prices!");

    // A new handler replaces the old; nullptr detaches.
    o.MouseDown = [](Integer, Integer) { return true; };
    EXPECT_TRUE(o.RaiseMouseDown(2, 1));
    o.MouseDown = nullptr;
    o.Caption = nullptr;
    EXPECT_FALSE(o.MouseDown);
    EXPECT_FALSE(o.RaiseMouseDown(1, 2));
    EXPECT_EQ(o.RaiseCaption("Prices"), String());
}

// The owner's events as handler stores (support/HandlerProbes.h): a counting
// handler reads 1, 2, 3, a raise copies no handler, and a handler may detach,
// replace or re-attach its own event, or every event, while it runs.
TEST(EventTest, EventsHoldTheirHandlersAsEveryHandlerStoreDoes)
{
    Owner o;
    const std::vector<StoreCase> events = {
        Store("Changed", [&o]() -> auto& { return o.Changed; }, [&o] { o.RaiseChanged(1); }),
        Store("MouseDown", [&o]() -> auto& { return o.MouseDown; }, [&o] { o.RaiseMouseDown(1, 2); }),
        Store("Caption", [&o]() -> auto& { return o.Caption; }, [&o] { o.RaiseCaption("x"); }),
    };
    for (const StoreCase& event : events) {
        CheckAHandlerKeepsItsState(event);
        CheckARaiseCopiesNoHandler(event);
        CheckAHandlerMayChangeItsStore(event, events);
    }
}

// What a store takes as a handler: a lambda, a function, a functor that can only
// be moved; an empty std::function and a null function pointer attach nothing.
Boolean AlwaysTrue(Integer, Integer) { return true; }

TEST(HandlerTest, AttachesCallablesOfEveryKindAndNothingForAnEmptyOne)
{
    Handler<Boolean(Integer, Integer)> h = &AlwaysTrue;
    EXPECT_TRUE(h(1, 2));
    h = std::function<Boolean(Integer, Integer)>();
    EXPECT_FALSE(h);
    h = static_cast<Boolean (*)(Integer, Integer)>(nullptr);
    EXPECT_FALSE(h);
    EXPECT_FALSE(h(1, 2));
    h = [only = std::make_unique<int>(5)](Integer x, Integer) { return x == *only; };
    EXPECT_TRUE(h(5, 0));
    Handler<String(const String&)> text = [](const String& s) { return s + "!"; };
    EXPECT_EQ(text("a"), "a!");
    Handler<void()> none;
    none();
    EXPECT_FALSE(none);
}

// A handler goes when it is replaced or its store goes; one replaced while it
// runs goes as soon as it returns.
TEST(HandlerTest, AReplacedHandlerIsDestroyedOnceNoRaiseRunsIt)
{
    const auto alive = std::make_shared<int>(0);
    {
        Handler<void()> h = [kept = alive] {};
        EXPECT_EQ(alive.use_count(), 2);
        h = nullptr;
        EXPECT_EQ(alive.use_count(), 1);
        h = [kept = alive] {};
    }
    EXPECT_EQ(alive.use_count(), 1);

    Handler<void()> h;
    long whileRunning = 0;
    h = [&h, &whileRunning, kept = alive] {
        h = nullptr;
        whileRunning = kept.use_count();
    };
    h();
    EXPECT_EQ(whileRunning, 2);
    EXPECT_EQ(alive.use_count(), 1);
}

}  // namespace

}  // namespace event_tests
