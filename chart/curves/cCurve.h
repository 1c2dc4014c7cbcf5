#pragma once
// A named series of data points drawn against a pair of axes. Its Text is the
// curve's name, goForeColor its colour and Visible whether it is drawn and listed
// in the legend.
#include "chart/objects/cGraphObject.h"
#include "chart/objects/cNode.h"

#include "platform/Array.h"

class cAxis;

class cCurve : public cGraphObject {
public:
    cCurve();

    // The number of data points, the upper bound of Node; 0 after a failure
    // (with a message).
    virtual Integer NodeCount();
    // A copy (Clone) of the last data point; with none, of the template node in
    // element 0, else a new black 5 × 5 "circle" at 0, 0. The curve is unchanged;
    // nil after a failure (with a message).
    virtual Ref<cNode> CloneLastNode();

    // The data points from index 1; element 0 holds the template node or nil.
    Array<Ref<cNode>> Node;
    // The axes the curve is plotted against.
    Ref<cAxis> VerticalAxis;
    Ref<cAxis> HorizontalAxis;

    // The graph-type code (the chart's k2DCartesian … k2DPolar).
    Integer CurveType = 1;
    // Indexes of the data points with the largest and smallest X and Y values;
    // -1 until the curve first computes its extremes.
    Integer MaxXNodePos = -1;
    Integer MinXNodePos = -1;
    Integer MaxYNodePos = -1;
    Integer MinYNodePos = -1;
};
