// A control's event: attached by its host, raised by the control alone; without
// a handler raising it does nothing and gives False or "".
#include "platform/Event.h"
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

}  // namespace
