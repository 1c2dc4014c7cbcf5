#pragma once
// The chart: owns and lays out everything that is drawn. This holds the parts
// the graph objects rely on: the plot region, the grid switches, the curves, the
// graph-type codes and the legend-drawing event raised to the host.
#include "platform/Array.h"
#include "platform/Ref.h"
#include "platform/Types.h"

#include <functional>

class cCurve;
class cGraphObject;
class cLegend;
class Graphics;
class Picture;

class cOrvex {
public:
    cOrvex();
    virtual ~cOrvex();

    cOrvex(const cOrvex&) = delete;
    cOrvex& operator=(const cOrvex&) = delete;

    // Raises DrawLegend and returns the host's answer: True when the host has
    // drawn the legend itself; False when no host handles it. Failures pass on.
    Boolean FIreLegendDrawEvent(::Graphics& g, const Ref<cLegend>& legend);

    // Event to the host: draw the legend yourself (True) or leave it to the chart.
    std::function<Boolean(::Graphics& g, const Ref<cLegend>& legend)> DrawLegend;

    // The plot region, kept for the chart's whole life.
    Ref<cGraphObject> GraphRegion;
    Boolean ShowHorizontalGrid = false;
    Boolean ShowVerticalGrid = false;
    // The curves, used from index 1; element 0 stays nil.
    Array<Ref<cCurve>> Curve;

    // Graph-type codes; a curve's CurveType holds one of them.
    Integer k2DCartesian = 1;
    Integer k2DPie = 2;
    Integer k2DColumn = 3;
    Integer k3DColumn = 4;
    Integer k2DColumnHorizontal = 5;
    Integer k2DPolar = 6;

    // The control's own drawing surface, on which captions are measured (the axis
    // constructors measure their titles with it). Stand-in: the surface of a 1 by 1
    // picture kept by the chart, as a canvas without a size has.
    Ref<::Graphics> Graphics();

private:
    Ref<Picture> surface_;
};
