// A control's event: attached by its host, raised by the control alone; without
// a handler raising it does nothing and gives False or "".
#include "support/SelfChangingHandler.h"

#include "platform/Event.h"
#include "platform/PushButton.h"
#include "platform/Timer.h"
#include "platform/Types.h"

#include <gtest/gtest.h>

#include <type_traits>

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

// A handler that detaches, replaces or re-attaches its own event while it runs
// finishes on its own state; the handler attached when it returns serves the
// next raise. Checked for each kind of event and for the controls' handlers.
TEST(EventTest, AHandlerThatChangesItsOwnEventFinishesAndTheNewOneServesNext)
{
    for (const Turn turn : {Turn::Detach, Turn::Replace, Turn::Reattach}) {
        SCOPED_TRACE(NameOf(turn));
        Owner o;
        HandlerRuns changed, mouseDown, caption, button, timer;
        AttachSelfChanging<void>(o.Changed, turn, changed);
        AttachSelfChanging<Boolean>(o.MouseDown, turn, mouseDown);
        AttachSelfChanging<String>(o.Caption, turn, caption);
        PushButton push;
        AttachSelfChanging<void>(push.Action, turn, button);
        Timer tick;
        AttachSelfChanging<void>(tick.Action, turn, timer);
        for (int raise = 0; raise < 3; ++raise) {
            o.RaiseChanged(1);
            o.RaiseMouseDown(1, 2);
            o.RaiseCaption("x");
            push.Push();
            tick.Tick();
        }
        EXPECT_TRUE(RunsAsExpected(turn, changed, 2));
        EXPECT_TRUE(RunsAsExpected(turn, mouseDown, 2));
        EXPECT_TRUE(RunsAsExpected(turn, caption, 2));
        EXPECT_TRUE(RunsAsExpected(turn, button, 2));
        EXPECT_TRUE(RunsAsExpected(turn, timer, 2));
        EXPECT_EQ(static_cast<bool>(o.Changed), turn != Turn::Detach);
    }
}

// A handler may clear every event of its object, the one running included.
TEST(EventTest, AHandlerMayDetachEveryEventOfItsObject)
{
    Owner o;
    HandlerRuns runs;
    AttachSelfChanging<Boolean>(o.MouseDown, Turn::Replace, runs, [&o] {
        o.Changed = nullptr;
        o.MouseDown = nullptr;
        o.Caption = nullptr;
    });
    o.Changed = [](Integer) {};
    EXPECT_FALSE(o.RaiseMouseDown(1, 2));
    EXPECT_EQ(runs.stateRead, 1);
    EXPECT_FALSE(o.Changed);
    EXPECT_FALSE(o.MouseDown);
}

}  // namespace
