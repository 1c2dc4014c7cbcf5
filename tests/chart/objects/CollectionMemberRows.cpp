// The object table's rows of the array (ObjectMemberRows.h): a curve's point
// collection, whose own calls run the curve's work (PointWatch.h), and plain
// arrays without an owner.
#include "ObjectMemberRows.h"

#include <utility>
#include <vector>

namespace object_members {

namespace {

using Points = Array<Ref<cNode>>;

}  // namespace

// The table is a function-local static, built on the first call and kept until the program ends.
// EveryObjectMemberTests.cpp stores its address in Layers() and copies its rows from there, so it
// must be returned by reference to an object that lasts. A key may stand in this layer only: the
// gathered table would drop a second row of the same name, and the test that compares the sizes
// would fail.
const RowTable& CollectionRows()
{
    // Keys are spelled "Array::member" because they are compared with the names the headers
    // declare. Where const and non-const forms of a call both have a step, std::as_const picks the
    // const one. A failing step is reported by its place in the row, counted from 1:
    // "Array::Remove #2" is Remove(1). Steps on h.h->Node work on the curve's own collection, the
    // others on a local array.
    static const RowTable rows{
        {"Array::Array",
         {STEP(Points copy(h.h->Node)), STEP(Points moved(Points(h.h->Node))), STEP(Array<Integer> a{1, 2}),
          STEP(Array<Integer> a(std::vector<Integer>{1})), STEP(Array<Integer> a)}},
        {"Array::operator=",
         {STEP(Points copy; copy = h.h->Node), STEP(Points copy(h.h->Node); h.h->Node = copy),
          STEP(Points copy(h.h->Node); h.h->Node = std::move(copy))}},
        {"Array::Writes", {STEP((void)h.h->Node.Writes())}},
        {"Array::Watch", {STEP(Array<Integer> a; a.Watch(nullptr))}},
        {"Array::WithUBound", {STEP((void)Array<Integer>::WithUBound(3))}},
        {"Array::UBound", {STEP((void)h.h->Node.UBound())}},
        {"Array::Count", {STEP((void)h.h->Node.Count())}},
        {"Array::IsEmpty", {STEP((void)h.h->Node.IsEmpty())}},
        {"Array::AppendUnmade", {STEP(Array<Integer> a; a.AppendUnmade())}},
        {"Array::MakeUnmade", {STEP(Array<Integer> a; a.AppendUnmade(); a.MakeUnmade(2))}},
        {"Array::AppendUnmadeByOwner", {STEP(Array<Integer> a; a.AppendUnmadeByOwner())}},
        {"Array::Made", {STEP((void)h.h->Node.Made())}},
        {"Array::operator()", {STEP((void)h.h->Node(3)), STEP((void)std::as_const(h.h->Node)(3))}},
        {"Array::operator[]", {STEP((void)h.h->Node[3]), STEP((void)std::as_const(h.h->Node)[3])}},
        {"Array::At", {STEP((void)h.h->Node.At(3)), STEP((void)std::as_const(h.h->Node).At(3))}},
        {"Array::InRange", {STEP((void)h.h->Node.InRange(3))}},
        {"Array::Data", {STEP((void)h.h->Node.Data())}},
        {"Array::RawData", {STEP((void)h.h->Node.RawData()), STEP((void)std::as_const(h.h->Node).RawData())}},
        {"Array::Append", {STEP(h.h->Node.Append(New<cNode>(1.0, 2.0)))}},
        {"Array::Insert", {STEP(h.h->Node.Insert(2, New<cNode>(1.0, 2.0)))}},
        {"Array::Remove", {STEP(h.h->Node.Remove(3)), STEP(h.h->Node.Remove(1))}},
        {"Array::Redim", {STEP(h.h->Node.Redim(5))}},
        {"Array::Clear", {STEP(h.h->Node.Clear())}},
        {"Array::Reserve", {STEP(h.h->Node.Reserve(100))}},
        {"Array::IndexOf", {STEP((void)h.h->Node.IndexOf(nullptr))}},
        {"Array::begin", {STEP((void)h.h->Node.begin()), STEP((void)std::as_const(h.h->Node).begin())}},
        {"Array::end", {STEP((void)h.h->Node.end()), STEP((void)std::as_const(h.h->Node).end())}},
        {"Array::Vector", {STEP((void)std::as_const(h.h->Node).Vector()), STEP((void)h.h->Node.Vector())}},
    };
    return rows;
}

}  // namespace object_members
