#pragma once
// The root of every element the chart draws: a pixel box on the chart's surface
// with the display settings all elements share (colour, outline, background fill,
// gradient or picture, font, visibility, drag permissions, shadow settings) and a
// back reference to the owning chart (BaseOX), which reads nil once that chart
// is gone, whoever still holds the object. (A chart's end therefore writes
// into no object; which chart a point belongs to is cCurve::ChartOfAdded.)
//
// Every element is drawn through goDraw, which draws the shared parts in a fixed
// order and calls the element's own Event_Draw for its content.
//
// Texts: every public member holds what it raises while it runs, a host's
// override included (platform/Holds.h). The field block's watched fields are
// the exception: a write or a read of one runs only its curve's work, which
// holds its own texts (WatchedField.h).
#include "chart/objects/CompactText.h"
#include "chart/objects/NodeCurveLink.h"
#include "chart/objects/SharedLook.h"
#include "chart/objects/WatchedField.h"

#include "platform/Color.h"
#include "platform/Holds.h"
#include "platform/Messages.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "platform/Types.h"

#include <cstddef>
#include <memory>

class Graphics;

class cOrvex;

// The display settings that nearly all objects share, kept once for all objects
// with the same settings (SharedLook.h). Default values: an object's creation
// values.
struct ORVEX_SILENT("display settings, a value") GraphObjectLook {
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
    String OutLinePatternString;
    Ref<Picture> BackGroundPicture;
    Double ShadowOpacity = 0.5;
    Double ShadowAngle = 0.5;
    Double ShadowSoftness = 0.5;

    // The settings goInit gives.
    static GraphObjectLook AtInit();
    // True when the shadow settings are those goInit gives.
    bool ShadowsAtInit() const noexcept;
    bool operator==(const GraphObjectLook&) const = default;
};

// The fields that tell whether and where an object paints: the box, the colour,
// visibility and what goDraw paints besides the object's own content. Writing one
// with a new value tells the curve the object is a point of (WatchedField.h).
// (Packed first in the object: a curve's drawing reads these of every point.)
// Then the shared display settings, which take no room in the object.
struct ORVEX_HELD_BY_WORK("the field block: what it runs is its fields' writes and reads") GraphObjectFields {
    enum Id {
        kTop, kLeft, kWidth, kHeight, kForeColor, kVisible, kBackground, kShadow, kDebug, kOutline, kPicture,
        kOutlineColour, kTextSize, kVerticalAngle, kSteepness, kShadowColor, kShadowDistance, kGradient, kDraggable,
        kDragVertical, kDragHorizontal, kResizeable, kScalePicture, kTextFont, kShadowPicture, kBaseOX,
        kOutlinePattern, kShadowOpacity, kShadowAngle, kShadowSoftness
    };
    template <int Id>
    static std::size_t FieldOffset() noexcept;
    static void FieldWritten(GraphObjectFields& block, FieldEffect effect) noexcept
    {
        block.CurveLink.ForEachCurve([&](cCurve& curve) { NodeFieldChanged(curve, effect, block); });
    }
    static void FieldReading(const GraphObjectFields& block) noexcept { block.CurveLink.PlaceDue(); }
    const GraphObjectLook& LookStore() const noexcept { return objectLook_.Get(); }
    SharedLook<GraphObjectLook>& LookHolder() noexcept { return objectLook_; }

    template <int Id, class T>
    using Field = WatchedField<GraphObjectFields, Id, T, FieldEffect::Drawing>;
    template <int Id, class T, T GraphObjectLook::*Member>
    using Look = LookField<GraphObjectFields, Id, GraphObjectLook, T, Member>;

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
    [[no_unique_address]] LookField<GraphObjectFields, kPicture, GraphObjectLook, Ref<Picture>,
                                    &GraphObjectLook::BackGroundPicture, kWatched, FieldEffect::Drawing>
        BackGroundPicture;

    [[no_unique_address]] Look<kOutlineColour, Color, &GraphObjectLook::DrawOutlineColour> DrawOutlineColour;
    [[no_unique_address]] Look<kTextSize, Integer, &GraphObjectLook::TextSize> TextSize;
    [[no_unique_address]] Look<kVerticalAngle, Integer, &GraphObjectLook::VerticalAngle> VerticalAngle;
    [[no_unique_address]] Look<kSteepness, Integer, &GraphObjectLook::SteepnessFactor> SteepnessFactor;
    [[no_unique_address]] Look<kShadowColor, Color, &GraphObjectLook::ShadowColor> ShadowColor;
    [[no_unique_address]] Look<kShadowDistance, Integer, &GraphObjectLook::ShadowDistance> ShadowDistance;
    [[no_unique_address]] Look<kGradient, Boolean, &GraphObjectLook::HasGradient> HasGradient;
    [[no_unique_address]] Look<kDraggable, Boolean, &GraphObjectLook::IsDraggable> IsDraggable;
    [[no_unique_address]] Look<kDragVertical, Boolean, &GraphObjectLook::CanDragVertical> CanDragVertical;
    [[no_unique_address]] Look<kDragHorizontal, Boolean, &GraphObjectLook::CanDragHorizontal> CanDragHorizontal;
    [[no_unique_address]] Look<kResizeable, Boolean, &GraphObjectLook::IsResizeable> IsResizeable;
    [[no_unique_address]] Look<kScalePicture, Boolean, &GraphObjectLook::ScaleBackGroundPicture> ScaleBackGroundPicture;
    [[no_unique_address]] Look<kTextFont, String, &GraphObjectLook::TextFont> TextFont;
    [[no_unique_address]] Look<kShadowPicture, Ref<Picture>, &GraphObjectLook::ShadowPicture> ShadowPicture;
    [[no_unique_address]] Look<kBaseOX, BackRef<cOrvex>, &GraphObjectLook::BaseOX> BaseOX;
    [[no_unique_address]] Look<kOutlinePattern, String, &GraphObjectLook::OutLinePatternString> OutLinePatternString;
    [[no_unique_address]] Look<kShadowOpacity, Double, &GraphObjectLook::ShadowOpacity> ShadowOpacity;
    [[no_unique_address]] Look<kShadowAngle, Double, &GraphObjectLook::ShadowAngle> ShadowAngle;
    [[no_unique_address]] Look<kShadowSoftness, Double, &GraphObjectLook::ShadowSoftness> ShadowSoftness;

    // Where writes are reported: the curves that hold the object as a point,
    // each added by its curve when it takes the point in (none for any other
    // object).
    CurveLinkSlot CurveLink;
    // The shared display settings.
    SharedLook<GraphObjectLook> objectLook_;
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
ORVEX_WATCHED_OFFSET(GraphObjectFields, kOutlineColour, DrawOutlineColour)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kTextSize, TextSize)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kVerticalAngle, VerticalAngle)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kSteepness, SteepnessFactor)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kShadowColor, ShadowColor)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kShadowDistance, ShadowDistance)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kGradient, HasGradient)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kDraggable, IsDraggable)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kDragVertical, CanDragVertical)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kDragHorizontal, CanDragHorizontal)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kResizeable, IsResizeable)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kScalePicture, ScaleBackGroundPicture)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kTextFont, TextFont)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kShadowPicture, ShadowPicture)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kBaseOX, BaseOX)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kOutlinePattern, OutLinePatternString)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kShadowOpacity, ShadowOpacity)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kShadowAngle, ShadowAngle)
ORVEX_WATCHED_OFFSET(GraphObjectFields, kShadowSoftness, ShadowSoftness)
static_assert(std::is_standard_layout_v<GraphObjectFields>);

class cGraphObject : public GraphObjectFields {
public:
    // Only the creation values below: invisible, black, no box; goInit is not run.
    cGraphObject();
    // The box as given (no check of sign or size), then the goInit values.
    cGraphObject(Integer Left, Integer Top, Integer Width, Integer Height);
    virtual ~cGraphObject() = default;

    // True when the object is visible and (x, y) lies in the box, both edges included.
    virtual Boolean IsWithIn(Integer x, Integer y);
    virtual void Move(Integer x, Integer y);
    // Draws background, background picture, shadow picture, the element's own
    // content (Event_Draw) and the outline into g. A nil g draws nothing.
    virtual void goDraw(Graphics* g);
    void goDraw(Graphics& g)
    {
        const MessageBatch held;
        goDraw(&g);
    }
    void goDraw(const Ref<Graphics>& g)
    {
        const MessageBatch held;
        goDraw(g.Raw());
    }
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
    // (The box, colour, visibility and the shared display settings are in the
    // field block above.)
    // The label: a point's own number, most often (short texts take no allocation).
    CompactText Text;

protected:
    // The constructors, inside the hold their public twins open (or a
    // derived class's constructor: one hold for the whole object).
    explicit cGraphObject(const ConstructionHold&);
    cGraphObject(const ConstructionHold&, Integer Left, Integer Top, Integer Width, Integer Height);
};
