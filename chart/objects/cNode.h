#pragma once
// One data point of a curve: its values, error limits, label (Text) and the marker
// that shows it: a named shape ("circle", "ring", "square"), a marker polygon or a
// picture. (Left, Top) is the pixel centre of the marker and (Width, Height) its
// size.
//
// A chart may hold a million points, so a point keeps only its own values: its
// marker look and display settings are shared with the points that look alike
// (SharedLook.h), its rarely set values take no room until set, polygon, picture
// and date are shared references, and nothing is allocated while a point is
// drawn, hit-tested or moved.
//
// Texts: every public member holds what it raises while it runs, a host's
// override included (platform/Holds.h).
#include "chart/objects/cGraphObject.h"
#include "chart/objects/goPolygon.h"
#include "chart/objects/NodeCurveLink.h"
#include "chart/objects/RareField.h"
#include "chart/objects/SharedLook.h"
#include "chart/objects/WatchedField.h"
#include "platform/Date.h"
#include "platform/Holds.h"
#include "platform/Numeric.h"
#include "platform/Picture.h"

// The values of a point that most points never set: kept apart, made when one
// of them is first set (RareField.h).
struct NodeRareValues {
    Ref<Date> DateX;
    Double XErrorLowerLimit = 0.0;
    Double YErrorUpperLimit = 0.0;
    Double XErrorUpperLimit = 0.0;
    Double YErrorLowerLimit = 0.0;
    Double ZValue = 0.0;
    Double ZError = 0.0;
    Double piePercentage = 0.0;
    Double yErrorInverseSquare = 0.0;
    Double yValueWeighted = 0.0;
    Double XvalueWeighted = 0.0;
    Double xWeightedDistance = 0.0;
    Double xScaledDistance = 0.0;
};

// Owns a point's rare values, made on the first write of one; never copied.
class ORVEX_SILENT("a point's rare values, a value") NodeRareStore {
public:
    NodeRareStore() = default;
    NodeRareStore(const NodeRareStore&) = delete;
    NodeRareStore& operator=(const NodeRareStore&) = delete;
    ~NodeRareStore() { delete values_; }
    // Nil while no rare value was set.
    const NodeRareValues* Get() const noexcept { return values_; }
    NodeRareValues& Make()
    {
        if (!values_) values_ = new NodeRareValues();
        return *values_;
    }

private:
    NodeRareValues* values_ = nullptr;
};

// How a point's marker looks, kept once for all points that look alike
// (SharedLook.h). Default values: a point's creation values.
struct ORVEX_SILENT("a point's marker look, a value") NodeLook {
    String Shape;
    Ref<goPolygon> thePolygon;
    Ref<Picture> NodePict;
    Integer ErrorBarCapWidth = 0;
    Integer PenSize = 1;
    Boolean Transparent = false;
    Boolean ShowErrorBars = false;
    // The turn, in degrees, that the polygon or picture already carries (cNode::RotateNode).
    Integer markerAngle = 0;

    bool operator==(const NodeLook&) const = default;
};

// The point's fields that its curve's kept results depend on: the data values and
// error limits, and what tells whether and how its marker paints. Writing one
// with a new value tells the point's curve (WatchedField.h). Also the point's
// rarely set values, which take no room until one is set.
struct ORVEX_HELD_BY_WORK("the field block: what it runs is its fields' writes and reads") NodeFields {
    enum Id {
        kX, kY, kXLower, kYUpper, kXUpper, kYLower, kPen, kHighlight, kTransparent, kBars, kShape, kPolygon, kPict,
        kCapWidth, kDate, kZ, kZError, kPie, kInverseSquare, kYWeighted, kXWeighted, kXWeightedDistance, kXScaledDistance
    };
    template <int Id>
    static std::size_t FieldOffset() noexcept;

    NodeFields(const NodeFields&) = delete;
    NodeFields& operator=(const NodeFields&) = delete;

protected:
    // A block is made only as the base of a cNode: its fields report their
    // writes through the cNode that holds it.
    NodeFields() = default;

public:
    const NodeRareValues* RareStore() const noexcept { return rare_.Get(); }
    NodeRareValues& MakeRareStore() { return rare_.Make(); }
    const NodeLook& LookStore() const noexcept { return markerLook_.Get(); }
    SharedLook<NodeLook>& LookHolder() noexcept { return markerLook_; }
    // Through the point's curve link (defined after cNode, which holds it).
    static void FieldWritten(NodeFields& block, FieldEffect effect) noexcept;
    static void FieldWriting(NodeFields& block) noexcept;
    template <int Id, class T>
    using Field = WatchedField<NodeFields, Id, T, FieldEffect::Drawing>;

    // X and Y: a change makes the curve's sums, extremes and mapping stale.
    WatchedField<NodeFields, kX, Double, FieldEffect::Sums> XValue;
    WatchedField<NodeFields, kY, Double, FieldEffect::Sums> YValue;
    // Whether the point is drawn highlighted.
    Field<kHighlight, Boolean> Highlight = false;

    template <int Id, class T, T NodeLook::*Member>
    using Look = LookField<NodeFields, Id, NodeLook, T, Member, kWatched, FieldEffect::Drawing>;
    // Pen width and height of the marker.
    [[no_unique_address]] Look<kPen, Integer, &NodeLook::PenSize> PenSize;
    // Shape or polygon: outline only (True) or filled; picture: white shows through.
    [[no_unique_address]] Look<kTransparent, Boolean, &NodeLook::Transparent> Transparent;
    [[no_unique_address]] Look<kBars, Boolean, &NodeLook::ShowErrorBars> ShowErrorBars;
    // Marker name, compared without regard to case; "bar" changes the hit test.
    [[no_unique_address]] Look<kShape, String, &NodeLook::Shape> Shape;
    // Marker outline in pixels; drawn and hit-tested instead of Shape. Shared with
    // whoever handed it over.
    [[no_unique_address]] Look<kPolygon, Ref<goPolygon>, &NodeLook::thePolygon> thePolygon;
    // Picture drawn as the marker instead of polygon and shape; shared.
    [[no_unique_address]] Look<kPict, Ref<Picture>, &NodeLook::NodePict> NodePict;
    // Cap size of the error bars; negative: none set (the curve uses Width div 2).
    [[no_unique_address]] LookField<NodeFields, kCapWidth, NodeLook, Integer, &NodeLook::ErrorBarCapWidth>
        ErrorBarCapWidth;

    template <int Id, class T, T NodeRareValues::*Member>
    using Rare = RareField<NodeFields, Id, NodeRareValues, T, Member>;
    template <int Id, Double NodeRareValues::*Member>
    using RareLimit = RareField<NodeFields, Id, NodeRareValues, Double, Member, kWatched, FieldEffect::Extremes>;
    // Error bar lengths (distances from the value, not positions); most points
    // have none.
    [[no_unique_address]] RareLimit<kXLower, &NodeRareValues::XErrorLowerLimit> XErrorLowerLimit;
    [[no_unique_address]] RareLimit<kYUpper, &NodeRareValues::YErrorUpperLimit> YErrorUpperLimit;
    [[no_unique_address]] RareLimit<kXUpper, &NodeRareValues::XErrorUpperLimit> XErrorUpperLimit;
    [[no_unique_address]] RareLimit<kYLower, &NodeRareValues::YErrorLowerLimit> YErrorLowerLimit;
    // Date of a point added by date; shared.
    [[no_unique_address]] Rare<kDate, Ref<Date>, &NodeRareValues::DateX> DateX;
    [[no_unique_address]] Rare<kZ, Double, &NodeRareValues::ZValue> ZValue;
    [[no_unique_address]] Rare<kZError, Double, &NodeRareValues::ZError> ZError;
    // Share of the pie in percent, set by the curve's pie drawing.
    [[no_unique_address]] Rare<kPie, Double, &NodeRareValues::piePercentage> piePercentage;
    // Work values of the curve's weighted statistics.
    [[no_unique_address]] Rare<kInverseSquare, Double, &NodeRareValues::yErrorInverseSquare> yErrorInverseSquare;
    [[no_unique_address]] Rare<kYWeighted, Double, &NodeRareValues::yValueWeighted> yValueWeighted;
    [[no_unique_address]] Rare<kXWeighted, Double, &NodeRareValues::XvalueWeighted> XvalueWeighted;
    [[no_unique_address]] Rare<kXWeightedDistance, Double, &NodeRareValues::xWeightedDistance> xWeightedDistance;
    [[no_unique_address]] Rare<kXScaledDistance, Double, &NodeRareValues::xScaledDistance> xScaledDistance;

    // The shared marker look.
    SharedLook<NodeLook> markerLook_;
    // The side store of the rare values. (A member like the others: the block
    // keeps one access level, which its fixed layout needs.)
    NodeRareStore rare_;
};
ORVEX_WATCHED_OFFSET(NodeFields, kX, XValue)
ORVEX_WATCHED_OFFSET(NodeFields, kY, YValue)
ORVEX_WATCHED_OFFSET(NodeFields, kXLower, XErrorLowerLimit)
ORVEX_WATCHED_OFFSET(NodeFields, kYUpper, YErrorUpperLimit)
ORVEX_WATCHED_OFFSET(NodeFields, kXUpper, XErrorUpperLimit)
ORVEX_WATCHED_OFFSET(NodeFields, kYLower, YErrorLowerLimit)
ORVEX_WATCHED_OFFSET(NodeFields, kPen, PenSize)
ORVEX_WATCHED_OFFSET(NodeFields, kHighlight, Highlight)
ORVEX_WATCHED_OFFSET(NodeFields, kTransparent, Transparent)
ORVEX_WATCHED_OFFSET(NodeFields, kBars, ShowErrorBars)
ORVEX_WATCHED_OFFSET(NodeFields, kShape, Shape)
ORVEX_WATCHED_OFFSET(NodeFields, kPolygon, thePolygon)
ORVEX_WATCHED_OFFSET(NodeFields, kPict, NodePict)
ORVEX_WATCHED_OFFSET(NodeFields, kCapWidth, ErrorBarCapWidth)
ORVEX_WATCHED_OFFSET(NodeFields, kDate, DateX)
ORVEX_WATCHED_OFFSET(NodeFields, kZ, ZValue)
ORVEX_WATCHED_OFFSET(NodeFields, kZError, ZError)
ORVEX_WATCHED_OFFSET(NodeFields, kPie, piePercentage)
ORVEX_WATCHED_OFFSET(NodeFields, kInverseSquare, yErrorInverseSquare)
ORVEX_WATCHED_OFFSET(NodeFields, kYWeighted, yValueWeighted)
ORVEX_WATCHED_OFFSET(NodeFields, kXWeighted, XvalueWeighted)
ORVEX_WATCHED_OFFSET(NodeFields, kXWeightedDistance, xWeightedDistance)
ORVEX_WATCHED_OFFSET(NodeFields, kXScaledDistance, xScaledDistance)
static_assert(std::is_standard_layout_v<NodeFields>);

class cNode : public cGraphObject, public NodeFields {
public:
    // The full constructor. A picture sets the point's size to its own and is made
    // transparent (white shows through); a polygon is kept (not copied), sized to
    // width × height, and its bounding box becomes the point's size.
    cNode(const String& text, Double x, Double y, Integer width, Integer height, const String& shape,
          Ref<goPolygon> polygon, Color colour, Ref<Picture> picture, Boolean transparent);
    // A black 2 × 2 "Circle" point at (x, y) with an empty label.
    cNode(Double x, Double y);

    // Hit test: the polygon when there is one, else the box that starts at
    // (Left, Top) for a "bar", else the box centred on (Left, Top). Visibility is
    // not tested.
    Boolean IsWithIn(Integer x, Integer y) override;
    // Puts the centre at (x, y) and re-centres the polygon's box on (x − 1, y − 1)
    // (its middle, a half rounded down, wherever the point lies).
    // A point far off the chart, up to the edge of the Integer range, has its
    // polygon stop where the whole box still fits: the marker keeps its shape, and
    // is turned, resized and copied there as it would be in view (Polygon.h).
    void Move(Integer x, Integer y) override;
    // Releases the polygon and the owner, then the base's references.
    void Destructor() override;

    // Draws the marker and, for a highlighted point, an oval in DrawOutlineColour.
    // Leaves the point's PenSize on the surface.
    void Event_Draw(Graphics& g) override;
    // A new point with this point's settings and a polygon of its own; nil after a
    // failure. This point and what it shares are left unchanged.
    virtual Ref<cNode> Clone();
    // Adds degrees to VerticalAngle and turns the marker to match.
    virtual void Rotate(Integer degrees);
    // Adds 90 degrees to VerticalAngle and turns the marker to match.
    virtual void Rotate();
    // Turns the marker to VerticalAngle (clockwise on the screen for a growing
    // angle). A picture turns in quarter turns only; at other angles it is kept as
    // it is until the angle again differs from its own turn by quarter turns. A
    // turned polygon stands where Move puts it for the point its box was placed
    // for, so moving the point again leaves it where it is.
    virtual void RotateNode();
    // Empties the point before it is released.
    virtual void Close();
    // Whether the point is a plain one: drawn, moved and copied as a point of
    // this class, so that its curve may paint its marker itself, move it by
    // writing its place, keep copies of it as values and make them later with
    // Clone. True for a point of exactly this class; a class of its own
    // answers False, so that its own drawing, Move and Clone are always
    // called, unless it overrides this to answer True (it then promises that
    // they do nothing more than this class's). The library asks whether an
    // object is of its own class one way, and this answer is that way's.
    virtual bool IsPlain() const noexcept;

    // Points are shared, never copied as values: Clone makes a copy.
    cNode(const cNode&) = delete;
    cNode& operator=(const cNode&) = delete;

    // (The watched fields, the marker look and the rarely set values are in the
    // block above.)

private:
    struct CloneOf {};
    // (The curve makes the points it keeps as values as Clone makes them, but
    // gives up one it cannot make without Clone's report:
    // cCurve::MakeLazyPoints.)
    friend class cCurve;

public:
    // The copy Clone makes (only Clone and the curve can name the tag),
    // sharing this point's looks where the copy's settings are the same.
    cNode(CloneOf, const cNode& from, Ref<goPolygon> polygon);

private:
    // The constructors, inside the hold their public twins open.
    cNode(const ConstructionHold&, const String& text, Double x, Double y, Integer width, Integer height,
          const String& shape, Ref<goPolygon> polygon, Color colour, Ref<Picture> picture, Boolean transparent);
    cNode(const ConstructionHold&, Double x, Double y);
    cNode(const ConstructionHold&, CloneOf, const cNode& from, Ref<goPolygon> polygon);

    // The turn the current polygon or picture carries (NodeLook::markerAngle).
    Integer MarkerAngle() const noexcept { return markerLook_.Get().markerAngle; }
    void SetMarkerAngle(Integer angle);
};

inline void NodeFields::FieldWritten(NodeFields& block, FieldEffect effect) noexcept
{
    static_cast<cNode&>(block).CurveLink.ForEachCurve([&](cCurve& curve) { NodeFieldChanged(curve, effect, block); });
}

inline void NodeFields::FieldWriting(NodeFields& block) noexcept
{
    const cNode& node = static_cast<const cNode&>(block);
    node.CurveLink.ForEachCurve([&](cCurve& curve) { NodeValueWriting(curve, node); });
}

// A point whose X and Y are finite numbers has a place in an x-y graph; any other
// point is not drawn there, is not hit by the pointer, and the join line has a
// gap where it stands.
inline bool HasPlace(const cNode& node) noexcept { return IsFinite(node.XValue) && IsFinite(node.YValue); }
