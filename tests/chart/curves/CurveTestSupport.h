#pragma once
// A chart made and opened as a host makes one (600 × 400), curves made on it, and
// small helpers to fill a curve with points.
#include "support/RecordingSink.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"

#include "platform/Canvas.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

using Points = std::initializer_list<std::pair<Double, Double>>;

inline Ref<cNode> NodeAt(Double x, Double y)
{
    return New<cNode>(x, y);
}

inline void AddPoints(cCurve& curve, Points points)
{
    for (const auto& [x, y] : points) curve.AddNode(NodeAt(x, y));
}

inline std::vector<Double> XValues(cCurve& curve)
{
    std::vector<Double> xs;
    for (Integer i = 1; i <= curve.NodeCount(); ++i) xs.push_back(curve.Node(i)->XValue);
    return xs;
}

// Opens a 300 × 200 chart with one curve `name` of n points (k, y(k)) for
// k = 0 … n − 1, appended by value and laid out; the curve keeps every point.
template <class Y>
Ref<cCurve> OpenWithPoints(cOrvex& chart, const String& name, Integer n, Y y)
{
    chart.SetSize(300, 200);
    static_cast<Canvas&>(chart).Open();
    chart.AddCurve(name);
    const Ref<cCurve> curve = chart.GetCurve(name);
    curve->MaxNodes = -1.0;
    for (Integer k = 0; k < n; ++k) chart.AddNode(name, Double(k), y(k));
    chart.ChartResized();
    return curve;
}

class CurveChartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart.SetSize(600, 400);
        static_cast<Canvas&>(chart).Open();
        TestMessages().messages.clear();
    }

    Ref<cCurve> MakeCurve(const String& name = QStringLiteral("Data"))
    {
        return New<cCurve>(&chart, name);
    }

    Ref<cCurve> CurveWith(Points points)
    {
        const Ref<cCurve> c = MakeCurve();
        AddPoints(*c, points);
        return c;
    }

    static QStringList Messages() { return TestMessages().messages; }

    cOrvex chart;
};
