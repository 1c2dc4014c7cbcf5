#pragma once
// A chart built as a host builds one: made, sized, opened. The chart counts its
// repaints (DrawGraph) and re-layouts (ChartResized) so that tests can tell which
// operations redraw.
#include "support/RecordingSink.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"

#include <gtest/gtest.h>

class CountingChart : public cOrvex {
public:
    void DrawGraph() override
    {
        ++draws;
        cOrvex::DrawGraph();
    }
    void ChartResized() override
    {
        ++layouts;
        cOrvex::ChartResized();
    }

    int draws = 0;
    int layouts = 0;
};

class ChartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart.SetSize(600, 400);
        static_cast<Canvas&>(chart).Open();
        ResetCounts();
        TestMessages().messages.clear();
    }

    void ResetCounts()
    {
        chart.draws = 0;
        chart.layouts = 0;
    }

    // A named curve with the nodes (x, y) added by value.
    Ref<cCurve> CurveWith(const String& name, std::initializer_list<std::pair<Double, Double>> points)
    {
        chart.AddCurve(name);
        const Integer i = chart.NumberOfCurves();
        for (const auto& [x, y] : points) chart.AddNode(i, x, y);
        return chart.Curve(i);
    }

    QStringList Messages() const { return TestMessages().messages; }

    CountingChart chart;
};
