#pragma once
// The root of every element the chart draws: a pixel box on the chart's surface
// with the display settings all elements share (colour, outline, background fill,
// gradient or picture, font, visibility, drag permissions, shadow settings) and a
// back reference to the owning chart.
//
// Every element is drawn through goDraw, which draws the shared parts in a fixed
// order and calls the element's own Event_Draw for its content.
#include "platform/Color.h"
#include "platform/Ref.h"
#include "platform/Types.h"

#include <memory>

class cOrvex;
class Graphics;
class Picture;

class cGraphObject : public std::enable_shared_from_this<cGraphObject> {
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
    Integer Top = 0;
    Integer Left = 0;
    Integer Width = 0;
    Integer Height = 0;
    Color goForeColor = RGB(0, 0, 0);
    Color DrawOutlineColour = RGB(0, 0, 0);
    Integer TextSize = 0;
    Integer VerticalAngle = 0;
    Boolean Visible = false;
    Boolean DrawOutline = false;
    Boolean HasBackgroundColor = false;
    Boolean HasGradient = false;
    Boolean HasShadow = false;
    Boolean DebugMode = false;
    Boolean IsDraggable = false;
    Boolean CanDragVertical = false;
    Boolean CanDragHorizontal = false;
    Boolean IsResizeable = false;
    Boolean ScaleBackGroundPicture = false;
    Ref<Picture> BackGroundPicture;
    String TextFont;
    Ref<Picture> ShadowPicture;
    BackRef<cOrvex> BaseOX;
    String Text;
    String OutLinePatternString;
    Integer SteepnessFactor = 0;
    Color ShadowColor = RGB(0, 0, 0);
    Integer ShadowDistance = 4;
    Double ShadowOpacity = 0.5;
    Double ShadowAngle = 0.5;
    Double ShadowSoftness = 0.5;
};
