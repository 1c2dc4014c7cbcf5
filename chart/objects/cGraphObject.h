#pragma once
// The root of every element the chart draws: a pixel box on the chart's surface
// with the display settings all elements share (colour, outline, background fill,
// gradient or picture, font, visibility, drag permissions, shadow settings) and a
// back reference to the owning chart.
//
// Every element is drawn through goDraw, which draws the shared parts in a fixed
// order and calls the element's own Event_Draw for its content.
#include "chart/objects/NodeCurveLink.h"
#include "chart/objects/WatchedField.h"

#include "platform/Color.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "platform/Types.h"

#include <cstddef>
#include <memory>

class cOrvex;
class Graphics;

// The fields that tell whether and where an object paints: the box, the colour,
// visibility and what goDraw paints besides the object's own content. Writing one
// with a new value tells the curve the object is a point of (WatchedField.h).
// (Packed first in the object: a curve's drawing reads these of every point.)
struct GraphObjectFields {
    enum Id { kTop, kLeft, kWidth, kHeight, kForeColor, kVisible, kBackground, kShadow, kDebug, kOutline, kPicture };
    template <int Id>
    static std::size_t FieldOffset() noexcept;
    static void FieldWritten(GraphObjectFields& block, FieldEffect effect) noexcept
    {
        block.watch_.Report(effect, block);
    }
    static void FieldReading(const GraphObjectFields& block) noexcept { block.watch_.PlaceDue(); }

    template <int Id, class T>
    using Field = WatchedField<GraphObjectFields, Id, T, FieldEffect::Drawing>;

    WatchedField<GraphObjectFields, kTop, Integer, FieldEffect::Place> Top = 0;
    WatchedField<GraphObjectFields, kLeft, Integer, FieldEffect::Place> Left = 0;
    Field<kWidth, Integer> Width = 0;
    Field<kHeight, Integer> Height = 0;
    Field<kForeColor, Color> goForeColor = RGB(0, 0, 0);
    Field<kVisible, Boolean> Visible = false;
    Field<kBackground, Boolean> HasBackgroundColor = false;
    Field<kShadow, Boolean> HasShadow = false;
    Field<kDebug, Boolean> DebugMode = false;
    Field<kOutline, Boolean> DrawOutline = false;
    Field<kPicture, Ref<Picture>> BackGroundPicture;

    // Where writes are reported (nowhere unless a point's curve holds the object).
    FieldWatch watch_;
};
ORVEX_WATCHED_OFFSET(GraphObjectFields, kTop, Top)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kLeft, Left)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kWidth, Width)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kHeight, Height)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kForeColor, goForeColor)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kVisible, Visible)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kBackground, HasBackgroundColor)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kShadow, HasShadow)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kDebug, DebugMode)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kOutline, DrawOutline)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kPicture, BackGroundPicture)
static_assert(std::is_standard_layout_v<GraphObjectFields>);

class cGraphObject : public std::enable_shared_from_this<cGraphObject>, public GraphObjectFields {
public:
    // Only the creation values below: invisible, black, no box. The zoom undo
    // record is made this way and keeps them.
    cGraphObject() = default;
    // The box as given (no check of sign or size), then the goInit values.
    cGraphObject(Integer Left, Integer Top, Integer Width, Integer Height);
    virtual ~cGraphObject() = default;

    // True when the object is visible and (x, y) lies in the box, both edges included.
    virtual Boolean IsWithIn(Integer x, Integer y);
    virtual void Move(Integer x, Integer y);
    // Draws background, background picture, shadow picture, the element's own
    // content (Event_Draw) and the outline into g. A nil g draws nothing.
    virtual void goDraw(Graphics* g);
    void goDraw(Graphics& g) { goDraw(&g); }
    void goDraw(const Ref<Graphics>& g) { goDraw(g.Raw()); }
    virtual void resized(Integer w, Integer h);
    virtual void Position(Integer Left, Integer Top, Integer Width, Integer Height);
    // Returns the display settings to their defaults; leaves the box, Text, BaseOX
    // and HasShadow alone.
    virtual void goInit();
    // Fills the box with Height + 1 lines whose chosen channel (1 red, 2 green,
    // any other blue) falls from SteepnessFactor on the top line to 0 on the bottom
    // line. direction is "down" or "up" (drawing order only); anything else draws nothing.
    virtual void DrawBackGroundGradient(Graphics& g, const String& direction, Integer channel);
    // A new picture holding p turned a quarter turn anticlockwise; nil for a nil p
    // or when the picture or its pixels cannot be had.
    virtual Ref<Picture> RotatePicture(const Ref<Picture>& p);
    // Releases the chart and background-picture references.
    virtual void Destructor();
    // Hook for building a shadow picture; the base draws and builds nothing.
    virtual void DrawShadow(Graphics& g);

    // The element's own drawing, called by goDraw between the background and the
    // outline. An object without content draws nothing here.
    virtual void Event_Draw(Graphics& g);

    // Creation values; goInit sets the display settings to its own values.
    // (Ordered for memory: what drawing reads for every object comes first, and the
    // fields are packed without gaps; a chart may hold a million data points.)
    // (Top, Left, Width, Height, goForeColor, Visible, HasBackgroundColor,
    // HasShadow, DebugMode, DrawOutline and BackGroundPicture are in the field
    // block above.)
    Color DrawOutlineColour = RGB(0, 0, 0);
    Integer TextSize = 0;
    Integer VerticalAngle = 0;
    Integer SteepnessFactor = 0;
    Color ShadowColor = RGB(0, 0, 0);
    Integer ShadowDistance = 4;
    Boolean HasGradient = false;
    Boolean IsDraggable = false;
    Boolean CanDragVertical = false;
    Boolean CanDragHorizontal = false;
    Boolean IsResizeable = false;
    Boolean ScaleBackGroundPicture = false;
    String TextFont;
    Ref<Picture> ShadowPicture;
    BackRef<cOrvex> BaseOX;
    String Text;
    String OutLinePatternString;
    Double ShadowOpacity = 0.5;
    Double ShadowAngle = 0.5;
    Double ShadowSoftness = 0.5;
};
