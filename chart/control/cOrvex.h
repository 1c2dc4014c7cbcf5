#pragma once
// The chart control: a canvas that owns everything drawn in it (curves, axes,
// title, legend, plot region, curve separators), lays it out, renders it through a
// cached picture and reports to its host through events.
//
// Life of a control: made (collections hold only their unused element 0), given
// its layout values, then opened. Opening runs Event_Open once: it sets every
// default, makes the plot region, the five axes "X", "Y", "X2", "Y2", "Z", the
// title and the legend, raises the host's Open event and lays the chart out at the
// control's size of that moment. It does not draw: the first paint renders the
// chart.
//
// Opening a chart. A host puts the chart into a Qt layout of its own: it adds the
// chart's widget (Widget(), see platform/Control.h), gives it its size first, then
// opens it with OpenControl():
//
//     cOrvex chart;
//     chart.Open = [&] { ... };            // the host's handlers, if any
//     chart.LayOutWhenResized = true;      // laid out again at every new size
//     layout->addWidget(chart.Widget());
//     hostWidget.show();                   // the layout sizes the chart's widget
//     chart.OpenControl();                 // opened at that size
//     chart.AddNode("Prices", 1.0, 2.5);   // ... the host's data, then
//     chart.ChartResized();                // lays out and draws
//
// Without LayOutWhenResized the host calls ChartResized() itself after each change
// of the chart's size.
// The chart's events (below) are the host's to attach; only the chart raises
// them, so `chart.Open()` does not compile: Open is the event, not the opening.
//
// Names and numbers. Curves and axes are found by name (their Text; letter case
// ignored; of equal names the first wins) or by number: the collections are used
// from index 1 (element 0 is left out), so a curve number is valid from 1 to
// NumberOfCurves(), an axis number from 1 to NumberOfAxes(). After opening the axes
// are "X" and "Y" (shown), "X2", "Y2" and "Z" (hidden), at 1 to 5; every new curve
// is plotted against "X" and "Y".
//
// Redrawing. Adding, clearing and the plain setters change the model only; the host
// then calls ChartResized() (lays out, maps every curve again and draws) or
// DrawGraph() (draws the model as it stands). A member that redraws says so below.
//
// Fonts. The title and the axis captions are measured when they are given their
// texts (TitleChange, AXISChangeLabelText, the opening). When the application
// font (any of its attributes), the fonts installed or registered, or the font
// substitutions have changed since, the next layout or drawing measures them
// again as if they were given their texts now: a turned or styled caption's
// picture is made anew, and a place the chart worked out from a measure (the
// title centred by TitleCentre, then scaled by each layout; the "Y" caption
// centred on its axis by its height; the "Y" and "Y2" captions placed at the
// opening by their texts' widths) is worked out again from the new measure,
// unless the caption has been moved since (a drag, Move, or a place written):
// the host's place stays. The chart then draws what a new chart given the
// same steps draws, without the host giving any text again.
//
// Memory. Besides its model, a chart keeps what it measured and drew of its
// texts: its picture's surface at most Graphics::kMemoBudget bytes (10,656
// KiB: fonts, widths, lines, shaped texts and the fonts they are kept in,
// text pictures; Graphics.h) and
// each axis at most cAxis::kTickTextsBudget bytes (512 KB) of tick labels
// formatted. Each memo lets go of what its last two turns did not ask for
// (a turn comes at a drawing, once a few hundred texts were looked for since
// the last; Memo.h), so a chart whose tick labels scroll holds what its
// recent drawings draw.
//
// A class of the host's own. The members are virtual; an override runs inside
// the member of the chart or a curve that calls it (a layout calls
// NumberOfCurves, a curve's CalculateAllStats its CalcSums): what it writes
// through references it keeps to a curve's points (cCurve::Node) is seen by the
// next member the host calls, not by the one it runs in.
//
// Mistakes and messages. The chart reports through the platform's message sink
// (MsgBox: a modal box, unless the host sets a sink of its own with SetMessageSink,
// platform/Messages.h). Every public member of the chart, of its curves and of
// the objects they hold, constructors included, holds the messages and debug-log
// lines raised while it runs, a host's override and handler included, and gives
// them to the sink when it has finished with the chart, each distinct text once
// (platform/Holds.h has the rule and its few exceptions), wherever it is called
// from: the top level, a handler, or the host's own code in a nested event loop
// (a modal dialog the host runs from a handler of another call: the member's
// texts come when it has finished, before the outer call has). So does every
// event Qt raises: a paint's are handed to the event loop, which shows them
// after the events already waiting there (or as the application or the
// program ends). What a host's plain write of a point's field, or read of a
// curve's result, runs of the curve's work is held until that work is over and
// handed to the event loop; where no loop will take it (before the loop has
// first turned, where most hosts build their charts, or after it has returned)
// it reaches the sink as the work ends, before the host's statement goes on
// (Messages.h, rule 2). The sink then
// runs as the host's own code: it may delete the chart, call any member, or
// write through references it keeps to points (what it writes is seen by the
// next member called). A sink may throw: its exception reaches the caller of
// the member that held the message (in an event that Qt raised, and while an
// exception is in flight, it goes no further), and each held text it failed to
// show is written to the debug log. A nil entry the host put into Curve or Axis
// shows "Error. nilObjectException" from the lookups that reach it; the counts
// (NumberOfCurves, NumberOfAxes) report nothing.
//
// Threads. The chart belongs to the thread of the application object (the GUI
// thread): make it, call it and delete it there. Texts raised on another
// thread never reach the sink there: they are handed to the GUI thread and
// shown from its event loop, or, when it does not turn again, as the
// application quits or goes or the program ends (Messages.h, rule 6).
//
// What reaches the sink:
//   - a curve number that names no curve given to AddNode(number, …):
//     AddNode(99, 1.0, 2.0) shows "Could not add Node to curve as the specified
//     curve was not present"; a nil node, a nil date and a failed copy of the
//     last point show their texts too (each adding member says which);
//   - a failure inside an operation (a nil entry in a collection, a nil object
//     the operation needs): the operation's fixed text ("Error. nilObjectException",
//     "Error. ObjectException", …); the operation then returns normally with what
//     it had done so far.
// What is silent: anywhere else, a name that no curve or axis has and a number
// outside 1 … the count make the member do nothing and answer -1, nil, False or "".
// CurveColour("NoSuchCurve", c), AXISSetVisible("NoSuchAxis", b) and
// CurveSetVisible(42, b) change nothing and show nothing; GetNode("Line", 999999)
// is nil; AddColouredNode(99, …) adds nothing. The members that add to a named
// curve make a missing curve instead: AddNode("New", x, y) starts the curve "New".
#include "chart/curves/CommandTurns.h"
#include "chart/control/CaptionPlaces.h"
#include "chart/control/CurveNames.h"

#include "platform/Array.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Event.h"
#include "platform/Holds.h"
#include "platform/Ref.h"
#include "platform/Types.h"

#include <cstdint>
#include <memory>

class cAxis;
class cCurve;
class cCurveSeparator;
class cGraphObject;
class cLegend;
class cMarchingAntsMarquee;
class cNode;
class cText;
class cUndoSizeChange;
class Date;
class ConstructionHold;
class EditField;
class goPolygon;
class NodeTip;
class Picture;

class cOrvex : public Canvas {
public:
    // Creates the five collections with their element 0 and a plain plot region;
    // everything else waits for the opening.
    cOrvex();
    ~cOrvex() override;

    // ---- Fields, in declaration order -------------------------------------------

    // The curves in the order added, from index 1; a curve's idx is its index here.
    Array<Ref<cCurve>> Curve;
    // The chart's title caption: hidden after opening (set title->Visible), text
    // set with TitleChange, draggable by the user.
    Ref<cText> title;
    // The axes in the order added, from index 1; found by name (their Text).
    Array<Ref<cAxis>> Axis;
    // The title editor: an editor shown over the chart to edit the title in place.
    // Nil, and a host leaves it nil (it sets the title's text with TitleChange);
    // while it is nil the chart has no title editor to close or to wait for.
    Ref<EditField> InLineEditField;
    // Fill of the whole control behind everything else (white after opening).
    Color BackGroundColour;
    // The plot region: the control's size less the four insets.
    Ref<cGraphObject> GraphRegion;
    // Pixels from the control's left edge to the plot region (50 after opening).
    Integer RegionGraphInsetDistanceLeft = 0;
    // Tick count of the last release not taken by the host.
    Integer LastMouseUp = 0;
    // Pointer position of the last press, drag step or release.
    Integer lastX = 0;
    Integer lastY = 0;
    // Largest distances in pixels between the two releases of a double click.
    Integer yDoubleClickRange = 0;
    Integer xDoubleClickRange = 0;
    // Declared; nothing reads or writes it.
    Ref<cText> Stats;
    // The legend box: one row per visible curve. See cLegend for its defaults
    // and how to show and place it.
    Ref<cLegend> Legend;
    // Kept for the host's own loading guard; the control never reads it.
    Boolean IgnoreChange = false;
    // The title, legend or axis title being dragged, or the zoom marquee.
    Ref<cGraphObject> DragGraphObject;
    // A two-pixel bevel around the control (on after opening).
    Boolean BevelledOutline = false;
    // Show the node tip when the pointer rests on a data point (on after opening).
    Boolean ShowNodeInfo = false;
    // Pixels from the plot region to the control's right edge, from the control's
    // top edge to the region, from the region to the bottom edge (50 each after
    // opening; the next ChartResized applies a change).
    Integer RegionGraphInsetDistanceRight = 0;
    Integer RegionGraphInsetDistanceTop = 0;
    Integer RegionGraphInsetDistanceBottom = 0;
    // A double click on a data point raises NodeDoubleClick (on after opening).
    Boolean AllowNodeDoubleClick = false;
    // Dotted grid lines across the plot region.
    Boolean ShowHorizontalGrid = false;
    Boolean ShowVerticalGrid = false;
    // The zoom undo stack: a Ctrl-release that zooms pushes the ranges "X" and "Y"
    // had before, a Ctrl+Alt click takes the latest back (the axes auto-size again
    // once the stack is empty). Its count is UBound(), the latest entry at the
    // upper bound; a host reads the count and otherwise leaves it alone.
    Array<Ref<cUndoSizeChange>> UndoResizeBuffer;
    // Declared; nothing reads or writes it.
    String GraphName;
    // TitleChange re-centres the title over the plot region (on after opening).
    Boolean TitleKeepCentred = false;
    // Curve indices in drawing order, from index 1; the last is drawn on top.
    Array<Integer> CurveDrawOrder;
    // Graph-type codes, 0 until the opening sets them (SetConstants); a curve's
    // CurveType holds one. Code 1: x-y plot (lines, markers), every new curve's.
    Integer k2DCartesian = 0;
    // Code 2: pie, one slice per point, in the point's colour.
    Integer k2DPie = 0;
    // Code 3: vertical columns, one bar per point of the curve in index order; X
    // places nothing. With n points the pitch is the plot region's width less the
    // Width of the curve's point of greatest X (MaxXNodePos), divided by n and
    // rounded. Bar i's left edge lies BarGraphOffset + (i − 1) × pitch + pitch / 2
    // (halved towards zero) pixels right of the region's left edge: with offset 0,
    // n bars as wide as that point stand in a row about half a pitch in from
    // either side of the region. The curve's barGraphGap holds the pitch: a
    // negative one (a new curve's, and what each layout of the curve and each point
    // added or removed set) is worked out anew by the next drawing; 0 or more is
    // used as it stands, so a host's own pitch, set after ChartResized, holds until
    // one of those. BarGraphOffset (0 for a new curve) moves every bar of the curve
    // that many pixels right: curves of as many equally wide points stand side by
    // side at offsets a bar's width apart.
    // A bar covers the rows between its point's row (no higher than the region's
    // top) and the region's bottom. With the curve's UseInflectionPlaneY the bars
    // stand on the row of the vertical axis's 0 instead, |Y| × that axis's
    // PixelsPerUnit rows long: rising from just above that row for Y ≥ 0, hanging
    // from just below it for Y < 0 (DrawInflectionPlaneY draws the row of 0 black
    // across the region). A Y that is not a finite number gives no bar.
    // A bar is as wide as its point (Width: 5 for points added by value;
    // CurveChangeAllNodeSize) and filled in its point's colour (AddColouredNode,
    // CurveChangeColourAllNodes; CurveColour does not reach it, so bars of plainly
    // added points are black), outlined when the point's DrawOutline is set. The
    // drawing leaves each point holding its bar's box (Left, Top, Width, Height;
    // Shape "Bar"), where the pointer finds it (node tip, NodeDoubleClick).
    Integer k2DColumn = 0;
    // Set to k2DCartesian at opening; each curve carries its own CurveType.
    Integer GraphType = 0;
    // The node tip, the small pale box of text shown just below the pointer while
    // it rests on a point (ShowNodeInfo; its text from MouseOverNode): nil until
    // the pointer first rests on a point, then kept, and hidden at a press or when
    // the pointer leaves the plot region or the control. A host leaves it alone.
    Ref<NodeTip> TheNodeTip;
    // The system's double-click interval in ticks, read once at opening.
    Integer doubleClickTime = 0;
    // The node under the pointer found by the last node search that hit one.
    Ref<cNode> ToolTipOverNode;
    // Declared; nothing reads or writes it.
    Integer OrvexScreenNumber = 0;
    // Where the current press began: the fixed corner of the zoom marquee.
    Integer InitX = 0;
    Integer InitY = 0;
    // Centre of the plot region, set by ChartResized.
    Integer CentreX = 0;
    Integer CentreY = 0;
    // Off-screen picture of the whole chart, made by DrawGraph.
    Ref<::Picture> CachePicture;
    // Code 4: three-dimensional columns, drawn as nothing.
    Integer k3DColumn = 0;
    // Set by the host; nothing reads it.
    Boolean DrawCrossHair = false;
    // Code 5: horizontal columns, as k2DColumn turned: one bar per point in index
    // order down the plot region; Y places nothing. The pitch is the region's
    // height less the Height of the curve's point of greatest Y (MaxYNodePos),
    // divided by n and rounded, kept in barGraphGap as for k2DColumn; bar i's top
    // edge lies BarGraphOffset + (i − 1) × pitch + pitch / 2 pixels below the
    // region's top. A bar runs from the region's left edge X × the horizontal
    // axis's PixelsPerUnit pixels to the right (to the left for a negative X), so
    // it ends at its X only on an axis that starts at 0; it is as high as its
    // point, in its point's colour, outlined as a vertical bar is. No zero line.
    Integer k2DColumnHorizontal = 0;
    // The control's one-pixel frame and whether it is drawn (off after opening).
    Color DrawOutlineColour;
    Boolean DrawOutline = false;
    // Code 6: polar (radar) plot.
    Integer k2DPolar = 0;
    // True while a layout or a rendering runs: the pointer-move handling shows no tip.
    Boolean ignoreMouseMove = false;
    // The axes "X", "Y", "X2" and "Y2" as found at opening.
    Ref<cAxis> Xaxis;
    Ref<cAxis> Yaxis;
    Ref<cAxis> X2Axis;
    Ref<cAxis> Y2axis;
    // Declared for the fifth axis; nothing sets it (the "Z" axis is found by name).
    Ref<cAxis> Z;
    // Separators drawn between pairs of curves, from index 1.
    Array<Ref<cCurveSeparator>> CurveSeparator;
    // The magnifier's two pictures and whether it is on (no node tip while it is).
    Ref<::Picture> MagnifyingGlass;
    Ref<::Picture> MagnifyingGlassMask;
    Boolean ShowMagnifyingGlass = false;
    // Lay the open chart out again (ChartResized) whenever the control's size
    // changes: for a host that places the chart in a layout of its own. Off, the
    // host calls ChartResized itself after a change of size.
    Boolean LayOutWhenResized = false;

    // ---- Events raised to the host (a missing handler: nothing, False or "") ---

    // An event the host attaches by assignment, e.g.
    //     chart.DoubleClick = [&](Integer x, Integer y) { ...; return true; };
    // Only the chart raises it. x and y are in the control's coordinates. A raise
    // runs the attached handler itself, never a copy (platform/Event.h): it keeps
    // its state from raise to raise, and it may detach or replace itself or any
    // other event while it runs.
    //
    // A handler must not delete the chart that raised it: the chart goes on with
    // the event when the handler returns. To be rid of the chart from a handler,
    // post the deletion to the event loop, which runs it once the event is done:
    //     chart->Resized = [chart] { QTimer::singleShot(0, [chart] { delete chart; }); };
    // and return without turning the loop after that (no modal box of the
    // host's own: its loop would run the deletion inside the handler). The
    // chart's own message boxes may run it: they are shown once the chart has
    // finished with the event and touch nothing of the chart afterwards.
    //
    // An exception a handler lets through is a failure of the member that
    // raised the event, at the raise, handled as that member handles its own
    // failures there (what follows the raise in that member is left out):
    //   - Open (the opening): OutOfBoundsException and NilObjectException show
    //     "Error. OutOfBoundsException when opening" and "Error.
    //     nilObjectException when opening"; the opening's final layout is left
    //     out.
    //   - Resized, UpdateMajorTickFormatSpec (ChartResized): the two show "Error.
    //     OutOfBoundsException" and "Error. nilObjectException"; the layout draws
    //     nothing.
    //   - Paint: any std::exception shows "Error. An exception has occurred.";
    //     the chart is not rendered in that paint.
    //   - DrawLegend: any std::exception shows "An exception has occurred"; the
    //     legend draws no rows, the rest of the chart is rendered.
    //   - MouseDown: "Error #5. OutOfBoundsException in MouseDown", "Error #6.
    //     nilObjectException in MouseDown", any other std::exception a line
    //     "Exception in MouseDown: …" in the debug log; the press is not taken.
    //   - MouseMove, MouseOverNode: any std::exception shows "Exception in
    //     MouseMove"; no tip is shown.
    //   - DoubleClick, NodeDoubleClick, DoubleClickAXISlabel (the release): any
    //     std::exception shows "Error #6. Exception in MouseUp"; the rest of the
    //     release is left out.
    // Any other exception (one not derived from std::exception, or one the list
    // does not name) passes on to the caller of the member the host called
    // (OpenControl, ChartResized, DrawGraph, PaintNow, FIreLegendDrawEvent); in
    // an event Qt raised, the framework shows "Unhandled exception: …" and the
    // event loop goes on.
    template <class Signature>
    using HostEvent = ::Event<cOrvex, Signature>;

    // Raised once by the opening, when every default, the axes, the title and the
    // legend exist, before the final layout: the place to change them.
    HostEvent<void()> Open;
    // Raised at a release that completes a double click which no
    // DoubleClickAXISlabel or NodeDoubleClick handler took (also one over an axis
    // title or points whose events answered False). True: the chart does nothing
    // more with that release: it is not recorded, nothing is zoomed, the drag is
    // not ended and nothing is redrawn. False: the release goes on as any other.
    HostEvent<Boolean(Integer x, Integer y)> DoubleClick;
    // Raised by ChartResized after the layout, before UpdateMajorTickFormatSpec.
    HostEvent<void()> Resized;
    // Raised first at a press, once the node tip is hidden and InitX, InitY hold
    // the press point. True: the host took the press: the chart hit-tests nothing
    // (no title, legend or axis-title drag, no zoom marquee) and draws nothing;
    // the drag steps and the release still reach the chart and run as usual.
    HostEvent<Boolean(Integer x, Integer y)> MouseDown;
    // Raised when the pointer moves onto a data point (ShowNodeInfo on, no
    // magnifying glass): the tip's text; "" keeps the chart's own ("Curve='…',
    // Node='…', X=…, Y=…"). position is the curve's place in CurveDrawOrder.
    HostEvent<String(Integer x, Integer y, const Ref<cCurve>& curve, Integer position, const Ref<cNode>& node,
                     Integer nodeIndex)>
        MouseOverNode;
    // Raised at a double click over a data point of a visible curve while
    // AllowNodeDoubleClick is on: for the first point hit in each curve, the curves
    // in index order (curveIndex in Curve, nodeIndex in the curve). True: the
    // release ends there (the dragged object is dropped; no DoubleClick, no zoom, no
    // redraw). False: the next curve's point, then DoubleClick.
    HostEvent<Boolean(Integer curveIndex, Integer nodeIndex, Integer x, Integer y, const Ref<cNode>& node)>
        NodeDoubleClick;
    // Raised by ChartResized right after Resized, before it draws: the place to set
    // tick-label formats that depend on the new ranges (AXISMajorTickFormat).
    HostEvent<void()> UpdateMajorTickFormatSpec;
    // Raised at a double click on the title of a visible axis (axisIndex in Axis).
    // True: the release ends there, as for NodeDoubleClick. False: the points and
    // DoubleClick follow, then the release ends as any other: the title, which the
    // second press took up to drag and outlined, is let go and redrawn without its
    // outline (only a DoubleClick answering True leaves it taken up and outlined).
    HostEvent<Boolean(Integer axisIndex, Integer x, Integer y, const Ref<cAxis>& axis)> DoubleClickAXISlabel;
    // Raised by each paint of the visible control with its surface, before the
    // chart renders itself (the chart does not draw into g).
    HostEvent<void(::Graphics& g)> Paint;
    // Raised first at every pointer move with no button down.
    HostEvent<void(Integer x, Integer y)> MouseMove;
    // Raised each time the legend draws, with the legend's surface (through
    // FIreLegendDrawEvent). True: the host drew the legend; the legend draws none
    // of its own rows.
    HostEvent<Boolean(::Graphics& g, const Ref<cLegend>& legend)> DrawLegend;

    // ---- Canvas events handled by the control -----------------------------------

    // The pointer left the control: hides the node tip, drops the magnifier's
    // pictures and redraws.
    void Event_MouseExit() override;
    // A drag step: moves the dragged title, legend or axis title (as far as its
    // drag permissions allow) or stretches the zoom marquee, and redraws.
    void Event_MouseDrag(Integer x, Integer y) override;
    // The release: double clicks (DoubleClickAXISlabel, NodeDoubleClick,
    // DoubleClick); with Ctrl held, zoom "X" and "Y" to the marquee, with Ctrl+Alt,
    // undo the last zoom (then ChartResized); ends the gesture and redraws.
    void Event_MouseUp(Integer x, Integer y) override;
    // The press: raises MouseDown; then a press while the title editor shows only
    // closes it; otherwise the title, the legend or an axis title under the pointer
    // becomes the dragged object, or a zoom marquee starts in the plot region.
    // True takes the press, so that its drag steps and release follow.
    Boolean Event_MouseDown(Integer x, Integer y) override;
    // Gives every default, makes the standing objects, raises Open and lays out.
    void Event_Open() override;
    // Raises Paint with g, then renders the chart (never into g itself).
    void Event_Paint(::Graphics& g) override;
    // Raises MouseMove; draws the magnifying glass, or shows the node tip of the
    // point under the pointer.
    void Event_MouseMove(Integer x, Integer y) override;
    // ChartResized when LayOutWhenResized is set and the chart is open.
    void Event_Resized() override;

    // ---- Programming interface, in slot order -----------------------------------
    //
    // "Silent" below: a name or number that matches nothing makes the member do
    // nothing (or answer as it says) and reaches no message sink.

    // Appends the node itself to curve curveIndex; when the curve then holds more
    // points than its MaxNodes (-1, a new curve's: no limit), its first point
    // goes. Shows "Could not add Node to curve as the specified curve was not
    // present" for a number that names no curve, "Orvex could not add the last
    // Node as it was nil" for a nil node. No redraw, as for every adding member.
    virtual void AddNode(Integer curveIndex, const Ref<cNode>& node);
    // Appends a new black curve of that name (AddCurve(curve)). Names are not
    // compared: a second curve of a name is added too, and lookups find the first.
    virtual void AddCurve(const String& name);
    // The index of the first curve whose name (Text) equals name, letter case
    // ignored; -1 when none (silent).
    virtual Integer GetCurveIndexFromCurveName(const String& name);
    // Appends a non-nil axis to Axis, found by its Text from then on (nil: silent).
    // The layout places only "X", "Y", "X2" and "Y2".
    virtual void AddAxis(const Ref<cAxis>& axis);
    // Lays the chart out from the control's size and insets, maps every curve
    // again, raises Resized and UpdateMajorTickFormatSpec, and redraws.
    virtual void ChartResized();
    // The number of curves: the last index of Curve, 0 for none.
    ORVEX_SILENT("a count: the chart's own appends ask for it a million times") virtual Integer NumberOfCurves();
    // The double-click tolerance: how far in pixels, across and down, the second
    // release may lie from the first (5 and 5 after opening).
    virtual void SetRange(Integer xRange, Integer yRange);
    // The index of the first axis whose Text equals name, letter case ignored; -1
    // when none (silent).
    virtual Integer GetAxisIndexFromAxisName(const String& name);
    // Width of the text on the control's own surface in its current font.
    virtual Integer ReturnStringWidth(const String& text);
    // Every point of curve curveIndex gets the marker size width × height (a
    // column curve's bars only the width), then ChartResized. Silent.
    virtual void CurveChangeAllNodeSize(Integer curveIndex, Integer width, Integer height);
    // Every point of curve curveIndex gets its own copy of the polygon as its
    // marker or, without one, the shape named: "circle", "ring" or "square" (any
    // other name, such as "none", draws no marker); then ChartResized. Nothing
    // when both are missing. Silent.
    virtual void CurveChangeShapeAllNodes(Integer curveIndex, const String& shape, const Ref<goPolygon>& polygon);
    // Shows or hides the error bars of every point of the curve, then DrawGraph.
    // Silent.
    virtual void CurveShowErrorBars(Integer curveIndex, Boolean show);
    // New title text, measured on the control's surface; re-centred when
    // TitleKeepCentred is set. No repaint.
    virtual void TitleChange(const String& text);
    // AddNode(last curve, x, y); a chart without curves first gets a red
    // "Untitled Curve".
    virtual void AddNode(Double x, Double y);
    // AddColouredNode(last curve, x, y, colour); a chart without curves first gets
    // a black "Untitled Curve".
    virtual void AddColouredNode(Double x, Double y, Color colour);
    // Removes every curve and curve separator; the next layout fits every axis to
    // the new data. Axes, title, legend, settings and zoom undo stay. No redraw.
    virtual void ClearAllNodes();
    // Appends to curve curveIndex a copy of its last point (NodeCloneLast: its
    // look and error limits) with the values x, y and the title "n", its number in
    // the curve; MaxNodes as AddNode(curveIndex, node). Shows "Could not add Node
    // to curve as the specified curve was not present" for a number that names no
    // curve, "Orvex could not add the last Node as it was empty" when no copy can
    // be made.
    virtual void AddNode(Integer curveIndex, Double x, Double y);
    // Removes every point of the curve, its template node too (the curve stays),
    // then DrawGraph. Silent.
    virtual void CurveClearAllNodes(Integer curveIndex);
    // AutoSizeMax and AutoSizeMin of every axis of Axis: on, each layout grows the
    // axes' ranges to the visible curves' data; off, MinValue and MaxValue stay.
    virtual void AxesAutoSize(Boolean on);
    // Point nodeIndex of curve curveIndex gets the title (its Text; 0: the
    // template node). Silent, but point 0 of a curve without a template shows
    // "Error. nilObjectException". No redraw.
    virtual void NodeChangeTitle(const String& title, Integer nodeIndex, Integer curveIndex);
    // Hides every curve. No redraw.
    virtual void HideAllCurves();
    // As AddNode(curveIndex, x, y), the point in the given colour (its marker, bar
    // or slice). Silent, unlike AddNode: a number that names no curve, or no copy,
    // adds nothing and shows nothing.
    virtual void AddColouredNode(Integer curveIndex, Double x, Double y, Color colour);
    // The first curve of that name (letter case ignored); nil when none (silent).
    virtual Ref<cCurve> GetCurve(const String& name);
    // The curve's number of points; -1 for a number or name that matches no
    // curve (silent).
    virtual Integer CurveNodeCount(Integer curveIndex);
    virtual Integer CurveNodeCount(const String& name);
    // As CurveClearAllNodes(curveIndex) for the named curve. Silent.
    virtual void CurveClearAllNodes(const String& name);
    // Fills the area under the curve's line in the curve's colour (x-y plots).
    // No redraw. Silent.
    virtual void CurveFillAreaUnderLine(const String& name, Boolean fill);
    // The curve's own colour: its line, filled area, legend square and pie or
    // polar outline. The points keep theirs, so markers, column bars and pie
    // slices do not change (CurveChangeColourAllNodes colours them). No redraw.
    // Silent.
    virtual void CurveColour(const String& name, Color colour);
    // The colour of every point of the curve (markers, bars, slices); the curve's
    // own stays. Then DrawGraph, also for a name not found (silent).
    virtual void CurveChangeColourAllNodes(const String& name, Color colour);
    // Shows or hides the curve: a hidden curve is not drawn, mapped or listed in
    // the legend. No redraw. Silent.
    virtual void CurveSetVisible(const String& name, Boolean visible);
    // A line across the plot region at value (in the named axis's units), or none.
    // No redraw. An empty name: silent, as an unknown one.
    virtual void AXISSetHairLine(const String& name, Boolean show, Double value);
    // AddNode(number, x, y) on the first curve of that name. A name no curve has
    // makes the curve first, nothing reported: AddCurve(name), a black curve whose
    // points are joined by lines (its Join is on), drawn as an x-y plot against
    // "X" and "Y".
    virtual void AddNode(const String& curveName, Double x, Double y);
    // AddColouredNode(number, x, y, colour) on the named curve, made as for
    // AddNode(curveName, x, y) when missing.
    virtual void AddColouredNode(const String& curveName, Double x, Double y, Color colour);
    // Hides every curve, then shows the first of that name (none when the name is
    // not found: silent). No redraw.
    virtual void HideAllCurvesExcept(const String& name);
    // The curve's comment: free text for the host, drawn nowhere. Silent.
    virtual void CurveChangeComment(const String& name, const String& comment);
    // The curve's comment; "" for an empty or unknown name (silent).
    virtual String CurveGetComment(const String& name);
    // A copy of the last point of curve curveIndex (for a curve without points, of
    // its template node, else a black 5 × 5 "circle" at 0, 0): the point the
    // by-value members fill in and add. The number is not checked: 0 raises
    // NilObjectException, a negative one or one above the count
    // OutOfBoundsException.
    virtual Ref<cNode> NodeCloneLast(Integer curveIndex);
    // The text of the named axis's title (the caption beside it), measured on the
    // control's surface; the axis keeps its name. No redraw. Silent.
    virtual void AXISChangeLabelText(const String& name, const String& text);
    // Centres the title over the plot region (its Top stays). No repaint.
    virtual void TitleCentre();
    // The curve's last point itself (not a copy); for a curve without points its
    // template node, or nil. Nil for an empty or unknown name (silent).
    virtual Ref<cNode> CurveGetLastNode(const String& name);
    // The named curve's template node (made when missing): a copy of its last
    // point with x, y and the title "default", kept in element 0, neither counted
    // nor drawn; the next point added by value to the curve while it has none
    // copies it. Shows "Error adding default Node" when no copy can be made.
    virtual void AddDefaultNode(const String& curveName, Double x, Double y);
    // Point nodeIndex of the first curve of that name, the object itself (0: the
    // template node, or nil); nil for an unknown name or a number outside 0 … the
    // curve's count (silent: GetNode("Line", 999999) is nil).
    virtual Ref<cNode> GetNode(const String& curveName, Integer nodeIndex);
    // Shows or hides the least-squares line of a visible curve (a hidden curve
    // keeps its setting). No redraw. Silent.
    virtual void CurveShowLineBestFit(const String& name, Boolean show);
    // The first axis whose Text equals the name (case ignored), nil when none
    // (silent).
    virtual Ref<cAxis> GetAXIS(const String& name);
    // Works out the curve's sums and means (SumX, MeanX, …) unless they are
    // current. Silent.
    virtual void CurveCalcSums(const String& name);
    // 0 for not-a-number and for both infinities; any other value unchanged.
    virtual Double removeINFnNAN(Double value);
    // Appends text to the curve's comment, with no separator. Silent.
    virtual void CurveAppendComment(const String& name, const String& text);
    // The number of axes: the last index of Axis (5 after opening).
    ORVEX_SILENT("a count: the chart's own appends ask for it a million times") virtual Integer NumberOfAxes();
    // Shows or hides the named axis (ChartResized places a shown one). No redraw.
    // Silent: AXISSetVisible("NoSuchAxis", …) changes nothing and shows nothing.
    virtual void AXISSetVisible(const String& name, Boolean visible);
    // The curve's points as text on the clipboard: its name, then "x, y" for each
    // point (x whole, y with two decimals), every line ending in a carriage
    // return. Nothing for a curve without points, or an unknown name (silent); a
    // text of 30000 characters or more shows "Too much text to add to clipboard".
    virtual void CurveCopyToClipboard(const String& name);
    // Every curve (only the visible ones when onlyVisible) as one text on the
    // clipboard, a record per curve, joined by carriage returns:
    // "name: x, y; x, y;  (NodeCount=n, MeanX=…, MeanY=…, MaxX=…, MaxY=…)". The
    // same limit of length.
    virtual void CurveCopyAllToClipboard(Boolean onlyVisible);
    // As CurveCopyToClipboard(name) for curve curveIndex. Silent.
    virtual void CurveCopyToClipboard(Integer curveIndex);
    // Removes the points of every visible curve (the curves stay), then redraws
    // once when any was cleared.
    virtual void ClearAllVisibleNodes();
    // Places the visible axes "X", "Y", "X2", "Y2" on the plot region's edges and
    // moves their titles; the ratios are the region's new size over the old.
    virtual void PositionAxes(Double widthRatio, Double heightRatio);
    // Whether the named axis is shown; False for an unknown name (silent).
    virtual Boolean AxisIsVisible(const String& name);
    // The number pattern of the named axis's numeric tick labels (its
    // MajorTickFormatSpec). Tick i, from the maximum end, has the value
    // MaxValue − i × (MaxValue − MinValue) / NumberMajorTicks. A new axis's
    // pattern, "-#", shows whole numbers: "X" and "Y" have 5 intervals, so a "Y"
    // from −0.6 to 1.1 labels 1.1, 0.76, 0.42, 0.08, −0.26 and −0.6 as "1", "1",
    // "0", "0", "0" and "-1"; "-0.0" gives one decimal place. In a pattern:
    //   0  a digit always shown     #  a digit shown where significant
    //   .  the decimal point        -  a minus sign when the value is negative
    //                                  (without one, a negative value shows its
    //                                  magnitude)
    //   E+ scientific notation      %  the value times 100
    //   \  the next character as it is; any other character stands as it is;
    //   "positive;negative"  a section of its own for negative values.
    // Format(value, pattern) (platform/Format.h) gives a label's text and states
    // the rules in full. An axis's date format (MajorTickDateFormatSpec) or fixed
    // texts (AXISSetMajorTickStrings) come before the pattern. No redraw. An
    // empty name: silent, as an unknown one.
    virtual void AXISMajorTickFormat(const String& name, const String& format);
    // The name (Text) of axis axisIndex; "" for a number outside 1 …
    // NumberOfAxes() (silent).
    virtual String AXISGetText(Integer axisIndex);
    // As the members of the same names that take a curve's name, for curve
    // curveIndex: the area under its line, its comment, its last point, its
    // best-fit line, its visibility. Silent: CurveSetVisible(42, …) on a chart of
    // three curves changes nothing and shows nothing.
    virtual void CurveFillAreaUnderLine(Integer curveIndex, Boolean fill);
    virtual String CurveGetComment(Integer curveIndex);
    virtual Ref<cNode> CurveGetLastNode(Integer curveIndex);
    virtual void CurveShowLineBestFit(Integer curveIndex, Boolean show);
    virtual void CurveSetVisible(Integer curveIndex, Boolean visible);
    // The six graph-type codes, 1 to 6 (the opening sets them).
    virtual void SetConstants();
    // Renders the whole chart into CachePicture and copies it onto the control.
    // No layout: after a change of data or size, ChartResized.
    virtual void DrawGraph();
    // The system's double-click interval in ticks.
    virtual Integer CalcDoubleClickTimeOrvex();
    // The same as ClearAllNodes.
    virtual void DeleteAllNodes();
    // Renders the chart and puts the picture on the clipboard; drops the cache.
    virtual void Copy();
    // Appends to the last curve (a red "Untitled Curve" when there is none) a new
    // plain point, a black 2 × 2 circle (not a copy of the last point), at x, y
    // with that title. MaxNodes is not applied.
    virtual void AddNode(Double x, Double y, const String& title);
    // The same rendering as DrawGraph(); the argument has no effect.
    virtual void DrawGraph(Boolean unused);
    // AddColouredNode(x, y, colour), then the new point gets the title.
    virtual void AddColouredNode(Double x, Double y, Color colour, const String& title);
    // Fixed tick labels for the named axis, listed from its minimum end to its
    // maximum end: n + 1 texts make n intervals (NumberMajorTicks = n). Fewer than
    // two texts remove the fixed texts and the ticks (NumberMajorTicks 0). No
    // redraw: the host calls ChartResized. Silent.
    virtual void AXISSetMajorTickStrings(const String& name, const Array<String>& texts);
    // Sorts the curve's points by ascending X (the flag has no effect), then
    // DrawGraph. Silent.
    virtual void CurveSort(Integer curveIndex, Boolean flag);
    virtual void CurveSort(const String& name, Boolean flag);
    // AddNode(last curve, count + 1, y): the points numbered along X. A chart
    // without curves first gets a red "Untitled Curve".
    virtual void AddNode(Double y);
    // Raises DrawLegend; False when the host handles no such event.
    virtual Boolean FIreLegendDrawEvent(::Graphics& g, const Ref<cLegend>& legend);
    // As AddNode(curveIndex, x, y) with x the date's TotalSeconds; the point keeps
    // the date (DateX) and is titled with its long form. Shows the texts of
    // AddNode(curveIndex, x, y), and "Error. nilObjectException" for a nil date.
    // Date tick labels: the axis's MajorTickDateFormatSpec.
    virtual void AddNode(Integer curveIndex, const Ref<Date>& date, Double y);
    // The text size of every point's labels (0 or more; a negative size does
    // nothing), then ChartResized. Silent.
    virtual void CurveChangeTextSizeAllNodes(Integer curveIndex, Integer size);
    // The text font of every point's labels (an empty name does nothing), then
    // ChartResized. Silent.
    virtual void CurveChangeTextFontAllNodes(Integer curveIndex, const String& font);
    // The colour of the named axis's line and tick marks (its labels take its
    // title's TextColour). No redraw. An empty name: silent, as an unknown one.
    virtual void AXISSetColour(const String& name, Color colour);
    // As GetNode(curveName, nodeIndex) for curve curveIndex. Silent.
    virtual Ref<cNode> GetNode(Integer curveIndex, Integer nodeIndex);
    // Appends the curve (nil: silent) and sets its idx; it is drawn on top. A
    // curve made with New<cCurve>(&chart, name) is plotted against "X" and "Y".
    virtual void AddCurve(const Ref<cCurve>& curve);
    // A separator drawn between the two curves, returned for the caller to set
    // its text and orientation; nil, and nothing added, when either is nil.
    virtual Ref<cCurveSeparator> AddCurveSeparator(const Ref<cCurve>& first, const Ref<cCurve>& second);
    // AddNode(last curve, date, y), a red "Untitled Curve" made when there is
    // none; a nil date: nothing at all (silent).
    virtual void AddNode(const Ref<Date>& date, Double y);
    // target takes source's settings (cAxis::CloneSettings); either nil: silent.
    virtual void AxisCloneSettingsFrom(const Ref<cAxis>& target, const Ref<cAxis>& source);
    // The pen width of every point's marker, then ChartResized. Silent.
    virtual void CurveChangeAllNodePenSize(Integer curveIndex, Integer penSize);
    // Every point's marker with or without a shadow, then ChartResized. Silent.
    virtual void CurveChangeHasShadowAllNodes(Integer curveIndex, Boolean hasShadow);

protected:
    // Whether AddNode(curve, x, y) may have the curve append the copy of its
    // last point itself (cCurve::AddCopyOfLast: the point kept as values until
    // the collection is read), not calling this chart's NodeCloneLast and
    // AddNode(curve, node). True for a chart of exactly this class; a class of
    // its own answers False, so that its overrides of those two are always
    // called, unless it overrides this to answer True (it then promises that
    // they do nothing more for a point added by value). The library asks
    // whether an object is of its own class one way, and this answer is that
    // way's; the appends by name and by number ask it too, before they repeat
    // a curve's last append, which leaves out more of this class's members.
    virtual bool AddsPointsByValue() const noexcept;

private:
    // The constructor, inside the hold its public twin opens.
    explicit cOrvex(const ConstructionHold&);

    // The curves take part in the chart's turns (their commands count in them).
    friend class cCurve;

    // The stretches in which none of the host's code runs: a layout or a
    // drawing is one, less the host's handlers of the events it raises
    // (CommandTurns.h). Shared by the chart's curves.
    CommandTurns turns_;
    // The first curve of each name asked for, while the curves' names stand
    // (GetCurveIndexFromCurveName).
    CurveNames curveNames_;

    // Sets ignoreMouseMove for its lifetime and clears it on every way out.
    class MouseMoveGuard {
    public:
        explicit MouseMoveGuard(Boolean& flag) noexcept : flag_(flag) { flag_ = true; }
        ~MouseMoveGuard() { flag_ = false; }
        MouseMoveGuard(const MouseMoveGuard&) = delete;
        MouseMoveGuard& operator=(const MouseMoveGuard&) = delete;

    private:
        Boolean& flag_;
    };

    // The opening's steps after the host's Open event: region, axes, curves,
    // title and legend from the insets as they are now.
    void FinalLayout();
    // The plot region's box from the control's size less the insets.
    void PlaceGraphRegion();
    // The rendering itself; DrawGraph wraps it in the failure handling.
    void RenderChart();

    // The fonts' version (FontsVersion) the captions were last measured under.
    std::uint64_t captionFonts_ = 0;
    // The places the chart gave its title and captions from what it measured.
    CaptionPlaces captionPlaces_;
    // Measures the title and the axis captions again when the fonts have
    // changed since they were, and puts them where their measures put them
    // (see "Fonts" above): at the start of every drawing (DrawGraph, which a
    // layout ends with).
    void MeasureCaptionsAgain();

    // The append by value of AddNode(curve, x, y) made without the calls it
    // makes in between, when they are this class's own and the curve repeats
    // its last append (cCurve::RepeatAppend): False, nothing done, otherwise.
    // (The caller has found the chart of this class itself.)
    bool RepeatAppendTo(Integer curveIndex, Double x, Double y) noexcept;
};
