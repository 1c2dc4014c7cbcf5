// The fields of a point and of every graph object find their object from their
// own place in it, so none of them may exist anywhere else: `auto v =
// node->PenSize;` must not compile (it would read whatever lies beside the
// copy), while the value itself (`Integer v = node->PenSize;`, `auto v =
// node->PenSize.Value();`) is a plain value that outlives its object.
#include "chart/control/cOrvex.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "platform/Date.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

namespace field_copy_tests {

namespace {

// A field that only its block can make, copy or move.
template <class Field, class Value>
concept BoundToItsBlock = !std::is_copy_constructible_v<Field> && !std::is_move_constructible_v<Field> &&
                          !std::is_default_constructible_v<Field> && !std::is_constructible_v<Field, const Value&>;

// The value a field reads as: what `auto v = field.Value();` holds.
template <class Field>
using ValueOf = std::remove_cvref_t<decltype(std::declval<const Field&>().Value())>;

template <class Field>
constexpr bool kBound = BoundToItsBlock<Field, ValueOf<Field>> && !std::is_reference_v<ValueOf<Field>>;

// One of each kind, on a point and on other graph objects: watched fields (a
// data value, a display setting, a pixel place), shared looks (watched and not,
// values and references), rarely set values (watched and not).
static_assert(kBound<decltype(cNode::XValue)>);
static_assert(kBound<decltype(cNode::Highlight)>);
static_assert(kBound<decltype(cNode::Left)>);
static_assert(kBound<decltype(cNode::Top)>);
static_assert(kBound<decltype(cNode::Visible)>);
static_assert(kBound<decltype(cNode::PenSize)>);
static_assert(kBound<decltype(cNode::Shape)>);
static_assert(kBound<decltype(cNode::thePolygon)>);
static_assert(kBound<decltype(cNode::NodePict)>);
static_assert(kBound<decltype(cNode::ErrorBarCapWidth)>);
static_assert(kBound<decltype(cNode::TextFont)>);
static_assert(kBound<decltype(cNode::BackGroundPicture)>);
static_assert(kBound<decltype(cNode::BaseOX)>);
static_assert(kBound<decltype(cNode::XErrorLowerLimit)>);
static_assert(kBound<decltype(cNode::ZValue)>);
static_assert(kBound<decltype(cNode::DateX)>);
static_assert(kBound<decltype(cAxis::Width)>);
static_assert(kBound<decltype(cAxis::ShadowPicture)>);
// A point's block is made only as part of a point.
static_assert(!std::is_default_constructible_v<NodeFields>);

const Color kRed = RGB(255, 0, 0);

// Values read from every kind of field, kept after their point is gone.
struct Kept {
    Double x;
    Boolean highlight;
    Integer left, width;
    Integer pen;
    String shape;
    Ref<goPolygon> polygon;
    Ref<Picture> picture;
    String font;
    Double lowerLimit, z;
    Ref<Date> date;
};

}  // namespace

TEST(FieldCopies, ValuesOfEveryFieldKindAreDetachedAndOutliveTheirPoint)
{
    Ref<goPolygon> polygon = New<goPolygon>();
    polygon->AddPoint(0, 0);
    polygon->AddPoint(8, 0);
    polygon->AddPoint(8, 8);
    Ref<cNode> node = New<cNode>("p", 1.5, 2.5, 6, 8, "ring", polygon, kRed, nullptr, false);
    node->Highlight = true;
    node->Move(40, 30);
    node->PenSize = 3;
    node->NodePict = NewPicture(4, 4, 32);
    node->TextFont = "Serif";
    node->XErrorLowerLimit = 0.25;
    node->ZValue = 7.0;
    node->DateX = New<Date>();
    const std::weak_ptr<cNode> watch = node.Shared();

    // Both plain forms: the value as a named type, and auto of Value().
    const Double x = node->XValue;
    const auto highlight = node->Highlight.Value();
    const auto left = node->Left.Value();
    const Integer width = node->Width;
    const auto pen = node->PenSize.Value();
    const auto shape = node->Shape.Value();
    const auto thePolygon = node->thePolygon.Value();
    static_assert(std::is_same_v<std::remove_const_t<decltype(pen)>, Integer>);
    static_assert(std::is_same_v<std::remove_const_t<decltype(thePolygon)>, Ref<goPolygon>>);
    const Kept kept{x,
                    highlight,
                    left,
                    width,
                    pen,
                    shape,
                    thePolygon,
                    node->NodePict.Value(),
                    node->TextFont.Value(),
                    node->XErrorLowerLimit.Value(),
                    node->ZValue.Value(),
                    node->DateX.Value()};
    const Ref<Picture> picture = node->NodePict;

    node->Close();
    node = nullptr;
    polygon = nullptr;
    ASSERT_TRUE(watch.expired());  // the point is gone; its values are read below

    EXPECT_EQ(kept.x, 1.5);
    EXPECT_TRUE(kept.highlight);
    EXPECT_EQ(kept.left, 40);
    EXPECT_EQ(kept.width, 6);
    EXPECT_EQ(kept.pen, 3);
    EXPECT_EQ(kept.shape, "ring");
    ASSERT_FALSE(kept.polygon.IsNil());  // the reference keeps the polygon alive
    EXPECT_EQ(kept.polygon->NumberOfPoints(), 3);
    ASSERT_FALSE(kept.picture.IsNil());
    EXPECT_EQ(kept.picture->Width(), 4);
    EXPECT_EQ(kept.picture, picture);
    EXPECT_EQ(kept.font, "Serif");
    EXPECT_EQ(kept.lowerLimit, 0.25);
    EXPECT_EQ(kept.z, 7.0);
    EXPECT_FALSE(kept.date.IsNil());
}

// A reference to a field is a reference to the object's own member: writes
// through it reach the object, which keeps reporting them.
TEST(FieldCopies, AReferenceToAFieldIsTheObjectsOwnField)
{
    const Ref<cNode> node = New<cNode>(1.0, 2.0);
    auto& pen = node->PenSize;
    auto& left = node->Left;
    auto& z = node->ZValue;
    pen = 5;
    left = 17;
    z = 3.5;
    EXPECT_EQ(node->PenSize, 5);
    EXPECT_EQ(node->Left, 17);
    EXPECT_EQ(node->ZValue, 3.5);
    // A field assigned from another object's field takes its value only.
    const Ref<cNode> other = New<cNode>(3.0, 4.0);
    other->PenSize = node->PenSize;
    other->Left = node->Left;
    node->PenSize = 9;
    EXPECT_EQ(other->PenSize, 5);
    EXPECT_EQ(other->Left, 17);
}

}  // namespace field_copy_tests
