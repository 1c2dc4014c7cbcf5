#pragma once
// A chart with one curve, set up field by field so that every pixel position in a
// drawing test is known: the plot region's box, the axes' ranges and scales and
// the nodes' pixel centres are given here, not computed by the layout.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"

#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "platform/Picture.h"
#include "platform/RGBSurface.h"

#include "support/Pixels.h"

#include <gtest/gtest.h>

#include <memory>

namespace curvetest {

inline const Color kWhite = RGB(255, 255, 255);
inline const Color kBlack = RGB(0, 0, 0);
inline const Color kRed = RGB(255, 0, 0);
inline const Color kGreen = RGB(0, 160, 0);
inline const Color kBlue = RGB(0, 0, 255);
inline const Color kGrey = RGB(128, 128, 128);

inline Color At(const Ref<Picture>& p, Integer x, Integer y) { return p->RGBSurface()->Pixel(x, y); }

// The first pixel where two pictures differ, or (-1, -1) when they agree.
struct Difference {
    Integer x = -1, y = -1;
    bool Found() const { return x >= 0; }
};

inline Difference FirstDifference(const Ref<Picture>& a, const Ref<Picture>& b)
{
    if (SameImages(a, b)) return {};
    const Ref<RGBSurface> sa = a->RGBSurface(), sb = b->RGBSurface();
    for (Integer y = 0; y < a->Height(); ++y)
        for (Integer x = 0; x < a->Width(); ++x)
            if (!(sa->Pixel(x, y) == sb->Pixel(x, y))) return {x, y};
    return {};
}

// Pixels of the colour within the box (edges included).
inline Integer CountIn(const Ref<Picture>& p, Color c, Integer left, Integer top, Integer right, Integer bottom)
{
    Integer count = 0;
    for (Integer y = top; y <= bottom; ++y)
        for (Integer x = left; x <= right; ++x)
            if (At(p, x, y) == c) ++count;
    return count;
}

// The chart's "X" and "Y" axes stand still from `low` to `high` (auto-sized
// axes only grow, so a chart's picture would depend on the points it held
// before). (A curve made for the chart resets them: they are set after it.)
inline void FixAxes(cOrvex& chart, Double low, Double high)
{
    for (cAxis* axis : {chart.Xaxis.Raw(), chart.Yaxis.Raw()}) {
        axis->AutoSizeMin = false;
        axis->AutoSizeMax = false;
        axis->MinValue = low;
        axis->MaxValue = high;
    }
}

class CurveScene {
public:
    // A plot region of the given box; the chart's centre is the region's centre.
    CurveScene(Integer left, Integer top, Integer width, Integer height, Integer pictureWidth = 260,
               Integer pictureHeight = 180)
    {
        chart = std::make_unique<cOrvex>();
        chart->SetConstants();
        chart->GraphRegion->Position(left, top, width, height);
        chart->CentreX = toInt(left + width / 2.0);
        chart->CentreY = toInt(top + height / 2.0);
        xAxis = New<cAxis>(chart.get());
        yAxis = New<cAxis>(chart.get());
        yAxis->vertical = true;
        chart->Xaxis = xAxis;
        chart->Yaxis = yAxis;
        curve = New<cCurve>(chart.get(), "Curve", kRed);
        curve->HorizontalAxis = xAxis;
        curve->VerticalAxis = yAxis;
        picture = NewPicture(pictureWidth, pictureHeight, 32);
    }

    cGraphObject& Region() const { return *chart->GraphRegion; }
    Graphics& G() const { return *picture->Graphics(); }

    // Axis ranges with the scales the mapping gives them.
    void Ranges(Double xMin, Double xMax, Double yMin, Double yMax)
    {
        xAxis->MinValue = xMin;
        xAxis->MaxValue = xMax;
        yAxis->MinValue = yMin;
        yAxis->MaxValue = yMax;
        xAxis->PixelsPerUnit = Region().Width / (xMax - xMin);
        yAxis->PixelsPerUnit = Region().Height / (yMax - yMin);
    }

    // A node without a marker at the pixel position of its values.
    Ref<cNode> Add(Double x, Double y, const String& shape = "none")
    {
        Ref<cNode> node = New<cNode>(x, y);
        node->Shape = shape;
        node->goForeColor = kBlue;
        Place(*node);
        curve->Node.Append(node);
        return node;
    }

    // A node at a given pixel centre (values inside the ranges).
    Ref<cNode> AddAtPixel(Integer left, Integer top)
    {
        Ref<cNode> node = Add(xAxis->MinValue, yAxis->MinValue);
        node->Left = left;
        node->Top = top;
        return node;
    }

    void Place(cNode& node) const
    {
        node.Left = toInt(Region().Left + (node.XValue - xAxis->MinValue) * xAxis->PixelsPerUnit);
        node.Top = toInt(Region().Top + (yAxis->MaxValue - node.YValue) * yAxis->PixelsPerUnit);
    }

    Ref<Picture> Blank() const { return NewPicture(picture->Width(), picture->Height(), 32); }

    std::unique_ptr<cOrvex> chart;
    Ref<cAxis> xAxis;
    Ref<cAxis> yAxis;
    Ref<cCurve> curve;
    Ref<Picture> picture;
};

}  // namespace curvetest
