// An array of the host's own, watched by a watcher of the host's whose every
// call raises: the array's public members, each with its texts once it has
// finished, and a sink that drops the array: OverrideRows.h says what each row
// asserts.
#include "chart/overrides/OverrideRows.h"

namespace array_override_table {

namespace {

// S is a plain alias without parameters, so S(...) first becomes OVERRIDE_STEP(...) and the
// arguments are then read by that macro. This matters for a step such as *h.array =
// Array<Integer>{4, 5}: the preprocessor does not treat braces as shielding a comma, so
// OVERRIDE_STEP receives the text in two pieces and has to accept them. Macros ignore namespaces,
// so from here to the end of the file a lone S cannot serve as any other name.
#define S OVERRIDE_STEP

// The caller text alone does not identify a row. Array::Vector() has four: the non-const and the
// const overload, each on the array as it stands and again after Remove(0). std::as_const is what
// selects the const overload, and the lists show the difference: the const Vector() tells the
// watcher only that elements are read, the non-const one that the vector and its elements are
// handed out and may change. Dropping as_const from a step would silently turn it into the other
// case.
const std::vector<OverrideRow>& Rows()
{
    // The last two rows explain the longer lists. They call the ArrayWatcher bodies by qualified
    // name, so the host's override is not the entry and its own text is missing: VectorHandedOut
    // leads to ElementsHandedOut, which leads to ElementsChanging. Array::Vector() enters through
    // the override, hence all three texts, and begin() starts one link later, hence two. In the
    // assignment rows a temporary selects the move overload and the named const array the copy
    // overload. Designated initializers must follow the order caller, step, texts, fromLoop,
    // prepare; a field left out takes its default.
    static const std::vector<OverrideRow> rows{
        {.caller = "Array::Append(T)", .step = S(h.array->Append(3)),
         .texts = {"ArrayWatcher::ElementsChanging()", "ArrayWatcher::ElementsEntered(Integer, Integer)"}, .fromLoop = true},
        {.caller = "Array::At(Integer)", .step = S(h.array->At(1)),
         .texts = {"ArrayWatcher::ElementHandedOut(Integer)"}, .fromLoop = true},
        {.caller = "Array::Data()", .step = S(h.array->Data()),
         .texts = {"ArrayWatcher::ElementsRead()"}, .fromLoop = true},
        {.caller = "Array::IndexOf(const T &, Integer)", .step = S(h.array->IndexOf(2, 0)),
         .texts = {"ArrayWatcher::ElementsRead()"}, .fromLoop = true},
        {.caller = "Array::Insert(Integer, T)", .step = S(h.array->Insert(1, 3)),
         .texts = {"ArrayWatcher::ElementsChanging()", "ArrayWatcher::ElementsEntered(Integer, Integer)"}, .fromLoop = true},
        {.caller = "Array::Reserve(Integer)", .step = S(h.array->Reserve(100)),
         .texts = {"ArrayWatcher::ElementsMoving()"}, .fromLoop = true},
        {.caller = "Array::Vector()", .step = S(h.array->Vector()),
         .texts = {"ArrayWatcher::VectorHandedOut()", "ArrayWatcher::ElementsHandedOut()", "ArrayWatcher::ElementsChanging()"}, .fromLoop = true},
        {.caller = "Array::Watch(ArrayWatcher *)", .step = S(h.array->Watch(nullptr)),
         .texts = {"ArrayWatcher::Unwatched()"}, .fromLoop = true},
        {.caller = "Array::begin()", .step = S(h.array->begin()),
         .texts = {"ArrayWatcher::ElementsHandedOut()", "ArrayWatcher::ElementsChanging()"}, .fromLoop = true},
        {.caller = "Array::end()", .step = S(h.array->end()),
         .texts = {"ArrayWatcher::ElementsHandedOut()", "ArrayWatcher::ElementsChanging()"}, .fromLoop = true},
        {.caller = "Array::operator=(Array<T> &&)", .step = S(*h.array = Array<Integer>{4, 5}),
         .texts = {"ArrayWatcher::ElementsChanging()", "ArrayWatcher::ElementsEntered(Integer, Integer)"}, .fromLoop = true},
        {.caller = "Array::operator=(const Array<T> &)",
         .step = S(const Array<Integer> other{4, 5}; *h.array = other),
         .texts = {"ArrayWatcher::ElementsChanging()", "ArrayWatcher::ElementsEntered(Integer, Integer)"}, .fromLoop = true},
        {.caller = "Array::At(Integer)", .step = S(std::as_const(*h.array).At(1)),
         .texts = {"ArrayWatcher::ElementsRead()"}, .fromLoop = true},
        {.caller = "Array::Vector()", .step = S(std::as_const(*h.array).Vector()),
         .texts = {"ArrayWatcher::ElementsRead()"}, .fromLoop = true},
        {.caller = "Array::begin()", .step = S(std::as_const(*h.array).begin()),
         .texts = {"ArrayWatcher::ElementsRead()"}, .fromLoop = true},
        {.caller = "Array::end()", .step = S(std::as_const(*h.array).end()),
         .texts = {"ArrayWatcher::ElementsRead()"}, .fromLoop = true},
        {.caller = "Array::AppendUnmade()", .step = S(h.array->AppendUnmade()),
         .texts = {"ArrayWatcher::ElementsChanging()"}, .fromLoop = true},
        {.caller = "Array::Vector()", .step = S(h.array->Vector()),
         .texts = {"ArrayWatcher::VectorHandedOut()", "ArrayWatcher::ElementsHandedOut()", "ArrayWatcher::ElementsChanging()"}, .fromLoop = true, .prepare = S(h.array->Remove(0))},
        // The front element removed (the others not moved yet): read as a
        // vector, they move to the front.
        {.caller = "Array::Vector()", .step = S(std::as_const(*h.array).Vector()),
         .texts = {"ArrayWatcher::ElementsRead()", "ArrayWatcher::ElementsMoving()"}, .fromLoop = true, .prepare = S(h.array->Remove(0))},
        // A drawing surface reading the host's array (three points, five
        // values for one segment): its own hold keeps the watcher's texts
        // until the drawing is over.
        {.caller = "Graphics::DrawPolygon(const Array<Integer> &)", .step = S(h.Surface().DrawPolygon(*h.array)),
         .texts = {"ArrayWatcher::ElementsRead()"}, .prepare = S(h.array->Append(3))},
        {.caller = "Graphics::FillPolygon(const Array<Integer> &)", .step = S(h.Surface().FillPolygon(*h.array)),
         .texts = {"ArrayWatcher::ElementsRead()"}, .prepare = S(for (Integer v = 3; v <= 6; ++v) h.array->Append(v))},
        {.caller = "Graphics::DrawLines(const Array<Integer> &)", .step = S(h.Surface().DrawLines(*h.array)),
         .texts = {"ArrayWatcher::ElementsRead()"}, .prepare = S(for (Integer v = 3; v <= 5; ++v) h.array->Append(v))},
        {.caller = "ArrayWatcher::ElementsHandedOut()", .step = S(h.watcher.ArrayWatcher::ElementsHandedOut()),
         .texts = {"ArrayWatcher::ElementsChanging()"}, .fromLoop = true},
        {.caller = "ArrayWatcher::VectorHandedOut()", .step = S(h.watcher.ArrayWatcher::VectorHandedOut()),
         .texts = {"ArrayWatcher::ElementsHandedOut()", "ArrayWatcher::ElementsChanging()"}, .fromLoop = true},
    };
    // Both tests below receive this same const object, built by whichever of them runs first. The
    // steps take their array from h at the time they run, so the table holds no array or watcher
    // that one run could leave changed for the next.
    return rows;
}

// The test holds no expectations of its own: what must be reported for a member is in its row, and
// the checking is in the shared runner. A new public member of the array is covered by adding a
// row, which then goes through this test and the next one alike.
TEST(ArrayOverrides, EveryWatchersTextComesOnceTheArraysMemberHasFinishedAndTheSinkMayDropTheArray)
{
    // Passing the whole table means a row's prepare step has to bring about everything its step
    // needs, such as the loop from 3 to 6 that appends four values before FillPolygon. A row must
    // not count on what an earlier row did to the array.
    RunOverrideRows(Rows());
}

// The same rows serve here, so a step has to make sense in both runs: with a sink that returns and
// with one that throws. A row that fits only one of them would need a table of its own.
TEST(ArrayOverrides, AThrowingSinksExceptionLeavesNothingAnsweredToNobody) { RunOverrideRowsWithAThrowingSink(Rows()); }

}  // namespace

}  // namespace array_override_table
