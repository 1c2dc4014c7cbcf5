#pragma once
// A curve: one named series of data points (cNode) of a chart. Its Text is the
// curve's name, goForeColor its colour, BaseOX the chart that owns it and Visible
// whether it is drawn and mapped.
//
// Besides its points it keeps the graph type it is drawn with, the drawing options
// of every graph type, its statistics and data extremes with the marks that say
// whether they are current, the two chart axes it is plotted against and a polar
// axis of its own. It maps its points onto those axes (SyncWithAxis) and draws
// them in one of five ways (x-y, columns both ways, pie, polar). Points the chart
// adds by value are kept as values, their objects made when anyone but the curve
// first reads, writes or changes the collection.
//
// What is kept between calls. The sums, the extremes, the mapping of the points
// onto the axes and what the x-y drawing paints are kept in a few parts, each of
// which states what it holds, what makes it stale and who makes it fresh: the
// point store (PointStore.h: the dense values, the points not made yet), the
// kept results (KeptResults.h), the point mapping (PointMapping.h: places and
// marker kinds, places still due), the edit log (EditLog.h) and the kept
// drawing (KeptDrawing.h). Every change of the points passes through one door
// that tells each part what happened (PointsChange.h): the curve's own
// operations (AddNode, DeleteNode, ClearAllNodes, Sort, Swap), the Node
// collection when anyone else changes it through its own calls (told before
// the change is made) or takes elements for writing, and the points' watched
// fields when written (WatchedField.h), to every curve that holds the point;
// all but an append by value that repeats the last one (RepeatAppend),
// which, while what that append found stands, makes again the stores the door
// made for it.
// What the host writes through references it keeps is found by the one look
// the curve takes before it reads its points (PointWatch.h), and goes through
// the door then. So a kept result is never used for points that changed after
// it was worked out.
//
// Texts: every public member holds what it raises while it runs, a host's
// override included (platform/Holds.h); a read or a write of a result holds
// what working owed results out raises (CurveResult.h), and the collection's
// own calls what its work raises (PointWatch.h).
#include "chart/curves/CurveNodes.h"
#include "chart/curves/CurveResult.h"
#include "chart/curves/EditLog.h"
#include "chart/curves/KeptDrawing.h"
#include "chart/curves/KeptResults.h"
#include "chart/curves/PointMapping.h"
#include "chart/curves/PointStore.h"
#include "chart/curves/PointWatch.h"
#include "chart/curves/PointsChange.h"
#include "chart/objects/cGraphObject.h"
#include "chart/objects/cNode.h"
#include "chart/objects/goPolygon.h"

#include "platform/Array.h"
#include "platform/Color.h"
#include "platform/Holds.h"
#include "platform/Messages.h"
#include "platform/Ref.h"
#include "platform/Types.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class cAxis;
class cOrvex;
class PlainMarkers;
class Graphics;

class cCurve : public cGraphObject {
    // Whether the results are owed and the passes they continue from
    // (KeptResults.h). First in the class: the result fields point into it.
    KeptResults results_{this};

public:
    // A curve that belongs to no chart: the constructor's defaults for everything
    // that does not come from a chart (CurveType is the Cartesian code 1), no axes,
    // no polar axis, no message.
    cCurve();
    // The main constructor: the chart (kept in BaseOX) and the curve's name. Sets
    // every default below, points VerticalAxis and HorizontalAxis at the chart's
    // "Y" and "X" axes (and resets their range to 0 to 0) and makes the polar
    // axis. A nil chart shows "The cCurve constructor is missing a vital
    // reference - OrvexCanvas" and then "Error. Exception" where the chart is
    // first needed; the fields set so far stay.
    cCurve(cOrvex* chart, const String& name);
    // As above, then goForeColor = colour (also after a failure).
    cCurve(cOrvex* chart, const String& name, Color colour);
    // Runs Destructor.
    ~cCurve() override;

    cCurve(const cCurve&) = delete;
    cCurve& operator=(const cCurve&) = delete;

    // ---- The curve's own virtual operations, in slot order ----------------------

    // Draws the curve with the routine its CurveType selects (the chart's codes
    // k2DCartesian, k2DPie, k2DColumn, k2DColumnHorizontal, k2DPolar; any other
    // code draws nothing). The nodes' pixel positions are then those of the drawing
    // until the next SyncWithAxis.
    void Event_Draw(Graphics& g) override;
    // The number of data points, the upper bound of Node (element 0 not counted);
    // 0 after a failure (with a message).
    ORVEX_SILENT("a count: asked for at every append and every look at the points") virtual Integer NodeCount();
    // Resizes every data point's marker: a polygon is resized and gives the point
    // its bounds; on a column curve the width is set and the height kept; a picture
    // is scaled by width / Width (a point of width 0 with a picture is skipped);
    // otherwise Width and Height are set.
    virtual void ChangeSizeAllNodes(Integer width, Integer height);
    // Recomputes the eight extremes (MaxXValue … MinYNodePos) of a visible curve;
    // with NodesShowErrorBars the error limits widen them. Positions are 0 for a
    // curve without points, whose extreme values then stay.
    virtual void CalcMaxMinValues();
    // Appends the point itself (a nil point shows a message and changes nothing);
    // the point belongs to the curve's chart from then on (ChartOfAdded). Marks
    // the sums, the pie percentages and the bar pitch stale and, while
    // autoCalculateStats, recomputes all statistics.
    virtual void AddNode(const Ref<cNode>& node);
    virtual void ChangeColourAllNodes(Color colour);
    // Slope, Intercept and RegCoeff of the least-squares line of Y on X.
    virtual void LinearRegression();
    // sdX and sdY, the sample standard deviations (divisor n − 1).
    virtual void StandardDeviations();
    // The normal density at x with mean MeanX and deviation sdX; 0 when sdX is 0.
    virtual Double NormalDistribution(Double x);
    // corr, Pearson's coefficient (the raw-sum formula, computed from
    // the centred sums it equals).
    virtual void Correlation();
    // t: paired test of X against Y when pooled is False, pooled two-sample test
    // when True; expectedDifference is the hypothesised difference of the means.
    virtual void tTest(Boolean pooled, Double expectedDifference);
    // Gives every data point the polygon (a copy each, centred on the point) or,
    // without one, the named shape; nothing when both are missing.
    virtual void ChangeShapeAllNodes(const String& shape, const Ref<goPolygon>& polygon);
    // Copies NodesShowErrorBars into every data point's ShowErrorBars.
    virtual void ShowErrors();
    // A copy (Clone) of the last data point; with none, of the template node in
    // element 0, else a new black 5 × 5 "circle" at 0, 0. The curve is unchanged;
    // nil after a failure (with a message).
    virtual Ref<cNode> CloneLastNode();
    // Closes and removes every point, the template node included.
    virtual void ClearAllNodes();
    // Removes the data point at index (1 … NodeCount; others are ignored) and
    // recomputes all statistics. Removing the first point moves no other; the
    // statistics are then worked out when one is first read (or before anything
    // they depend on changes), with the values the removal would have given
    // (CurveResult.h), so a rolling window pays one pass per redraw, not one
    // per removed point, whoever else (the host, another curve) still holds
    // the points it removes.
    virtual void DeleteNode(Integer index);
    // LinearRegression, Correlation, StandardDeviations, CalcSumsWeighted and
    // CalcMaxMinValues; then autoCalculateStats = True.
    virtual void CalculateAllStats();
    // Vertical columns; the nodes become their bars (Shape "Bar"), placed by
    // their index, each in its node's colour (cOrvex::k2DColumn says how).
    virtual void DrawColumn2D(Graphics& g);
    // Lines, markers, labels, error bars, fill, best-fit line and curve label.
    virtual void DrawCartesian(Graphics& g);
    // Exchanges the data points at the two indexes (the point objects
    // themselves), as the curve's own reordering: a reference to element i
    // still refers to element i, and the sums are left as they are.
    virtual void Swap(Integer a, Integer b);
    // Clears Highlight of every data point.
    virtual void ClearHighLight();
    // The last data point itself, or nil.
    virtual Ref<cNode> GetLastNode();
    virtual void ChangeTextSizeAllNodes(Integer size);
    virtual void ChangeTextFontAllNodes(const String& font);
    // Lets the auto-sized axes grow to the data, sets the axes' PixelsPerUnit from
    // the chart's GraphRegion and moves every point to the pixel position of its
    // value. Does nothing for an invisible curve, without a chart or without both
    // axes. A repeated call with nothing changed does only constant work,
    // but for one look at every element per command while references to more
    // elements than the curve watches are out (see Node).
    virtual void SyncWithAxis();
    // Horizontal columns; the nodes become their bars (Shape "Bar"), placed by
    // their index, each in its node's colour.
    virtual void DrawColumn2DHorizontal(Graphics& g);
    // A pie of the data points' magnitudes; the slices become the nodes' polygons.
    // The pie's total is SumY: when SumsCached is False the drawing first brings
    // the sums up to date (CalcSums), so it never shares out stale sums.
    virtual void DrawPie(Graphics& g);
    // A polar (radar) plot; moves the nodes to their polar positions.
    virtual void DrawPolar(Graphics& g);
    // Sorts the data points by ascending XValue (SortNumeric(1, NodeCount(), 1));
    // nothing for a curve without points.
    virtual void Sort();
    // Weighted sums: declared for a weighted fit, computes nothing.
    virtual void CalcSumsWeighted();
    // SumX, SumY, sumx2, sumY2, the centred SumXX, SumYY, SumXY and the means.
    // Elements replaced through references kept since are looked at first
    // (see Node: a point put into an element, or one appended, clears
    // SumsCached); then the sums are skipped while SumsCached is True.
    virtual void CalcSums();
    // Declared smoothing: returns False and changes nothing.
    virtual Boolean Lowess(Integer span);
    // PenSize of every data point (nil elements are stepped over).
    virtual void ChangeAllNodePenSize(Integer size);
    // HasShadow of every data point (nil elements are stepped over).
    virtual void ChangeHasShadowAllNodes(Boolean flag);

    // Appends a copy of the last data point (as CloneLastNode makes it) with the
    // values x and y and label's digits as title, as AddNode would; False (and
    // nothing changed) when the copy could not be made. The point object may be
    // made only when the collection is first read: what anyone reads of it is
    // what it would have been.
    bool AddCopyOfLast(Double x, Double y, Integer label);

    // BaseOX of the curve and of every point it holds (the points not made
    // yet too) is cleared, whichever chart each belonged to. (The host's
    // call: a chart's end clears nothing, as BaseOX reads nil by itself once
    // its chart is gone.) Without memory for it, nothing is cleared and
    // "Error. Exception" is shown.
    void ForgetChart() noexcept;

    // The index of the first data point (lowest index) that `accept` takes
    // among those whose marker box might hold the pixel (x, y), or 0. Nil
    // elements are stepped over. `accept` makes the exact test and must read
    // no other point: while the drawing's copy of the points stands for them,
    // only the points near (x, y) are read, each standing where the last
    // mapping put it, without first writing every other point's place.
    Integer FirstNodeNear(Integer x, Integer y, const std::function<bool(cNode&)>& accept);

    // How many points the curve's passes have read (in any form: objects,
    // handles, dense copies) since it was made, counted once per pass: its
    // work, for tests and benchmarks that tell constant work from a pass over
    // every point.
    std::uint64_t PointsVisited() const noexcept
    {
        const OutsideWork work;
        return points_.Visited();
    }

    // Sorts the data points first … last by XValue, ascending along the index for
    // direction 1 and descending for -1. Equal values keep their order, and
    // values that are not numbers go last in their order; O(n log n).
    void SortNumeric(Integer first, Integer last, Integer direction);

    // Sets VerticalAxis and HorizontalAxis to nil (the chart keeps those axes),
    // then the graph object's references.
    void Destructor() override;

    // For the drawing routines: a drawing that moves the nodes away from the pixel
    // positions of their values (columns, polar) or gives them slice polygons (pie)
    // calls this, so that the next SyncWithAxis maps every node again. Event_Draw
    // calls it for every drawing.
    void NodePositionsChanged() noexcept
    {
        const OutsideWork work;
        mapping_.Invalidate();
    }

    // ---- Fields, in declaration order --------------------------------------------

    // The data points from index 1; element 0 holds the template node or nil.
    // What a reference into it, its vector and its own calls mean: CurveNodes.h.
    CurveNodes Node = CurveNodes::WithUBound(0);
    // Join consecutive points by lines (x-y drawing); on for every curve the
    // constructors make (so for AddCurve and AddNode(name, x, y)).
    Boolean Join = false;
    // Data extremes (CalcMaxMinValues); widened by the error limits while
    // NodesShowErrorBars.
    CurveResult<Double> MaxXValue{&results_.extremes, 0.0};
    CurveResult<Double> MinXValue{&results_.extremes, 0.0};
    // Indexes of the points that hold the extremes; -1 until first computed.
    CurveResult<Integer> MinYNodePos{&results_.extremes, -1};
    CurveResult<Double> MaxYValue{&results_.extremes, 0.0};
    CurveResult<Double> MinYValue{&results_.extremes, 0.0};
    CurveResult<Integer> MaxXNodePos{&results_.extremes, -1};
    CurveResult<Integer> MaxYNodePos{&results_.extremes, -1};
    CurveResult<Integer> MinXNodePos{&results_.extremes, -1};
    // Least-squares line of Y on X and its correlation coefficient.
    CurveResult<Double> Slope{&results_.sums, 0.0};
    CurveResult<Double> Intercept{&results_.sums, 0.0};
    CurveResult<Double> RegCoeff{&results_.sums, 0.0};
    // Sums: plain SumX, SumY; SumXY, SumXX, SumYY centred on the means once the
    // sums are computed.
    CurveResult<Double> SumX{&results_.sums, 0.0};
    CurveResult<Double> SumY{&results_.sums, 0.0};
    CurveResult<Double> SumXY{&results_.sums, 0.0};
    CurveResult<Double> SumXX{&results_.sums, 0.0};
    CurveResult<Double> SumYY{&results_.sums, 0.0};
    CurveResult<Double> sdX{&results_.sums, 0.0};
    CurveResult<Double> MeanX{&results_.sums, 0.0};
    // The second correlation coefficient (Correlation).
    CurveResult<Double> corr{&results_.sums, 0.0};
    CurveResult<Double> MeanY{&results_.sums, 0.0};
    CurveResult<Double> sdY{&results_.sums, 0.0};
    // Pattern of the join lines: empty for solid, else "1" ink and other gaps.
    String LinePattern;
    // Curve-wide error-bar switch; ShowErrors copies it into the points.
    Boolean NodesShowErrorBars = false;
    // Most points kept when the chart appends one; -1.0: no limit.
    Double MaxNodes = 0.0;
    Boolean FillAreaUnderCurve = false;
    // Free text for the host; nothing draws it.
    String Comment;
    Boolean ShowLineBestFit = false;
    // The sums are current; the sums are skipped while it is True.
    CurveResult<Boolean> SumsCached{&results_.sums, false};
    // Plain sums of X squared and Y squared.
    CurveResult<Double> sumx2{&results_.sums, 0.0};
    CurveResult<Double> sumY2{&results_.sums, 0.0};
    Boolean ShowNodeLabels = false;
    // Kept for the host (9 for a new curve); nothing draws with it.
    Integer DepthOffSet = 0;
    // The graph-type code (the chart's k2DCartesian … k2DPolar).
    Integer CurveType = 0;
    Integer JoinLineWidth = 0;
    // Pie diameter as a fraction of the plot region's smaller side.
    Double PieScale = 0.0;
    // The angle shared out among the slices.
    Double totalRadians = 0.0;
    Double PieTiltScale = 0.0;
    Double PieStartArcAngle = 0.0;
    Boolean PieShowPercentages = false;
    // While True, AddNode recomputes all statistics.
    Boolean autoCalculateStats = false;
    // The pie's total, a copy of SumY taken when the percentages are worked out.
    Double pieYTotal = 0.0;
    Boolean PiePercentageBelow = false;
    // The points' pie percentages are current.
    Boolean piePercentagesCalculated = false;
    Boolean drawSliceOutLines = false;
    // The curve's index in its chart's Curve collection.
    Integer idx = 0;
    // Pie: circle around the pie; polar: the polar grid.
    Boolean PieDrawOutlineCircle = false;
    // Centre of a pie or polar plot; negative: the chart's centre.
    Integer PieCentreX = 0;
    Integer PieCentreY = 0;
    Boolean ShowColumnTextBelow = false;
    // The axes the curve is plotted against (owned by the chart).
    Ref<cAxis> VerticalAxis;
    Ref<cAxis> HorizontalAxis;
    // Pitch of the bars in pixels; negative: the column drawings work it out anew.
    Integer barGraphGap = 0;
    Boolean ShowNodeValue = false;
    Integer BarGraphOffset = 0;
    Double ShowColumnTextRotationRadians = 0.0;
    Double ShowNodeRotationRadians = 0.0;
    // Diameter of the polar plot in pixels, written by the polar drawing.
    Double diameter = 0.0;
    Boolean ShowPolarAxis = false;
    // The radial axis of the polar plot, owned by the curve.
    Ref<cAxis> PolarAxis;
    // Margin factor of auto-sized axes.
    Double AutoSizeAxisBufferRatio = 0.0;
    Color LinearRegressionLineColour = RGB(0, 0, 0);
    // Result of the last tTest.
    Double t = 0.0;
    // Draw the curve's name near its highest point.
    Boolean ShowCurveLabel = false;
    // Columns stand on the value 0 of the vertical axis; draw that zero line.
    Boolean UseInflectionPlaneY = false;
    Boolean DrawInflectionPlaneY = false;
    // Weighted statistics: declared for a weighted fit; nothing computes them.
    Double SumYErrorInverseSquare = 0.0;
    Double XAverageWeighted = 0.0;
    Double YAverageWeighted = 0.0;
    Double SumXvalueWeighted = 0.0;
    Double SumYvalueWeighted = 0.0;
    Double AverageXvalueWeighted = 0.0;
    Integer AverageYvalueWeighted = 0;
    Double WeightedIntercept = 0.0;
    Double WeightedSlope = 0.0;
    Double WeightedStandardError = 0.0;
    Double WeightedSlopeUncertainty = 0.0;
    Double WeightedInterceptUncertainty = 0.0;
    Double WeightedR2coefficient = 0.0;
    // The sums consult it; nothing sets it True.
    Boolean UseWeightedData = false;

protected:
    // Whether this curve may take its fast paths, which leave out calls of its
    // own virtual operations: points added by value (AddCopyOfLast) are kept
    // as values until the collection is read, without CloneLastNode and
    // AddNode for each, and the statistics of an append or a removal may be
    // owed, worked out when first read instead of by CalculateAllStats at
    // once. True for a curve of exactly this class; a class of its own answers
    // False, so that its overrides are always called when they always were,
    // unless it overrides this to answer True (it then promises that those
    // operations do nothing more than this class's). The library asks whether
    // an object is of its own class one way, and this answer is that way's.
    virtual bool TakesFastPaths() const noexcept;

private:
    friend void SettleCurveResults(cCurve& curve, const CurveResultsDebt& part) noexcept;
    friend void NodeValueWriting(cCurve& curve, const cNode& node) noexcept;
    friend void NodeFieldChanged(cCurve& curve, FieldEffect effect, const GraphObjectFields& block) noexcept;
    friend void NodeFieldChanged(cCurve& curve, FieldEffect effect, const NodeFields& block) noexcept;
    friend void NodePlacesDue(cCurve& curve) noexcept;
    friend class PointWatch;
    // (The chart's appends by value repeat a curve's last one: RepeatAppend.)
    friend class cOrvex;

    // ---- The parts that keep what is worked out from the points ----------------
    // Each header has a table of what its part holds, what makes it stale and
    // who makes it fresh (results_ comes first: the result fields point in).
    PointStore points_;
    PointMapping mapping_{points_.link};
    EditLog edits_;
    KeptDrawing drawing_;
    // What the curve knows of the collection's elements that anyone else
    // may write, and the one look before it relies on its points.
    PointWatch watch_{*this};

    // ---- The door: every change of the points but a repeated append ----------------
    // Tells each part what happened (PointsChange.h): PointsChanging while the
    // points are still as they were (it works out, into the change, what
    // follows it), PointsChanged after.
    void PointsChanging(PointsChange& change) noexcept;
    void PointsChanged(PointsChange& change) noexcept;
    // PointsChanging of a removal.
    void Removing(PointsChange& change) noexcept;
    // A change other than an append: the points revision moves on, so every
    // kept computation starts again.
    void MovedOn() noexcept;
    // The elements hold other points than the curve last saw: the sums and
    // the pie percentages are stale, as after a written value.
    void PointReplaced() noexcept;
    // Looks at the points first (PointWatch::See), then answers whether the
    // sums are stale (SumsCached False).
    bool SumsStaleAfterLook() noexcept;
    // The turns the curve's commands count in: its chart's, or its own
    // without one (CommandTurns.h).
    CommandTurns& Turns() noexcept;
    // A point's field was written (see NodeFieldChanged).
    void FieldChanged(FieldEffect effect, const cNode* who) noexcept;

    // ---- Which chart a point belongs to -----------------------------------------
    // The one rule for a point's BaseOX: the chart of the curve that adds it,
    // as it is at the adding (AddNode; an append by value, whose object takes
    // it when made: LazyPoints keeps it), so the curve that added it last
    // decides; a curve of no chart leaves the point's own (`own`). A host's
    // own BaseOX stands until the next add. Nothing else writes it: it reads
    // nil once its chart is gone (BackRef), so a chart's end writes nothing.
    BackRef<cOrvex> ChartOfAdded(const BackRef<cOrvex>& own) const noexcept
    {
        return BaseOX ? BaseOX.Value() : own;
    }

    // The defaults that do not come from a chart.
    void SetChartFreeDefaults();
    // The constructors' work, inside the hold their public twins open: a
    // curve of no chart without a name, else Build and the colour, if any.
    cCurve(const ConstructionHold&, cOrvex* chart, const String* name, const Color* colour);
    // The main constructor's work.
    void Build(cOrvex* chart, const String& name);

    // ---- Settings of every point ------------------------------------------------
    // Runs `write` on each element 1 … NodeCount in order (nil ones included:
    // `write` decides), each a point that reports to this curve (as every
    // element does), so that the fields `write` sets are told: the
    // collection is read, not handed out for writing, and no reference to an
    // element becomes loose.
    template <class Write>
    void WritePoints(Write write);

    // ---- Points appended by value -------------------------------------------------
    // The last append's stores again while points_.appended stands (or False).
    // (Inline, where the chart's appends by value call it.)
    bool RepeatAppend(Double x, Double y, Integer label) noexcept;
    // RepeatAppend's point `count` (appended) when it cannot join the
    // mirror's tail: an entry of its own, or the mirror and the stamp dropped.
    [[gnu::noinline, gnu::cold]] void MirrorAppendAfterTail(PointMirror& m, Integer count) noexcept;
    // After the removal of the first point (`removal`), when the last append
    // by value's stamp stood before it: the stamp taken again where an append
    // by value would now find what RepeatAppend rests on, so that a rolling
    // window by value repeats its appends' stores too.
    void RestampAfterFirstRemoved(const PointsChange& removal) noexcept;
    // What the stamp rests on holds of the points as they are, with `m` the
    // mapping's mirror: it follows them, nothing is loose or watched, no
    // element may be nil, the look, the values and the finite counts stand
    // for the points, and points not made yet stand last.
    bool AppendStampRests(PointMirror* m) noexcept;
    // (The first point not made yet is Node.Made(): NodeCount() + 1 when there
    // are none.)
    // Makes their objects, as AddNode would have, in the places they hold now;
    // a failure gives the rest up (they read nil, as elements the host made
    // nil). (Inline: every value write asks.)
    void Materialise() noexcept
    {
        if (points_.lazy.Count() > 0) MakeLazyPoints();
    }
    void MakeLazyPoints() noexcept;
    // A copy of the last of them, as CloneLastNode makes it; nil after a failure.
    Ref<cNode> CopyOfLastLazy();
    // Makes the drawing's copy of the points and the copy of their values anew
    // from the points (not often: PointMapping::MayRestart), so that the
    // appends that follow can follow them; False when they cannot.
    bool RestartMirror();

    // ---- The places due ------------------------------------------------------------
    // Writes the places still due into the points (after a look at the
    // watched elements).
    void PlacesDue() noexcept;
    // Writes them: into the elements as they are, or, while references are
    // loose, into the points the look last saw in the elements (the ones the
    // mapping placed).
    void WritePlacesDue() noexcept;
    // Writes the place still due of point i only, and keeps the others due
    // while `use` reads that point (which must read no other).
    template <class Use>
    decltype(auto) WithPlaceOf(Integer i, Use use);
    // The mirror as it stands for the current points (their places and display
    // fields may have been written since), or nil.
    PointMirror* CurrentMirror() noexcept;
    // The mirror, when it stands for the points as they are and can follow the
    // curve's own append or removal of point 1; else nil.
    PointMirror* MirrorToFollow() noexcept;
    // Brings the mirror's entries of the points written since it was made up to
    // date; False when those points are no longer all known.
    bool UpdateMirror(PointMirror& m, PlainMarkers& classifier);
    // Reads the markers of the points appended since the mirror was last read.
    void ReadAppended(PointMirror& m, PlainMarkers& classifier);
    // Before the values change or go: the mirrors (kept, due) store their tails.
    void StoreMirrorTails() noexcept;

    // ---- The results ---------------------------------------------------------------
    // The X and Y passes of CalcMaxMinValues over points start … n as one loop,
    // for a collection without nil points; continues from the kept fold when
    // an axis is seeded.
    void FoldBoth(Integer start, Integer n, bool bars, bool& seededX, bool& seededY, Integer& finiteX,
                  Integer& finiteY);
    // A point's X, Y or error limit is about to be written: True when the
    // owed results (if any) can stay owed, its values then kept to be put
    // back when they are worked out.
    bool OweAcrossWrite(const cNode* who) noexcept;
    // Runs `work`, which works out owed results, with the values of the
    // points written since they fell due put back as they were then.
    template <class Work>
    void WithOwedValues(Work work) noexcept;
    // Works out owed results now, with the settings they fell due with.
    void SettleResults() noexcept;
    // The same for one part.
    void SettleSums() noexcept;
    void SettleExtremes() noexcept;
    // The results fall due (as CalculateAllStats at this moment would give them).
    void OweResults() noexcept;
    // Owed results may stand for `count` points with these finite counts.
    bool CanOwe(Integer count, const FiniteCounts& counts) const noexcept;
    // After an append: the statistics kept up to date while autoCalculateStats.
    void StatsAfterAppend();
};
