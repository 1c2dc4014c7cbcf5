// An array's elements counted but not made yet (Array::AppendUnmade) read
// while no memory can be had: every member that hands the elements out whole
// fills them in first, which may want memory. Without it the member throws
// std::bad_alloc and leaves the array as it was; once memory is back the
// elements read as T(). A move takes them along unmade, and a cut back
// (Redim) leaves those within the new bound unmade, wanting nothing.
#include "FailingAllocations.h"

#include "platform/Array.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <utility>
#include <vector>

namespace unmade_elements_without_memory_tests {

namespace {

// 7 and 8 made (the vector's room is theirs: filling in must grow it), then
// three elements unmade.
Array<int> TwoMadeThreeUnmade()
{
    Array<int> a{7, 8};
    for (int k = 0; k < 3; ++k) a.AppendUnmade();
    return a;
}

void ExpectFilledIn(const Array<int>& a)
{
    ASSERT_EQ(a.Count(), 5);
    const int* data = a.Data();
    EXPECT_EQ(std::vector<int>(data, data + 5), (std::vector<int>{7, 8, 0, 0, 0}));
    EXPECT_EQ(a.Made(), 5);
}

struct Reading {
    const char* name;
    std::function<void(Array<int>&)> run;
};

TEST(UnmadeElementsWithoutMemory, EveryWholeReadThrowsAndLeavesTheArrayAsItWas)
{
    const Reading readings[] = {
        {"Data", [](Array<int>& a) { (void)std::as_const(a).Data(); }},
        {"begin", [](Array<int>& a) { (void)a.begin(); }},
        {"end", [](Array<int>& a) { (void)a.end(); }},
        {"const begin", [](Array<int>& a) { (void)std::as_const(a).begin(); }},
        {"const end", [](Array<int>& a) { (void)std::as_const(a).end(); }},
        {"Vector", [](Array<int>& a) { (void)a.Vector(); }},
        {"const Vector", [](Array<int>& a) { (void)std::as_const(a).Vector(); }},
        {"a range-for", [](Array<int>& a) {
             int sum = 0;
             for (const int v : std::as_const(a)) sum += v;
             (void)sum;
         }},
    };
    for (const Reading& r : readings) {
        SCOPED_TRACE(r.name);
        Array<int> a = TwoMadeThreeUnmade();
        {
            const FailingAllocations none;
            EXPECT_THROW(r.run(a), std::bad_alloc);
        }
        EXPECT_EQ(a.Count(), 5);
        EXPECT_EQ(a.Made(), 2);
        ExpectFilledIn(a);
    }
}

TEST(UnmadeElementsWithoutMemory, AMoveTakesTheUnmadeElementsAlongWithoutMemory)
{
    Array<int> a = TwoMadeThreeUnmade();
    {
        const FailingAllocations none;
        Array<int> b(std::move(a));
        EXPECT_EQ(b.Count(), 5);
        EXPECT_EQ(b.Made(), 2);
        EXPECT_EQ(a.Count(), 0);
        Array<int> c;
        c = std::move(b);
        EXPECT_EQ(c.Count(), 5);
        EXPECT_EQ(b.Count(), 0);
        a = std::move(c);
        EXPECT_EQ(none.Failed(), 0u);
    }
    ExpectFilledIn(a);
}

TEST(UnmadeElementsWithoutMemory, ACutBackWantsNoMemory)
{
    struct Cut {
        Integer ubound, made;
        std::vector<int> filledIn;
    };
    const Cut cuts[] = {
        {3, 2, {7, 8, 0, 0}}, {1, 2, {7, 8}}, {0, 1, {7}}, {-1, 0, {}},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.ubound);
        Array<int> a = TwoMadeThreeUnmade();
        {
            const FailingAllocations none;
            a.Redim(cut.ubound);
            EXPECT_EQ(none.Failed(), 0u);
        }
        EXPECT_EQ(a.UBound(), cut.ubound);
        EXPECT_EQ(a.Made(), cut.made);
        const int* data = a.Data();
        EXPECT_EQ(std::vector<int>(data, data + a.Count()), cut.filledIn);
    }
}

}  // namespace

}  // namespace unmade_elements_without_memory_tests
