// The framework layer's runtime: conversions, colours, arrays, handles, messages.
#include "platform/Array.h"
#include "platform/BackgroundTask.h"
#include "platform/Clipboard.h"
#include "platform/Color.h"
#include "platform/Environment.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "platform/Ref.h"
#include "support/FakeEnvironment.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace runtime_tests {

namespace {

struct ToIntCase {
    double in;
    Integer out;
};

void PrintTo(const ToIntCase& c, std::ostream* os) { *os << c.in << " -> " << c.out; }

class ToIntTest : public ::testing::TestWithParam<ToIntCase> {};

TEST_P(ToIntTest, RoundsHalfAwayFromZeroAndSaturates)
{
    EXPECT_EQ(toInt(GetParam().in), GetParam().out) << GetParam().in;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Table, ToIntTest,
                         ::testing::Values(ToIntCase{0.5, 1}, ToIntCase{-0.5, -1}, ToIntCase{1.5, 2},
                                           ToIntCase{2.5, 3}, ToIntCase{-2.5, -3}, ToIntCase{0.49999999999999994, 0},
                                           ToIntCase{2.4, 2}, ToIntCase{-2.6, -3}, ToIntCase{kNaN, 0},
                                           ToIntCase{kInf, 2147483647}, ToIntCase{-kInf, -2147483647 - 1},
                                           ToIntCase{2147483646.6, 2147483647}, ToIntCase{2147483647.0, 2147483647},
                                           ToIntCase{3e10, 2147483647}, ToIntCase{-2147483648.0, -2147483647 - 1},
                                           ToIntCase{-2147483647.4, -2147483647}, ToIntCase{-3e10, -2147483647 - 1}));

TEST(IntegerArithmetic, SaturatesAndNeverDividesByZero)
{
    EXPECT_EQ(AddSat(2147483647, 1), 2147483647);
    EXPECT_EQ(SubSat(-2147483647 - 1, 1), -2147483647 - 1);
    EXPECT_EQ(MulSat(65536, 65536), 2147483647);
    EXPECT_EQ(DivInt(7, 2), 3);
    EXPECT_EQ(DivInt(-7, 2), -3);  // toward zero
    EXPECT_EQ(DivInt(5, 0), 0);
    EXPECT_EQ(DivInt(-2147483647 - 1, -1), 2147483647);
    EXPECT_EQ(ModInt(-7, 2), -1);
    EXPECT_EQ(ModInt(7, 0), 0);
}

TEST(ColorTest, ChannelsClampAndCompareExactly)
{
    const Color c = RGB(300, -5, 128);
    EXPECT_EQ(c.Red(), 255);
    EXPECT_EQ(c.Green(), 0);
    EXPECT_EQ(c.Blue(), 128);
    EXPECT_EQ(c.Value(), 0xFF0080u);
    EXPECT_EQ(RGB(1, 2, 3), Color(0x010203));
    EXPECT_FALSE(RGB(1, 2, 3) == RGB(1, 2, 4));
}

TEST(ArrayTest, FrameworkSemantics)
{
    Array<Integer> a;
    EXPECT_EQ(a.UBound(), -1);
    a.Append(10);
    a.Append(30);
    a.Insert(1, 20);
    EXPECT_EQ(a.UBound(), 2);
    EXPECT_EQ(a(1), 20);
    EXPECT_EQ(a.IndexOf(30), 2);
    EXPECT_EQ(a.IndexOf(99), -1);
    a.Remove(0);
    EXPECT_EQ(a(0), 20);
    a.Redim(4);
    EXPECT_EQ(a.UBound(), 4);
    EXPECT_EQ(a(1), 30);
    EXPECT_EQ(a(4), 0);
    a.Redim(-1);
    EXPECT_TRUE(a.IsEmpty());
}

// Removing near the front moves the start instead of the later elements; every
// way of reading the elements must still see them in order, also after the
// places at the front were given back and after the array was extended again.
TEST(ArrayTest, RemovingFromTheFrontKeepsEveryViewInOrder)
{
    Array<Integer> a;
    std::vector<Integer> expected;
    for (Integer i = 0; i < 500; ++i) {
        a.Append(i);
        expected.push_back(i);
    }
    for (int k = 0; k < 400; ++k) {
        // One removal at index 1 (as a curve drops its first point), one at the
        // back half now and then, and an append.
        a.Remove(1);
        expected.erase(expected.begin() + 1);
        if (k % 50 == 0) {
            a.Remove(a.UBound() - 2);
            expected.erase(expected.end() - 3);
        }
        a.Append(1000 + k);
        expected.push_back(1000 + k);
        ASSERT_EQ(a.Count(), Integer(expected.size()));
        ASSERT_EQ(a(0), expected.front());
        ASSERT_EQ(a(a.UBound()), expected.back());
        ASSERT_EQ(a.Data()[1], expected[1]);
    }
    EXPECT_EQ(std::vector<Integer>(std::as_const(a).begin(), std::as_const(a).end()), expected);
    EXPECT_EQ(std::as_const(a).Vector(), expected);
    const Array<Integer> copy = a;
    EXPECT_TRUE(copy == a);
    a.Insert(3, -1);
    expected.insert(expected.begin() + 3, -1);
    a.Redim(a.UBound() + 2);
    expected.resize(expected.size() + 2);
    EXPECT_EQ(a.Vector(), expected);
    EXPECT_EQ(a.IndexOf(-1), 3);
    Array<Integer> moved = std::move(a);
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(moved.Vector(), expected);
}

// The owner is told before each change, while the elements are as they were,
// and belongs to its array: a copy has none.
TEST(ArrayTest, OwnerIsToldBeforeEachChange)
{
    struct Seen final : ArrayWatcher {
        Array<Integer>* array = nullptr;
        std::vector<Integer> counts;
        void ElementsRead() noexcept override {}
        void ElementHandedOut(Integer) noexcept override { ElementsChanging(); }
        void ElementsChanging() noexcept override { counts.push_back(array->Count()); }
    } seen;
    Array<Integer> a{1, 2, 3, 4, 5};
    seen.array = &a;
    a.Watch(&seen);
    const Array<Integer>& view = a;
    (void)view(2);
    (void)view.Vector();
    EXPECT_TRUE(seen.counts.empty());
    a.Remove(1);
    a.Append(9);
    a(0) = 7;
    a.Redim(1);
    a.Clear();
    EXPECT_EQ(seen.counts, (std::vector<Integer>{5, 4, 5, 5, 2}));
    Array<Integer> copy = a;
    copy.Append(1);
    EXPECT_EQ(seen.counts.size(), 5u);
}

// The owner is told which elements go (while they are still in place) and
// which come (once they are in), by every call that changes them, and that it
// watches no more when another owner (or none) takes its place.
TEST(ArrayTest, OwnerIsToldWhichElementsComeAndGo)
{
    struct Seen final : ArrayWatcher {
        Array<Integer>* array = nullptr;
        std::vector<std::string> told;
        void ElementsRead() noexcept override {}
        void ElementHandedOut(Integer) noexcept override {}
        void ElementsChanging() noexcept override {}
        void ElementsLeaving(Integer first, Integer last) noexcept override
        {
            told.push_back("go " + std::to_string((*array).RawData()[first]) + "…" +
                           std::to_string((*array).RawData()[last]));
        }
        void ElementsEntered(Integer first, Integer last) noexcept override
        {
            told.push_back("come " + std::to_string((*array).RawData()[first]) + "…" +
                           std::to_string((*array).RawData()[last]));
        }
        void ElementsChanged() noexcept override { told.push_back("changed"); }
        void Unwatched() noexcept override { told.push_back("unwatched"); }
    } seen;
    Array<Integer> a{1, 2, 3};
    seen.array = &a;
    a.Watch(&seen);
    a.Append(4);
    a.Insert(1, 5);
    a.Remove(3);
    a.Redim(1);
    Array<Integer> other{7, 8};
    a = other;
    a = Array<Integer>{9};
    a.Clear();
    a.Watch(&seen);
    a.Watch(nullptr);
    a.Append(6);
    EXPECT_EQ(seen.told, (std::vector<std::string>{"come 4…4", "come 5…5", "go 3…3", "changed", "go 2…4", "changed",
                                                   "go 1…5", "come 7…8", "changed", "go 7…8", "come 9…9", "changed",
                                                   "go 9…9", "changed", "unwatched"}));
}

// Elements appended unmade count at once; the owner makes them when it is
// told that someone is about to read or write; those it leaves unmade read as
// T().
TEST(ArrayTest, UnmadeElementsAreMadeBeforeAnyoneReadsThem)
{
    struct Owner final : ArrayWatcher {
        Array<Integer> a{10, 20};
        bool make = true;
        int reads = 0;
        void Make() noexcept
        {
            ++reads;
            if (!make) return;
            while (a.Made() < a.Count()) a.MakeUnmade(a.Made() * 10 + 10);
        }
        void ElementsRead() noexcept override { Make(); }
        void ElementHandedOut(Integer) noexcept override { Make(); }
        void ElementsChanging() noexcept override { Make(); }
        // The owner's own appends leave the others unmade.
        void Append()
        {
            const bool was = make;
            make = false;
            a.AppendUnmade();
            make = was;
        }
    } o;
    o.a.Watch(&o);
    o.Append();
    o.Append();
    EXPECT_EQ(o.a.Count(), 4);
    EXPECT_EQ(o.a.Made(), 2);
    // The count and the owner's own access read nothing.
    EXPECT_EQ(o.a.UBound(), 3);
    EXPECT_EQ(o.a.RawData()[1], 20);
    const Array<Integer>& view = o.a;
    EXPECT_EQ(view(3), 40);
    EXPECT_EQ(o.a.Made(), 4);
    EXPECT_GT(o.reads, 0);

    // Copies, searches and iteration all see them made.
    o.Append();
    EXPECT_EQ(view.IndexOf(50), 4);
    o.Append();
    const Array<Integer> copy = o.a;
    EXPECT_EQ(copy.Vector(), (std::vector<Integer>{10, 20, 30, 40, 50, 60}));

    // Left unmade by the owner, they read as 0; removing one leaves the rest.
    o.make = false;
    o.a.AppendUnmade();
    o.a.AppendUnmade();
    o.a.Remove(7);
    EXPECT_EQ(o.a.Count(), 7);
    EXPECT_EQ(view(6), 0);
    EXPECT_EQ(o.a.Made(), 7);
    Array<Integer> moved = std::move(o.a);
    EXPECT_EQ(moved.Count(), 7);
    EXPECT_TRUE(o.a.IsEmpty());
}

TEST(ArrayTest, OutOfRangeRaisesInsteadOfCrashing)
{
    Array<Integer> a{1, 2, 3};
    EXPECT_THROW(a(3), OutOfBoundsException);
    EXPECT_THROW(a(-1), OutOfBoundsException);
    EXPECT_THROW(a.Remove(3), OutOfBoundsException);
    EXPECT_THROW(a.Insert(5, 0), OutOfBoundsException);
    EXPECT_THROW(a.Redim(-2), OutOfBoundsException);
    try {
        (void)a(7);
        FAIL();
    } catch (const RuntimeException& e) {
        EXPECT_STREQ(e.what(), "OutOfBoundsException");
    }
}

struct Base {
    virtual ~Base() = default;
    int value = 1;
};
struct Derived : Base {};

TEST(RefTest, NilDereferenceRaises)
{
    Ref<Base> nil;
    EXPECT_TRUE(nil.IsNil());
    EXPECT_THROW((void)nil->value, NilObjectException);
    EXPECT_THROW((void)*nil, NilObjectException);
    BackRef<Base> back;
    EXPECT_THROW((void)back->value, NilObjectException);
}

TEST(RefTest, SharedCastsAndIdentity)
{
    Ref<Derived> d = New<Derived>();
    Ref<Base> b = d;
    b->value = 5;
    EXPECT_EQ(d->value, 5);
    EXPECT_TRUE(b == Ref<Base>(d));
    EXPECT_FALSE(RefCast<Derived>(b).IsNil());
    EXPECT_TRUE(RefCast<Derived>(New<Base>()).IsNil());
}

TEST(MessagesTest, RecordedNotShown)
{
    MsgBox("Error. OutOfBoundsException");
    DebugLog("Exception in goDraw");
    EXPECT_EQ(TestMessages().messages, QStringList{"Error. OutOfBoundsException"});
    EXPECT_EQ(TestMessages().debugLog, QStringList{"Exception in goDraw"});
}

// A call holds its messages: each text shows once when the outermost batch
// ends, in the order first raised, however many inner batches raised it.
TEST(MessagesTest, MessagesDuringACallShowOnceAfterIt)
{
    {
        const MessageBatch command;
        MsgBox("Error. Exception in cCurve::CalcMaxMinValues");
        {
            const MessageBatch paint;
            for (int i = 0; i < 100; ++i) MsgBox("An exception has occurred in the Orvex::DrawCartesian");
        }
        for (int i = 0; i < 5; ++i) {
            const MessageBatch pass;
            MsgBox("Error. Exception in cCurve::CalcMaxMinValues");
            MsgBox("Error. Exception in cAxis::SyncWithCurve");
        }
        EXPECT_TRUE(TestMessages().messages.isEmpty());
    }
    EXPECT_EQ(TestMessages().messages, (QStringList{"Error. Exception in cCurve::CalcMaxMinValues",
                                                    "An exception has occurred in the Orvex::DrawCartesian",
                                                    "Error. Exception in cAxis::SyncWithCurve"}));
    // Outside any batch a message shows at once.
    MsgBox("Error. Exception");
    EXPECT_EQ(TestMessages().messages.size(), 4);
}

TEST(ServicesTest, BackgroundTaskCountsAndRndIsSeeded)
{
    const auto before = BackgroundTaskCount();
    for (int i = 0; i < 3; ++i) BackgroundTask();
    EXPECT_EQ(BackgroundTaskCount() - before, 3u);
    // A loop that reports its iterations at once counts as many calls.
    BackgroundTasks(1000);
    BackgroundTasks(0);
    EXPECT_EQ(BackgroundTaskCount() - before, 1003u);

    SeedRnd(42);
    const double a = Rnd();
    SeedRnd(42);
    EXPECT_EQ(Rnd(), a);
    EXPECT_GE(a, 0.0);
    EXPECT_LT(a, 1.0);
    for (int i = 0; i < 100; ++i) {
        const Integer r = RandomInRange(5, 3);
        EXPECT_GE(r, 3);
        EXPECT_LE(r, 5);
    }
}

TEST(ServicesTest, EnvironmentIsInjectable)
{
    ScopedFakeEnvironment env;
    env->control = true;
    env->AdvanceTicks(120);
    EXPECT_TRUE(AsyncControlKey());
    EXPECT_FALSE(AsyncAltKey());
    EXPECT_EQ(Ticks(), 120);
    EXPECT_EQ(DoubleClickTime(), 30);
}

}  // namespace


namespace {

TEST(ClipboardTest, TestsGetAMemoryClipboard)
{
    Clipboard().SetText("a\tb");
    EXPECT_EQ(Clipboard().Text(), "a\tb");
    auto pic = NewPicture(3, 2, 32);
    Clipboard().SetPicture(pic);
    EXPECT_TRUE(Clipboard().Picture() == pic);
}

}  // namespace

}  // namespace runtime_tests
