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
// Opening a chart. A framework window opens the controls it holds when it opens.
// A host that puts the chart into a Qt layout of its own gives it its size first,
// then opens it with OpenControl():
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
// of the chart's size, as a framework window does from its Event_Resized.
// The chart's events (below) are the host's to attach; only the chart raises
// them, so `chart.Open()` does not compile: Open is the event, not the opening.
//
// Where the operations live: opening, painting, the graph-type codes, the
// double-click interval, text width, axis lookup and visibility, AddAxis, SetRange,
// removeINFnNAN, NumberOfCurves/NumberOfAxes and the legend relay in cOrvex.cpp;
// ChartResized, Event_Resized, PositionAxes, TitleCentre, TitleChange and AxesAutoSize in
// cOrvexLayout.cpp; DrawGraph and Copy in cOrvexRendering.cpp; the pointer
// handlers in cOrvexMouse.cpp; the rest of the programming interface (adding,
// finding, curve-wide settings, clearing, curve data as text) in the other
// cOrvex*.cpp files of this folder.
#include "platform/Array.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Types.h"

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
    // The chart's title caption.
    Ref<cText> title;
    // The axes in the order added, from index 1; found by name (their Text).
    Array<Ref<cAxis>> Axis;
    // The host's in-place editor for the title (the host owns it).
    Ref<EditField> InLineEditField;
    // Fill of the whole control behind everything else.
    Color BackGroundColour;
    // The plot region: the control's size less the four insets.
    Ref<cGraphObject> GraphRegion;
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
    // The legend box.
    Ref<cLegend> Legend;
    // Kept for the host's own loading guard; the control never reads it.
    Boolean IgnoreChange = false;
    // The title, legend or axis title being dragged, or the zoom marquee.
    Ref<cGraphObject> DragGraphObject;
    // A two-pixel bevel around the control.
    Boolean BevelledOutline = false;
    // Show the node tip when the pointer rests on a data point.
    Boolean ShowNodeInfo = false;
    Integer RegionGraphInsetDistanceRight = 0;
    Integer RegionGraphInsetDistanceTop = 0;
    Integer RegionGraphInsetDistanceBottom = 0;
    // A double click on a data point raises NodeDoubleClick.
    Boolean AllowNodeDoubleClick = false;
    // Dotted grid lines across the plot region.
    Boolean ShowHorizontalGrid = false;
    Boolean ShowVerticalGrid = false;
    // The zoom undo stack, top at the upper bound.
    Array<Ref<cUndoSizeChange>> UndoResizeBuffer;
    // Declared; nothing reads or writes it.
    String GraphName;
    // TitleChange re-centres the title over the plot region.
    Boolean TitleKeepCentred = false;
    // Curve indices in drawing order, from index 1; the last is drawn on top.
    Array<Integer> CurveDrawOrder;
    // Graph-type codes: 0 until the opening sets them (SetConstants).
    Integer k2DCartesian = 0;
    Integer k2DPie = 0;
    Integer k2DColumn = 0;
    // Set to k2DCartesian at opening; each curve carries its own CurveType.
    Integer GraphType = 0;
    // The tool-tip window, made at the first node hit and kept.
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
    Integer k3DColumn = 0;
    // Set by the host; nothing reads it.
    Boolean DrawCrossHair = false;
    Integer k2DColumnHorizontal = 0;
    // The control's one-pixel frame.
    Color DrawOutlineColour;
    Boolean DrawOutline = false;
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
    // The magnifier's two pictures.
    Ref<::Picture> MagnifyingGlass;
    Ref<::Picture> MagnifyingGlassMask;
    Boolean ShowMagnifyingGlass = false;
    // Lay the open chart out again (ChartResized) whenever the control's size
    // changes: for a host that places the chart in a layout of its own. Off, the
    // host calls ChartResized itself after a change of size.
    Boolean LayOutWhenResized = false;

    // ---- Events raised to the host (a missing handler: nothing, False or "") ---

    template <class Signature>
    using HostEvent = ::Event<cOrvex, Signature>;

    HostEvent<void()> Open;
    HostEvent<Boolean(Integer x, Integer y)> DoubleClick;
    HostEvent<void()> Resized;
    HostEvent<Boolean(Integer x, Integer y)> MouseDown;
    HostEvent<String(Integer x, Integer y, const Ref<cCurve>& curve, Integer position, const Ref<cNode>& node,
                     Integer nodeIndex)>
        MouseOverNode;
    HostEvent<Boolean(Integer curveIndex, Integer nodeIndex, Integer x, Integer y, const Ref<cNode>& node)>
        NodeDoubleClick;
    HostEvent<void()> UpdateMajorTickFormatSpec;
    HostEvent<Boolean(Integer axisIndex, Integer x, Integer y, const Ref<cAxis>& axis)> DoubleClickAXISlabel;
    HostEvent<void(::Graphics& g)> Paint;
    HostEvent<void(Integer x, Integer y)> MouseMove;
    HostEvent<Boolean(::Graphics& g, const Ref<cLegend>& legend)> DrawLegend;

    // ---- Canvas events handled by the control -----------------------------------

    void Event_MouseExit() override;
    void Event_MouseDrag(Integer x, Integer y) override;
    void Event_MouseUp(Integer x, Integer y) override;
    Boolean Event_MouseDown(Integer x, Integer y) override;
    // Gives every default, makes the standing objects, raises Open and lays out.
    void Event_Open() override;
    // Raises Paint with g, then renders the chart (never into g itself).
    void Event_Paint(::Graphics& g) override;
    void Event_MouseMove(Integer x, Integer y) override;
    // ChartResized when LayOutWhenResized is set and the chart is open.
    void Event_Resized() override;

    // ---- Programming interface, in slot order -----------------------------------

    virtual void AddNode(Integer curveIndex, const Ref<cNode>& node);
    virtual void AddCurve(const String& name);
    virtual Integer GetCurveIndexFromCurveName(const String& name);
    // Appends a non-nil axis to Axis.
    virtual void AddAxis(const Ref<cAxis>& axis);
    // Lays the chart out from the control's size and insets, maps every curve
    // again, raises Resized and UpdateMajorTickFormatSpec, and redraws.
    virtual void ChartResized();
    virtual Integer NumberOfCurves();
    virtual void SetRange(Integer xRange, Integer yRange);
    virtual Integer GetAxisIndexFromAxisName(const String& name);
    // Width of the text on the control's own surface in its current font.
    virtual Integer ReturnStringWidth(const String& text);
    virtual void CurveChangeAllNodeSize(Integer curveIndex, Integer width, Integer height);
    virtual void CurveChangeShapeAllNodes(Integer curveIndex, const String& shape, const Ref<goPolygon>& polygon);
    virtual void CurveShowErrorBars(Integer curveIndex, Boolean show);
    // New title text, measured on the control's surface; re-centred when
    // TitleKeepCentred is set. No repaint.
    virtual void TitleChange(const String& text);
    virtual void AddNode(Double x, Double y);
    virtual void AddColouredNode(Double x, Double y, Color colour);
    virtual void ClearAllNodes();
    virtual void AddNode(Integer curveIndex, Double x, Double y);
    virtual void CurveClearAllNodes(Integer curveIndex);
    // AutoSizeMax and AutoSizeMin of every axis of Axis.
    virtual void AxesAutoSize(Boolean on);
    virtual void NodeChangeTitle(const String& title, Integer nodeIndex, Integer curveIndex);
    virtual void HideAllCurves();
    virtual void AddColouredNode(Integer curveIndex, Double x, Double y, Color colour);
    virtual Ref<cCurve> GetCurve(const String& name);
    virtual Integer CurveNodeCount(Integer curveIndex);
    virtual Integer CurveNodeCount(const String& name);
    virtual void CurveClearAllNodes(const String& name);
    virtual void CurveFillAreaUnderLine(const String& name, Boolean fill);
    virtual void CurveColour(const String& name, Color colour);
    virtual void CurveChangeColourAllNodes(const String& name, Color colour);
    virtual void CurveSetVisible(const String& name, Boolean visible);
    virtual void AXISSetHairLine(const String& name, Boolean show, Double value);
    virtual void AddNode(const String& curveName, Double x, Double y);
    virtual void AddColouredNode(const String& curveName, Double x, Double y, Color colour);
    virtual void HideAllCurvesExcept(const String& name);
    virtual void CurveChangeComment(const String& name, const String& comment);
    virtual String CurveGetComment(const String& name);
    virtual Ref<cNode> NodeCloneLast(Integer curveIndex);
    virtual void AXISChangeLabelText(const String& name, const String& text);
    // Centres the title over the plot region (its Top stays). No repaint.
    virtual void TitleCentre();
    virtual Ref<cNode> CurveGetLastNode(const String& name);
    virtual void AddDefaultNode(const String& curveName, Double x, Double y);
    virtual Ref<cNode> GetNode(const String& curveName, Integer nodeIndex);
    virtual void CurveShowLineBestFit(const String& name, Boolean show);
    // The first axis whose Text equals the name (case ignored), nil when none.
    virtual Ref<cAxis> GetAXIS(const String& name);
    virtual void CurveCalcSums(const String& name);
    // 0 for not-a-number and for both infinities; any other value unchanged.
    virtual Double removeINFnNAN(Double value);
    virtual void CurveAppendComment(const String& name, const String& text);
    virtual Integer NumberOfAxes();
    virtual void AXISSetVisible(const String& name, Boolean visible);
    virtual void CurveCopyToClipboard(const String& name);
    virtual void CurveCopyAllToClipboard(Boolean onlyVisible);
    virtual void CurveCopyToClipboard(Integer curveIndex);
    virtual void ClearAllVisibleNodes();
    // Places the visible axes "X", "Y", "X2", "Y2" on the plot region's edges and
    // moves their titles; the ratios are the region's new size over the old.
    virtual void PositionAxes(Double widthRatio, Double heightRatio);
    virtual Boolean AxisIsVisible(const String& name);
    virtual void AXISMajorTickFormat(const String& name, const String& format);
    virtual String AXISGetText(Integer axisIndex);
    virtual void CurveFillAreaUnderLine(Integer curveIndex, Boolean fill);
    virtual String CurveGetComment(Integer curveIndex);
    virtual Ref<cNode> CurveGetLastNode(Integer curveIndex);
    virtual void CurveShowLineBestFit(Integer curveIndex, Boolean show);
    virtual void CurveSetVisible(Integer curveIndex, Boolean visible);
    // The six graph-type codes, 1 to 6.
    virtual void SetConstants();
    // Renders the whole chart into CachePicture and copies it onto the control.
    virtual void DrawGraph();
    // The system's double-click interval in ticks.
    virtual Integer CalcDoubleClickTimeOrvex();
    virtual void DeleteAllNodes();
    // Renders the chart and puts the picture on the clipboard; drops the cache.
    virtual void Copy();
    virtual void AddNode(Double x, Double y, const String& title);
    // The same rendering as DrawGraph(); the argument has no effect.
    virtual void DrawGraph(Boolean unused);
    virtual void AddColouredNode(Double x, Double y, Color colour, const String& title);
    virtual void AXISSetMajorTickStrings(const String& name, const Array<String>& texts);
    virtual void CurveSort(Integer curveIndex, Boolean flag);
    virtual void CurveSort(const String& name, Boolean flag);
    virtual void AddNode(Double y);
    // Raises DrawLegend; False when the host handles no such event.
    virtual Boolean FIreLegendDrawEvent(::Graphics& g, const Ref<cLegend>& legend);
    virtual void AddNode(Integer curveIndex, const Ref<Date>& date, Double y);
    virtual void CurveChangeTextSizeAllNodes(Integer curveIndex, Integer size);
    virtual void CurveChangeTextFontAllNodes(Integer curveIndex, const String& font);
    virtual void AXISSetColour(const String& name, Color colour);
    virtual Ref<cNode> GetNode(Integer curveIndex, Integer nodeIndex);
    virtual void AddCurve(const Ref<cCurve>& curve);
    virtual Ref<cCurveSeparator> AddCurveSeparator(const Ref<cCurve>& first, const Ref<cCurve>& second);
    virtual void AddNode(const Ref<Date>& date, Double y);
    virtual void AxisCloneSettingsFrom(const Ref<cAxis>& target, const Ref<cAxis>& source);
    virtual void CurveChangeAllNodePenSize(Integer curveIndex, Integer penSize);
    virtual void CurveChangeHasShadowAllNodes(Integer curveIndex, Boolean hasShadow);

protected:
    // Whether AddNode(curve, x, y) may have the curve append the copy of its
    // last point itself (cCurve::AddCopyOfLast: the point kept as values until
    // the collection is read), not calling this chart's NodeCloneLast and
    // AddNode(curve, node). True for a chart of exactly this class; a class of
    // its own answers False, so that its overrides of those two are always
    // called, unless it overrides this to answer True (it then promises that
    // they do nothing more for a point added by value). The class is looked at
    // here and nowhere else.
    virtual bool AddsPointsByValue() const noexcept;

private:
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

    // Clears the back references of the objects the control owns.
    void ReleaseBackReferences() noexcept;
};
