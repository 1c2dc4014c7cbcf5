#pragma once
// A chart on a shown widget, driven by real Qt pointer events, with the time and
// the modifier keys injected and a small fixed screen.
#include "chart/control/cOrvex.h"
#include "chart/objects/cNode.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "support/FakeEnvironment.h"
#include "support/FakeScreens.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <memory>

// Counts the redraws and layouts the pointer handling asks for.
class PointerCountingChart : public cOrvex {
public:
    using cOrvex::DrawGraph;
    void DrawGraph() override
    {
        ++drawGraphCalls;
        cOrvex::DrawGraph();
    }
    void ChartResized() override
    {
        ++chartResizedCalls;
        cOrvex::ChartResized();
    }
    int drawGraphCalls = 0;
    int chartResizedCalls = 0;
};

class ChartFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        env->AdvanceTicks(6000);  // well past any double-click interval from tick 0
        env->doubleClickTicks = 30;
        chart = std::make_unique<PointerCountingChart>();
        chart->SetSize(400, 300);
        static_cast<Canvas&>(*chart).Open();
        widget()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget()));
        QApplication::processEvents();
        ResetCounts();
    }
    void TearDown() override
    {
        chart.reset();
        QApplication::processEvents();
    }

    QWidget* widget() const { return chart->Widget(); }
    void ResetCounts()
    {
        chart->drawGraphCalls = 0;
        chart->chartResizedCalls = 0;
    }

    // Pointer events, delivered straight to the widget as the window system would.
    void Press(Integer x, Integer y) { QTest::mousePress(widget(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }
    // The second press of a double click, as Qt reports it.
    void DoublePress(Integer x, Integer y)
    {
        QTest::mouseDClick(widget(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
    void DragTo(Integer x, Integer y) { QTest::mouseMove(widget(), QPoint(x, y)); }
    void Release(Integer x, Integer y)
    {
        QTest::mouseRelease(widget(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
    void Click(Integer x, Integer y)
    {
        Press(x, y);
        Release(x, y);
    }
    // A move with no button down.
    void Hover(Integer x, Integer y)
    {
        const QPointF p(x, y);
        QMouseEvent move(QEvent::MouseMove, p, widget()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget(), &move);
    }
    void Leave()
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget(), &leave);
    }

    ScopedFakeEnvironment env;
    ScopedFakeScreens screens{{ScreenInfo(0, 0, 1024, 768, 0, 0, 1024, 768, 32)}};
    std::unique_ptr<PointerCountingChart> chart;
};

// A chart whose title and legend are shown, drawn once: the draggable objects
// (title, legend, axis titles) in place for pointer gestures.
class TitledChartFixture : public ChartFixture {
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        chart->TitleChange("Quarterly sales");
        chart->title->Visible = true;
        chart->Legend->Visible = true;
        chart->DrawGraph();
        ResetCounts();
    }
    static Integer CentreX(const cGraphObject& o) { return o.Left + o.Width / 2; }
    static Integer CentreY(const cGraphObject& o) { return o.Top + o.Height / 2; }
};

// A laid-out chart of two points of the curve "Prices"; `node` is the second,
// labelled "peak". For tests that raise the chart's events as a person does.
class TwoPointChartFixture : public ChartFixture {
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        chart->AddNode("Prices", 2.0, 3.0);
        chart->AddNode("Prices", 8.0, -2.5);
        chart->ChartResized();
        node = chart->GetNode("Prices", 2);
        node->Text = "peak";
        ResetCounts();
        TestMessages().messages.clear();
    }
    // Two clicks at one place within the double-click interval.
    void DoubleClickAt(Integer x, Integer y)
    {
        env->AdvanceTicks(1000);
        Click(x, y);
        env->AdvanceTicks(2);
        Click(x, y);
    }

    Ref<cNode> node;
};

RecordingSink& TestMessages();
