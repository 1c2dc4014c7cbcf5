#pragma once
// A curve: one named series of data points (cNode) of a chart. Its Text is the
// curve's name, goForeColor its colour, BaseOX the chart that owns it and Visible
// whether it is drawn and mapped.
//
// Besides its points it keeps the graph type it is drawn with, the drawing options
// of every graph type, its statistics and data extremes with the marks that say
// whether they are current, the two chart axes it is plotted against and a polar
// axis of its own.
//
// Where the operations live: the object, the node collection, the settings given
// to every node, the statistics and the mapping onto the axes are in cCurve*.cpp
// of the curve itself (cCurve.cpp, cCurveNodes.cpp, cCurveNodeSettings.cpp,
// cCurveStatistics.cpp, cCurveSync.cpp; points appended as copies and made
// only when read, cCurveLazy.cpp); the five drawings are in
// cCurveCartesian.cpp, cCurveColumns.cpp, cCurvePie.cpp and cCurvePolar.cpp.
//
// Caches. The sums, the extremes, the mapping of the points onto the axes and
// what the x-y drawing paints are kept between calls. Writing a point's values,
// pixel place or display fields tells the curve (WatchedField.h), so a cache is
// never used for points that changed after it was computed. The Node collection is changed through the operations
// below (AddNode, DeleteNode, ClearAllNodes, Sort, Swap); elements appended to
// Node directly are taken in at the next computation.
#include "chart/curves/CurveResult.h"
#include "chart/curves/LazyPoints.h"
#include "chart/curves/PodVector.h"
#include "chart/objects/cGraphObject.h"
#include "chart/objects/cNode.h"
#include "chart/objects/goPolygon.h"

#include "platform/Array.h"
#include "platform/ArrayWatcher.h"
#include "platform/Color.h"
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
struct CartesianDrawList;
struct PointMirror;
class PlainMarkers;
class Graphics;

class cCurve : public cGraphObject, private ArrayWatcher {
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
    virtual Integer NodeCount();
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
    // a point without a chart gets the curve's. Marks the sums, the pie percentages
    // and the bar pitch stale and, while autoCalculateStats, recomputes all
    // statistics.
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
    // per removed point.
    virtual void DeleteNode(Integer index);
    // LinearRegression, Correlation, StandardDeviations, CalcSumsWeighted and
    // CalcMaxMinValues; then autoCalculateStats = True.
    virtual void CalculateAllStats();
    // Vertical columns; the nodes become their bars (Shape "Bar").
    virtual void DrawColumn2D(Graphics& g);
    // Lines, markers, labels, error bars, fill, best-fit line and curve label.
    virtual void DrawCartesian(Graphics& g);
    // Exchanges the data points at the two indexes (the point objects themselves).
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
    // axes. A repeated call with nothing changed does only constant work.
    virtual void SyncWithAxis();
    // Horizontal columns; the nodes become their bars (Shape "Bar").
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
    // SumX, SumY, sumx2, sumY2, the centred SumXX, SumYY, SumXY and the means;
    // skipped while SumsCached is True.
    virtual void CalcSums();
    // Declared smoothing: returns False and changes nothing.
    virtual Boolean Lowess(Integer span);
    // PenSize of every data point (nil elements are stepped over).
    virtual void ChangeAllNodePenSize(Integer size);
    // HasShadow of every data point (nil elements are stepped over).
    virtual void ChangeHasShadowAllNodes(Boolean flag);

    // Appends a copy of the last data point (as CloneLastNode makes it) with the
    // values x and y and the title Str(label), as AddNode would; False (and
    // nothing changed) when the copy could not be made. The point object may be
    // made only when the collection is first read: what anyone reads of it is
    // what it would have been.
    bool AddCopyOfLast(Double x, Double y, Integer label);

    // Lets go of the chart: BaseOX of the curve and of every data point is
    // cleared (the chart is going).
    void ForgetChart() noexcept;

    // The index of the first data point (lowest index) that `accept` takes
    // among those whose marker box might hold the pixel (x, y), or 0. Nil
    // elements are stepped over. `accept` makes the exact test and must read
    // no other point: while the drawing's copy of the points stands for them,
    // only the points near (x, y) are read, each standing where the last
    // mapping put it, without first writing every other point's place.
    Integer FirstNodeNear(Integer x, Integer y, const std::function<bool(cNode&)>& accept);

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
    void NodePositionsChanged() noexcept { mapping_.valid = false; }

    // ---- Fields, in declaration order --------------------------------------------

    // The data points from index 1; element 0 holds the template node or nil.
    Array<Ref<cNode>> Node = Array<Ref<cNode>>::WithUBound(0);
    // Join consecutive points by lines (Cartesian drawing).
    Boolean Join = false;
    // Data extremes (CalcMaxMinValues); widened by the error limits while
    // NodesShowErrorBars.
    CurveResult<Double> MaxXValue{&extremesDebt_, 0.0};
    CurveResult<Double> MinXValue{&extremesDebt_, 0.0};
    // Indexes of the points that hold the extremes; -1 until first computed.
    CurveResult<Integer> MinYNodePos{&extremesDebt_, -1};
    CurveResult<Double> MaxYValue{&extremesDebt_, 0.0};
    CurveResult<Double> MinYValue{&extremesDebt_, 0.0};
    CurveResult<Integer> MaxXNodePos{&extremesDebt_, -1};
    CurveResult<Integer> MaxYNodePos{&extremesDebt_, -1};
    CurveResult<Integer> MinXNodePos{&extremesDebt_, -1};
    // Least-squares line of Y on X and its correlation coefficient.
    CurveResult<Double> Slope{&debt_, 0.0};
    CurveResult<Double> Intercept{&debt_, 0.0};
    CurveResult<Double> RegCoeff{&debt_, 0.0};
    // Sums: plain SumX, SumY; SumXY, SumXX, SumYY centred on the means once the
    // sums are computed.
    CurveResult<Double> SumX{&debt_, 0.0};
    CurveResult<Double> SumY{&debt_, 0.0};
    CurveResult<Double> SumXY{&debt_, 0.0};
    CurveResult<Double> SumXX{&debt_, 0.0};
    CurveResult<Double> SumYY{&debt_, 0.0};
    CurveResult<Double> sdX{&debt_, 0.0};
    CurveResult<Double> MeanX{&debt_, 0.0};
    // The second correlation coefficient (Correlation).
    CurveResult<Double> corr{&debt_, 0.0};
    CurveResult<Double> MeanY{&debt_, 0.0};
    CurveResult<Double> sdY{&debt_, 0.0};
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
    CurveResult<Boolean> SumsCached{&debt_, false};
    // Plain sums of X squared and Y squared.
    CurveResult<Double> sumx2{&debt_, 0.0};
    CurveResult<Double> sumY2{&debt_, 0.0};
    Boolean ShowNodeLabels = false;
    // Shown and edited by the inspector; nothing draws with it.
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

private:
    friend void SettleCurveResults(cCurve& curve, const CurveResultsDebt& part) noexcept;
    friend void NodeValueWriting(cCurve& curve) noexcept;
    friend void NodeFieldChanged(cCurve& curve, FieldEffect effect, const GraphObjectFields& block) noexcept;
    friend void NodeFieldChanged(cCurve& curve, FieldEffect effect, const NodeFields& block) noexcept;
    // A point's field was written (see NodeFieldChanged).
    void FieldChanged(FieldEffect effect, const cNode* who) noexcept;
    // The points whose places or display fields were written since edits_ stood
    // at `since`, in the order written (a point may come more than once); False
    // when they are no longer all known.
    bool EditedSince(std::uint64_t since, std::vector<const cNode*>& points) const;

    // The defaults that do not come from a chart (constructor steps 2 to 9 and 16,
    // 17 without the chart).
    void SetChartFreeDefaults();
    // Makes a point one of this curve's: it tells this curve of its value changes.
    void Adopt(cNode& node) noexcept;
    // Makes a point tell this curve nothing any more (when it leaves the curve).
    void Release(cNode& node) noexcept;
    // A change other than an append: every kept computation starts again.
    void ValuesChanged() noexcept;
    // Hosts may put points into Node directly. Anything but appends since the
    // last look (a point replaced, removed or moved) counts as a change of the
    // points; appended points are taken in by the next computation.
    void CheckNodeStore() noexcept;

    // The points' X and Y values in point order, while known: the sums, the
    // extremes and the mapping read them here instead of from a million point
    // objects. Appends and deletions keep the copy up to date (a deletion at the
    // front costs constant time); a write of a point's value, anyone else's
    // change of the collection, or a point taken over by another curve drops it,
    // and the next full pass over the points makes it again.
    struct ValueCopy {
        bool valid = false;
        PodVector<Double> x, y;
        // The entry of point 1; the ones before it are free.
        std::size_t head = 0;
        Integer Count() const noexcept { return Integer(x.size() - head); }
        const Double* X() const noexcept { return x.data() + head; }
        const Double* Y() const noexcept { return y.data() + head; }
        void Drop() noexcept
        {
            valid = false;
            x.clear();
            y.clear();
            head = 0;
            ascending = -1;
        }
        void Append(Double vx, Double vy);
        // Every X is a finite number and none is less than the one before
        // (worked out once, then kept by appends and removals).
        bool AscendingX() noexcept;
        // 1, 0, or -1 while not known.
        int ascending = -1;
        void Remove(Integer index);
    } values_;
    // The copy when it holds exactly the n points.
    const ValueCopy* Values(Integer n) const noexcept
    {
        return values_.valid && values_.Count() == n ? &values_ : nullptr;
    }
    // The X and Y passes of CalcMaxMinValues over points start … n as one loop,
    // for a collection without nil points; continues from the kept fold when
    // an axis is seeded.
    void FoldBoth(Integer start, Integer n, bool bars, bool& seededX, bool& seededY, Integer& finiteX,
                  Integer& finiteY) noexcept;
    // The kept fold of the extremes (below) as it stands for the current points;
    // False when it must be redone from point 1.
    bool ExtremesCurrent(Integer n) const noexcept;

    // Whether the results (the statistics and extremes that CalculateAllStats
    // works out) are owed, and the settings they are owed with (CurveResult.h).
    // Two parts: the sums and what follows from them, and the data extremes.
    CurveResultsDebt debt_{this, false};
    CurveResultsDebt extremesDebt_{this, true};
    // Works out owed results now, with the settings they fell due with.
    void SettleResults() noexcept;
    // The same for one part.
    void SettleSums() noexcept;
    void SettleExtremes() noexcept;
    // The results fall due (as CalculateAllStats at this moment would give them).
    void OweResults() noexcept;
    bool Owed() const noexcept { return debt_.owed || extremesDebt_.owed; }
    // Removing point 1 of n leaves the kept extremes exact when none of them is
    // held by it: they are moved down one place at once (True), as a pass over
    // the remaining points would give them.
    bool ShiftExtremes(Integer n, Double removedX, Double removedY) noexcept;
    // Told by Node before anyone changes it or takes it for writing: owed results
    // are worked out first, and unless it is the curve's own collection work
    // (quietNodes_), the collection may now hold a nil element and the counts
    // of finite values are no longer known.
    void ElementsChanging() noexcept override;
    void ElementHandedOut(Integer i) noexcept override;
    // Told by Node before anyone reads its elements: the points not made yet
    // are made.
    void ElementsRead() noexcept override;

    // The points added as copies whose objects are not made yet: the last
    // lazy_.Count() elements of Node, its unmade ones (Array::AppendUnmade).
    // Their values are in values_, which holds every point's while any is not
    // made: whatever would drop it makes them first.
    LazyPoints lazy_;
    bool materialising_ = false;
    // The index of the first of them (NodeCount() + 1 when there are none).
    Integer LazyFirst() const noexcept { return Node.Made(); }
    // Makes their objects, as AddNode would have appended them, in the places
    // they hold now. A failure leaves the rest still to be made.
    void Materialise() noexcept;
    // The place the last of them stands at now (the one due to it, or the one
    // it was added at).
    std::pair<Integer, Integer> LastLazyPlace() const noexcept;
    // Makes the drawing's copy of the points and the copy of their values anew
    // from the points (not read often: see mirrorRestartedAt_), so that the
    // appends that follow can follow them; False when they cannot.
    bool RestartMirror();
    // The count of points at the last restart.
    Integer mirrorRestartedAt_ = 0;
    // A copy of the last of them, as CloneLastNode makes it; nil after a failure.
    Ref<cNode> CopyOfLastLazy();
    // Before an append of a point with these values: results owed from before
    // are those of the points without it, due now unless the append works them
    // out again anyway and that computation does not depend on them.
    void SettleBeforeAppend(Double x, Double y);
    // After an append: the statistics kept up to date while autoCalculateStats.
    void StatsAfterAppend();
    bool quietNodes_ = false;
    // The collection may hold a nil element: results cannot be owed (working
    // them out would fail, which must show when it did). CheckNodeStore, which
    // reads every element, finds out again.
    bool mayHoldNil_ = false;
    struct QuietNodes {
        cCurve& c;
        bool was;
        explicit QuietNodes(cCurve& curve) noexcept : c(curve), was(curve.quietNodes_) { c.quietNodes_ = true; }
        ~QuietNodes() { c.quietNodes_ = was; }
    };

    // The link the curve's points share; its curve is cleared when the curve goes.
    NodeCurveLinkRef link_ = MakeNodeCurveLink();
    // Counts changes of the points other than appends: value writes, deletions,
    // exchanges, clearing. A kept computation is current while it is unchanged.
    std::uint64_t revision_ = 0;
    // Counts writes of the points' pixel places and display fields, and of their
    // pixel places alone.
    std::uint64_t edits_ = 0;
    std::uint64_t placeEdits_ = 0;
    std::uint64_t styleEdits_ = 0;
    // The points written since edits_ stood at editLogBase_, one entry per count
    // of edits_. Bounded: when full, or when the points change, it starts again.
    // (An entry is looked at only while the points are the same ones: the points
    // it names are then still held by the curve.)
    static constexpr std::size_t kEditLogSize = 256;
    std::vector<const cNode*> editLog_;
    std::uint64_t editLogBase_ = 0;
    // While the mapping moves every point, the writes are not logged one by one
    // (the log is started again after it).
    bool editLogPaused_ = false;
    // edits_ when the mapping pass last stood for every point.
    std::uint64_t mappingEditsAt_ = 0;
    // What the last x-y drawing painted, while it can be repeated.
    std::shared_ptr<CartesianDrawList> drawList_;
    // What the x-y drawing needs of each point, while the points are unchanged
    // but for their places.
    std::shared_ptr<PointMirror> mirror_;
    // The mirror whose places the last mapping gave points 1 … placesCount_
    // without writing them into the points (link_->placesDue says so). Any read
    // or write of a point's place, and any change of the collection, writes
    // them first.
    std::shared_ptr<PointMirror> placesFrom_;
    Integer placesCount_ = 0;
    friend void NodePlacesDue(cCurve& curve) noexcept;
    // Writes the places still due into the points.
    void PlacesDue() noexcept;
    // Writes the place still due of point i only, and keeps the others due
    // while `use` reads that point (which must read no other).
    template <class Use>
    decltype(auto) WithPlaceOf(Integer i, Use use);
    // The mirror as it stands for the current points (their places and display
    // fields may have been written since), or nil.
    PointMirror* CurrentMirror() noexcept;
    // Brings the mirror's entries of the points written since it was made up to
    // date; False when those points are no longer all known.
    bool UpdateMirror(PointMirror& m, PlainMarkers& classifier);
    // Reads the markers of the points appended since the mirror was last read.
    void ReadAppended(PointMirror& m, PlainMarkers& classifier);
    // The points as CheckNodeStore last saw them.
    struct StoreLook {
        bool valid = false;
        Integer count = 0;
        std::uint64_t fingerprint = 0;
        // Node.Writes() at that look.
        std::uint64_t writes = 0;
        // The two running sums the fingerprint is made of.
        std::uint64_t sum = 0, sumOfSums = 0;
    } store_;
    // The look still stands for the collection (nothing else changed it since).
    bool StoreCurrent() const noexcept;
    // A new look at the same collection, with the handles it holds now.
    void RetakeStoreLook() noexcept;
    // The curve's own append of `node`, or removal of point 1 (`node`) from
    // `before` points, carried into the look without reading the collection.
    void StoreAppended(const cNode* node) noexcept;
    void StoreDroppedFront(const cNode* node, Integer before) noexcept;
    // The mirror, when it stands for the points as they are and can follow the
    // curve's own append or removal of point 1; else nil.
    PointMirror* MirrorToFollow() noexcept;
    // While set, a change of the collection by the curve itself leaves the
    // places due to the points (the change moves none of the points they are
    // due to).
    bool keepPlacesDue_ = false;
    struct KeepPlacesDue {
        cCurve& c;
        bool was;
        KeepPlacesDue(cCurve& curve, bool keep) noexcept : c(curve), was(curve.keepPlacesDue_)
        {
            c.keepPlacesDue_ = keep;
        }
        ~KeepPlacesDue() { c.keepPlacesDue_ = was; }
    };

    // The state of the pass of CalcSums over points 1 … upTo, accumulated in point
    // order, so that appending a point continues it and gives exactly (bit for
    // bit) what a pass over all points gives: the plain sums, and for the centred
    // sums the values of point 1 (refX, refY), which every point is shifted by, with
    // the mean, the sums of squared deviations and the co-moment of the shifted
    // values, updated point by point (Welford): no difference of large sums, so an
    // offset of the values or a zero spread loses nothing.
    struct RunningSums {
        bool valid = false;
        std::uint64_t revision = 0;
        Integer upTo = 0;
        Double sumX = 0.0, sumY = 0.0, sumX2 = 0.0, sumY2 = 0.0, sumXY = 0.0;
        Double refX = 0.0, refY = 0.0;
        Double meanX = 0.0, meanY = 0.0, m2X = 0.0, m2Y = 0.0, coXY = 0.0;
    } sums_;

    // The extremes of points 1 … upTo as the passes over the points leave them
    // (seeded from the first point with a finite value, once one was met), so
    // that appending a point continues them.
    struct ExtremesFold {
        bool valid = false;
        std::uint64_t revision = 0;
        Integer upTo = 0;
        bool errorBars = false;
        bool seededX = false, seededY = false;
        Double maxX = 0.0, minX = 0.0, maxY = 0.0, minY = 0.0;
        Integer maxXPos = 0, minXPos = 0, maxYPos = 0, minYPos = 0;
        // Points with a finite X, a finite Y.
        Integer finiteX = 0, finiteY = 0;
    } extremes_;

    // How many points have a finite X and how many a finite Y, while known
    // (kept up to date by appends and deletions). Owed results are exact only
    // for points that have some: the extremes of points without any keep what
    // the last computation left, so no computation may then be left out.
    struct FiniteCounts {
        bool known = true;
        Integer x = 0, y = 0;
    } finite_;
    // The counts with the point's values added (sign 1) or taken away (-1).
    void CountFinite(const cNode* node, Integer sign) noexcept;
    // Owed results may stand for these counts of points (see finite_).
    bool CanOwe(Integer count, const FiniteCounts& counts) const noexcept;

    // What the last pass over the points of SyncWithAxis mapped from; when all of
    // it is unchanged the points already stand where that pass would put them.
    struct MappingStamp {
        bool valid = false;
        std::uint64_t revision = 0;
        std::uint64_t edits = 0;
        Integer count = 0;
        bool pie = false;
        Double hMin = 0.0, hPixelsPerUnit = 0.0, vMax = 0.0, vPixelsPerUnit = 0.0;
        Integer regionLeft = 0, regionTop = 0;
        bool operator==(const MappingStamp&) const = default;
    } mapping_;
};
