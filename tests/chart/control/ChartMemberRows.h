#pragma once
// The table of every public member of the chart (EveryChartMemberTests.cpp):
// the host's chart each row runs on, the row, and the texts the rows expect.
// The rows are kept in files of their own by what they call, and gathered by
// the table in this order: ChartEventMemberRows.cpp (construction, the
// canvas's events, the host's events), ChartInterfaceMemberRows.cpp (the
// programming interface, the lookups, the fields), ChartBaseMemberRows.cpp
// (the members of the platform base classes Canvas and Control).
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cText.h"

#include "platform/Messages.h"

#include "support/FakeEnvironment.h"
#include "support/HostChart.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace chart_members {

inline const QString kBoxH = "show: box H";
inline const QString kSumsH = "log: sums H";
inline const QString kBoxK = "show: box K";
inline const QString kSumsK = "log: sums K";
inline const QString kNil = "show: Error. nilObjectException";
// (A step that throws: the exception reaches the host, no text.)
inline const QString kThrewNil = "threw NilObjectException";
inline const QString kNoCurve = "show: Could not add Node to curve as the specified curve was not present";
// What the curves' owed statistics show when worked out: H's, both (H first,
// or K first).
inline const QStringList owedH{kBoxH, kSumsH};
inline const QStringList owedHK{kBoxH, kSumsH, kBoxK, kSumsK};
inline const QStringList owedKH{kBoxK, kSumsK, kBoxH, kSumsH};

// A step of the host's; `h.fresh`, when a step makes one, is a second chart
// that the row deletes.
// The host's environment, made before the chart opens (the chart reads its
// double-click interval at the opening), well past tick 0.
struct Environment {
    Environment() { env->AdvanceTicks(6000); }
    ScopedFakeEnvironment env;
};

struct Host : Environment, HostChart {
    Host() : HostChart({"H", "K"}) {}
    ~Host() override { delete fresh; }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The pointer's events, as the window system gives them to the chart's
    // widget while the chart lives (the host's sink may have deleted it).
    QWidget* Widget() const { return chart->Widget(); }
    void Press(int x, int y)
    {
        if (!deleted) QTest::mousePress(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
    void Release(int x, int y)
    {
        if (!deleted) QTest::mouseRelease(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
    void Hover(int x, int y)
    {
        if (deleted) return;
        const QPointF p(x, y);
        QMouseEvent move(QEvent::MouseMove, p, Widget()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(Widget(), &move);
    }
    // The first click of a double click (prepared before the row's sink),
    // then the second.
    void FirstClickAt(int x, int y)
    {
        env->AdvanceTicks(1000);
        Press(x, y);
        Release(x, y);
    }
    void SecondClickAt(int x, int y)
    {
        env->AdvanceTicks(2);
        Press(x, y);
        Release(x, y);
    }
    // The middle of the X axis's title.
    std::pair<int, int> AxisTitle() const
    {
        const cText& label = *chart->Xaxis->AXISLabelText;
        return {label.Left + label.Width / 2, label.Top + label.Height / 2};
    }
    // A nil entry the host puts at the end of the curves or the axes: a lookup
    // of a name no curve or axis has reaches it.
    void NilCurve() { chart->Curve.Append(nullptr); }
    void NilAxis() { chart->Axis.Append(nullptr); }

    // Where the host found point 2 of H (prepared before the row's sink).
    void FindPoint()
    {
        const Ref<cNode> p = chart->GetNode("H", 2);
        px = p->Left + p->Width / 2;
        py = p->Top + p->Height / 2;
    }

    cOrvex* fresh = nullptr;
    int px = 0, py = 0;
};

using Step = std::function<void(Host&)>;

// The host's environment whose double-click interval cannot be read.
class FailingEnvironment : public FakeEnvironment {
public:
    Integer DoubleClickTime() override { throw std::runtime_error("no interval"); }
};

// Installs an environment for as long as it lives.
class ScopedProvider {
public:
    explicit ScopedProvider(std::shared_ptr<EnvironmentProvider> p) : old_(SetEnvironmentProvider(std::move(p))) {}
    ~ScopedProvider() { SetEnvironmentProvider(old_); }
    ScopedProvider(const ScopedProvider&) = delete;
    ScopedProvider& operator=(const ScopedProvider&) = delete;

private:
    std::shared_ptr<EnvironmentProvider> old_;
};

struct Row {
    std::string member;
    Step step;
    // The texts the step shows, in order, all before it returns.
    QStringList texts;
    // What the host did before (its texts shown before the row's sink).
    Step prepare = nullptr;
};

// The chart, a nil entry put at the end of its curves first.
inline cOrvex& Nil(Host& h)
{
    h.NilCurve();
    return *h.chart;
}

// A handler's call of the chart that shows texts: the curve H's statistics,
// owed, worked out.
inline void ShowingCall(Host& h) { h.chart->CurveCalcSums("H"); }

// Construction and destruction, the canvas's events, the host's events.
std::vector<Row> EventRows();
// The programming interface, the lookups and the fields.
std::vector<Row> InterfaceRows();
// The chart's platform base classes, Canvas and Control.
std::vector<Row> BaseClassRows();

}  // namespace chart_members
