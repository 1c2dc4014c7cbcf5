// Every public member of the chart (cOrvex: its member functions and its
// fields, the host's events among them, and those of its platform base
// classes Canvas and Control), called by the host through a plain pointer
// on a chart whose curves owe their statistics (HostChart.h), with arguments
// that reach the member's own texts where it has them (an unknown curve
// number, a nil point, a nil entry the host put into a collection). A
// host's event is set to a handler that calls a member of the chart which
// shows texts, and raised as Qt raises it (QTest input, a paint).
//
// Each row runs with a recording sink and with a sink that deletes the chart
// at its first text: the texts reach the sink once the member the host called
// has finished with the chart (before the step returns: the member's own end),
// each once, in the order asserted; the deleting sink sees the same timeline
// and the sanitizers find nothing touched after it. The rows are checked
// against the headers both ways (a member added later fails until it has a
// row), and against the declarations: a row that shows a text is of a member
// declared "Shows texts" (a base's member that the chart declares again, an
// override, by the chart's declaration: the call runs it), and each member
// so declared has a row that shows one.
#include "TimelineSinks.h"

#include "chart/control/cOrvex.h"
#include "chart/control/cUndoSizeChange.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/objects/goPolygon.h"
#include "chart/text/cAxis.h"
#include "chart/text/cCurveSeparator.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/Canvas.h"
#include "platform/Date.h"
#include "platform/Graphics.h"
#include "platform/LifeToken.h"
#include "platform/Messages.h"
#include "platform/Picture.h"

#include "support/DeclaredMembers.h"
#include "support/FakeEnvironment.h"
#include "support/FakeScreens.h"
#include "support/HostChart.h"
#include "support/HostStepRun.h"
#include "support/ThrowingSink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <stdexcept>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const QString kBoxH = "show: box H";
const QString kSumsH = "log: sums H";
const QString kBoxK = "show: box K";
const QString kSumsK = "log: sums K";
const QString kNil = "show: Error. nilObjectException";
// (A step that throws: the exception reaches the host, no text.)
const QString kThrewNil = "threw NilObjectException";
const QString kNoCurve = "show: Could not add Node to curve as the specified curve was not present";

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

// Members declared "Shows texts" whose one text is an allocation's failure
// ("Error. ObjectException", "An exception has occurred in Orvex "), which no
// row here can make: their rows show none.
const std::set<std::string> kShownOnlyWhenMemoryRunsOut{"cOrvex::AddCurve", "cOrvex::AddAxis"};

struct Row {
    std::string member;
    Step step;
    // The texts the step shows, in order, all before it returns.
    QStringList texts;
    // What the host did before (its texts shown before the row's sink).
    Step prepare = nullptr;
};

// The chart, a nil entry put at the end of its curves first.
cOrvex& Nil(Host& h)
{
    h.NilCurve();
    return *h.chart;
}

// A handler's call of the chart that shows texts: the curve H's statistics,
// owed, worked out.
void ShowingCall(Host& h) { h.chart->CurveCalcSums("H"); }

// The chart's platform base classes (Canvas, Control): their public members
// are the chart's too, called through the same plain pointer. A virtual the
// chart overrides is called through the base, as the platform calls it, and
// runs the override.
std::vector<Row> BaseClassRows()
{
    const QStringList owedH{kBoxH, kSumsH};
    const QStringList owedHK{kBoxH, kSumsH, kBoxK, kSumsK};
    const QStringList owedKH{kBoxK, kSumsK, kBoxH, kSumsH};
    const auto canvas = [](const char* name, Step step) { return Row{std::string("Canvas::") + name, step, {}}; };
    const auto control = [](const char* name, Step step) { return Row{std::string("Control::") + name, step, {}}; };
    // A fresh chart whose host's Open handler makes a call showing texts.
    const auto freshWithOpen = [](Host& h) {
        h.fresh = new cOrvex;
        h.fresh->SetSize(200, 100);
        h.fresh->Open = [&h] { ShowingCall(h); };
        return h.fresh;
    };
    return {
        // ---- Canvas: members that reach the chart's overrides
        {"Canvas::Open", [=](Host& h) { freshWithOpen(h)->Canvas::Open(); }, owedH},
        {"Canvas::SetSize",
         [](Host& h) {
             h.chart->LayOutWhenResized = true;
             h.chart->SetSize(420, 310);
         },
         owedHK},
        {"Canvas::PaintNow", [](Host& h) { h.chart->PaintNow(); }, owedHK},
        {"Canvas::Event_Paint", [](Host& h) { static_cast<Canvas*>(h.chart)->Event_Paint(h.Surface()); }, owedHK},
        {"Canvas::Event_Resized",
         [](Host& h) {
             h.chart->LayOutWhenResized = true;
             static_cast<Canvas*>(h.chart)->Event_Resized();
         },
         owedHK},
        {"Canvas::Event_MouseDown", [](Host& h) { static_cast<Canvas*>(h.chart)->Event_MouseDown(200, 150); },
         owedHK},
        {"Canvas::Event_MouseDrag", [](Host& h) { static_cast<Canvas*>(h.chart)->Event_MouseDrag(210, 160); },
         owedHK},
        {"Canvas::Event_MouseUp", [](Host& h) { static_cast<Canvas*>(h.chart)->Event_MouseUp(200, 150); }, owedHK},
        {"Canvas::Event_MouseMove", [](Host& h) { static_cast<Canvas*>(h.chart)->Event_MouseMove(200, 150); },
         owedKH},
        {"Canvas::Event_MouseExit", [](Host& h) { static_cast<Canvas*>(h.chart)->Event_MouseExit(); }, owedHK},
        // ---- Canvas: members that reach no override (the statistics stay owed)
        canvas("Canvas", [](Host&) { delete new Canvas; }),
        canvas("~Canvas",
               [](Host& h) {
                   delete static_cast<Canvas*>(h.chart);
                   h.deleted = true;
               }),
        canvas("Event_MouseEnter", [](Host& h) { static_cast<Canvas*>(h.chart)->Event_MouseEnter(); }),
        canvas("Width", [](Host& h) { EXPECT_EQ(h.chart->Width(), 400); }),
        canvas("Height", [](Host& h) { EXPECT_EQ(h.chart->Height(), 300); }),
        canvas("Backdrop", [](Host& h) { h.chart->Backdrop = NewPicture(4, 4, 32); }),
        canvas("MouseCursor", [](Host& h) { EXPECT_TRUE(h.chart->MouseCursor().IsNil()); }),
        canvas("SetMouseCursor", [](Host& h) { h.chart->SetMouseCursor(nullptr); }),
        canvas("Graphics", [](Host& h) { h.chart->Graphics()->FillRect(0, 0, 2, 2); }),
        canvas("BackingPicture", [](Host& h) { EXPECT_EQ(h.chart->BackingPicture()->Width(), 400); }),
        canvas("Refresh", [](Host& h) { h.chart->Refresh(); }),
        canvas("GlobalX", [](Host& h) { (void)h.chart->GlobalX(1); }),
        canvas("GlobalY", [](Host& h) { (void)h.chart->GlobalY(1); }),
        canvas("Widget", [](Host& h) { EXPECT_NE(h.chart->Widget(), nullptr); }),

        // ---- Control: members that reach the chart's overrides
        {"Control::SetBounds",
         [](Host& h) {
             h.chart->LayOutWhenResized = true;
             h.chart->SetBounds(0, 0, 420, 310);
         },
         owedHK},
        {"Control::OpenControl", [=](Host& h) { freshWithOpen(h)->OpenControl(); }, owedH},
        {"Control::Event_Open", [=](Host& h) { static_cast<Control*>(freshWithOpen(h))->Event_Open(); }, owedH},
        // ---- Control: members that reach no override
        control("Control", [](Host& h) { h.fresh = new cOrvex; }),
        control("~Control",
                [](Host& h) {
                    delete static_cast<Control*>(h.chart);
                    h.deleted = true;
                }),
        control("Name", [](Host& h) { h.chart->Name = "n"; }),
        control("LockLeft", [](Host& h) { h.chart->LockLeft = true; }),
        control("LockTop", [](Host& h) { h.chart->LockTop = true; }),
        control("LockRight", [](Host& h) { h.chart->LockRight = true; }),
        control("LockBottom", [](Host& h) { h.chart->LockBottom = true; }),
        control("TabPanelIndex", [](Host& h) { h.chart->TabPanelIndex = 2; }),
        control("Left", [](Host& h) { EXPECT_EQ(h.chart->Left(), 0); }),
        control("Top", [](Host& h) { EXPECT_EQ(h.chart->Top(), 0); }),
        control("Width", [](Host& h) { EXPECT_EQ(h.chart->Control::Width(), 400); }),
        control("Height", [](Host& h) { EXPECT_EQ(h.chart->Control::Height(), 300); }),
        control("Visible", [](Host& h) { EXPECT_TRUE(h.chart->Visible()); }),
        control("SetVisible", [](Host& h) { h.chart->SetVisible(false); }),
        control("Enabled", [](Host& h) { EXPECT_TRUE(h.chart->Enabled()); }),
        control("SetEnabled", [](Host& h) { h.chart->SetEnabled(false); }),
        control("IsOpen", [](Host& h) { EXPECT_TRUE(h.chart->IsOpen()); }),
        control("IsDefaultButton", [](Host& h) { EXPECT_FALSE(h.chart->IsDefaultButton()); }),
        control("IsCancelButton", [](Host& h) { EXPECT_FALSE(h.chart->IsCancelButton()); }),
        control("Push", [](Host& h) { h.chart->Push(); }),
        control("ParentWindow", [](Host& h) { EXPECT_EQ(h.chart->ParentWindow(), nullptr); }),
        control("Widget", [](Host& h) { EXPECT_NE(static_cast<Control*>(h.chart)->Widget(), nullptr); }),
        control("AttachTo", [](Host& h) { h.chart->AttachTo(nullptr, nullptr); }),
        control("DetachFromWindow", [](Host& h) { h.chart->DetachFromWindow(); }),
        control("SetShownByPanel", [](Host& h) { h.chart->SetShownByPanel(false); }),
        control("Life", [](Host& h) { EXPECT_TRUE(Watch<Control>(h.chart, h.chart->Life())); }),
    };
}

std::vector<Row> Rows()
{
    const QStringList owedH{kBoxH, kSumsH};
    const QStringList owedHK{kBoxH, kSumsH, kBoxK, kSumsK};
    const QStringList owedKH{kBoxK, kSumsK, kBoxH, kSumsH};
    const auto field = [](const char* name, Step step) { return Row{std::string("cOrvex::") + name, step, {}}; };
    std::vector<Row> rows{
        // ---- Construction and destruction
        {"cOrvex::cOrvex", [](Host& h) { h.fresh = new cOrvex; }, {}},
        {"cOrvex::~cOrvex",
         [](Host& h) {
             delete h.chart;
             h.deleted = true;
         },
         {}},

        // ---- The events of the canvas, raised as Qt raises them
        {"cOrvex::Event_Open",
         [](Host& h) {
             h.fresh = new cOrvex;
             h.fresh->SetSize(200, 100);
             h.fresh->Open = [&h] { h.chart->AddNode(99, 1.0, 2.0); };
             h.fresh->OpenControl();
         },
         {kNoCurve}},
        {"cOrvex::Event_Paint", [](Host& h) { h.chart->PaintNow(); }, owedHK},
        {"cOrvex::Event_Resized",
         [](Host& h) {
             h.chart->LayOutWhenResized = true;
             h.chart->SetSize(420, 310);
         },
         owedHK},
        {"cOrvex::Event_MouseDown", [](Host& h) { h.Press(200, 150); }, owedHK},
        {"cOrvex::Event_MouseDrag",
         [](Host& h) {
             h.chart->MouseDown = [](Integer, Integer) { return false; };
             h.chart->Event_MouseDrag(210, 160);
         },
         owedHK},
        {"cOrvex::Event_MouseUp", [](Host& h) { h.chart->Event_MouseUp(200, 150); }, owedHK},
        {"cOrvex::Event_MouseMove", [](Host& h) { h.Hover(200, 150); }, owedKH},
        {"cOrvex::Event_MouseExit",
         [](Host& h) {
             QEvent leave(QEvent::Leave);
             QApplication::sendEvent(h.Widget(), &leave);
         },
         owedHK},

        // ---- The host's events: a handler that calls a member showing texts
        {"cOrvex::Open",
         [](Host& h) {
             h.fresh = new cOrvex;
             h.fresh->SetSize(200, 100);
             h.fresh->Open = [&h] { ShowingCall(h); };
             h.fresh->OpenControl();
         },
         owedH},
        {"cOrvex::Resized",
         [](Host& h) {
             h.chart->Resized = [&h] { h.chart->AddNode(99, 1.0, 2.0); };
             h.chart->ChartResized();
         },
         {kBoxH, kSumsH, kBoxK, kSumsK, kNoCurve}},
        {"cOrvex::UpdateMajorTickFormatSpec",
         [](Host& h) {
             h.chart->UpdateMajorTickFormatSpec = [&h] { h.chart->AddNode(99, 1.0, 2.0); };
             h.chart->ChartResized();
         },
         {kBoxH, kSumsH, kBoxK, kSumsK, kNoCurve}},
        {"cOrvex::Paint",
         [](Host& h) {
             h.chart->Paint = [&h](::Graphics&) { h.chart->AddNode(99, 1.0, 2.0); };
             h.chart->PaintNow();
         },
         {kNoCurve, kBoxH, kSumsH, kBoxK, kSumsK}},
        {"cOrvex::MouseDown",
         [](Host& h) {
             h.chart->MouseDown = [&h](Integer, Integer) {
                 h.chart->AddNode(99, 1.0, 2.0);
                 return true;
             };
             h.Press(200, 150);
         },
         {kNoCurve}},
        {"cOrvex::MouseMove",
         [](Host& h) {
             h.chart->MouseMove = [&h](Integer, Integer) { h.chart->AddNode(99, 1.0, 2.0); };
             h.Hover(200, 150);
         },
         {kNoCurve, kBoxK, kSumsK, kBoxH, kSumsH}},
        {"cOrvex::MouseOverNode",
         [](Host& h) {
             h.chart->MouseOverNode = [&h](Integer, Integer, const Ref<cCurve>&, Integer, const Ref<cNode>&,
                                           Integer) {
                 h.chart->AddNode(99, 1.0, 2.0);
                 return String("tip");
             };
             h.chart->ShowNodeInfo = true;
             h.Hover(5, 5);
             h.Hover(h.px, h.py);
         },
         {kBoxK, kSumsK, kNoCurve}, [](Host& h) { h.FindPoint(); }},
        {"cOrvex::DoubleClick",
         [](Host& h) {
             h.chart->DoubleClick = [&h](Integer, Integer) {
                 h.chart->AddNode(99, 1.0, 2.0);
                 return true;
             };
             h.SecondClickAt(340, 240);
         },
         {kNoCurve}, [](Host& h) { h.FirstClickAt(340, 240); }},
        {"cOrvex::NodeDoubleClick",
         [](Host& h) {
             h.chart->AllowNodeDoubleClick = true;
             h.chart->NodeDoubleClick = [&h](Integer, Integer, Integer, Integer, const Ref<cNode>&) {
                 h.chart->AddNode(99, 1.0, 2.0);
                 return true;
             };
             h.SecondClickAt(h.px, h.py);
         },
         {kNoCurve},
         [](Host& h) {
             h.FindPoint();
             h.FirstClickAt(h.px, h.py);
         }},
        {"cOrvex::DoubleClickAXISlabel",
         [](Host& h) {
             h.chart->DoubleClickAXISlabel = [&h](Integer, Integer, Integer, const Ref<cAxis>&) {
                 h.chart->AddNode(99, 1.0, 2.0);
                 return true;
             };
             h.SecondClickAt(h.AxisTitle().first, h.AxisTitle().second);
         },
         {kNoCurve}, [](Host& h) { h.FirstClickAt(h.AxisTitle().first, h.AxisTitle().second); }},
        {"cOrvex::DrawLegend",
         [](Host& h) {
             h.chart->Legend->Visible = true;
             h.chart->DrawLegend = [&h](::Graphics&, const Ref<cLegend>&) {
                 h.chart->AddNode(99, 1.0, 2.0);
                 return true;
             };
             h.chart->DrawGraph();
         },
         {kBoxH, kSumsH, kBoxK, kSumsK, kNoCurve}},

        // ---- The programming interface
        {"cOrvex::AddNode", [](Host& h) { h.chart->AddNode(99, New<cNode>(1.0, 2.0)); }, {kNoCurve}},
        {"cOrvex::AddNode",
         [](Host& h) { h.chart->AddNode(1, Ref<cNode>()); },
         {"show: Orvex could not add the last Node as it was nil"}},
        {"cOrvex::AddNode", [](Host& h) { h.chart->AddNode(11.0, 22.0); }, {kBoxK, kSumsK}},
        {"cOrvex::AddNode", [](Host& h) { h.chart->AddNode(99, 1.0, 2.0); }, {kNoCurve}},
        {"cOrvex::AddNode", [](Host& h) { h.chart->AddNode(1, 11.0, 22.0); }, owedH},
        {"cOrvex::AddNode", [](Host& h) { h.chart->AddNode("H", 11.0, 22.0); }, owedH},
        {"cOrvex::AddNode", [](Host& h) { h.chart->AddNode(11.0, 22.0, "t"); }, {kBoxK, kSumsK}},
        {"cOrvex::AddNode", [](Host& h) { h.chart->AddNode(22.0); }, {kBoxK, kSumsK}},
        {"cOrvex::AddNode", [](Host& h) { h.chart->AddNode(1, Ref<Date>(), 2.0); }, {kBoxH, kSumsH, kNil}},
        {"cOrvex::AddNode", [](Host& h) { h.chart->AddNode(99, New<Date>(2024, 1, 2), 2.0); }, {kNoCurve}},
        {"cOrvex::AddNode", [](Host& h) { h.chart->AddNode(New<Date>(2024, 1, 2), 2.0); }, {kBoxK, kSumsK}},
        {"cOrvex::AddColouredNode", [](Host& h) { h.chart->AddColouredNode(11.0, 22.0, RGB(1, 2, 3)); },
         {kBoxK, kSumsK}},
        {"cOrvex::AddColouredNode",
         [](Host& h) { h.chart->AddColouredNode(1, 11.0, 22.0, RGB(1, 2, 3)); }, owedH},
        {"cOrvex::AddColouredNode",
         [](Host& h) { h.chart->AddColouredNode("H", 11.0, 22.0, RGB(1, 2, 3)); }, owedH},
        {"cOrvex::AddColouredNode",
         [](Host& h) { h.chart->AddColouredNode(11.0, 22.0, RGB(1, 2, 3), "t"); }, {kBoxK, kSumsK}},
        {"cOrvex::AddCurve",
         [](Host& h) {
             h.NilCurve();
             h.chart->AddCurve("New");
         },
         {}},
        {"cOrvex::AddCurve", [](Host& h) { h.chart->AddCurve(New<RaisingCurve>(h.chart, "N")); }, {}},
        {"cOrvex::AddDefaultNode", [](Host& h) { h.chart->AddDefaultNode("H", 1.0, 2.0); }, owedH},
        {"cOrvex::AddAxis",
         [](Host& h) {
             h.NilAxis();
             h.chart->AddAxis(New<cAxis>(h.chart));
         },
         {}},
        {"cOrvex::AddCurveSeparator",
         [](Host& h) { h.chart->AddCurveSeparator(h.chart->GetCurve("H"), h.chart->GetCurve("K")); }, {}},
        {"cOrvex::NodeCloneLast", [](Host& h) { h.chart->NodeCloneLast(1); }, owedH},
        {"cOrvex::ChartResized", [](Host& h) { h.chart->ChartResized(); }, owedHK},
        {"cOrvex::DrawGraph", [](Host& h) { h.chart->DrawGraph(); }, owedHK},
        {"cOrvex::DrawGraph", [](Host& h) { h.chart->DrawGraph(true); }, owedHK},
        {"cOrvex::Copy", [](Host& h) { h.chart->Copy(); }, owedHK},
        {"cOrvex::PositionAxes",
         [](Host& h) {
             h.chart->GraphRegion = nullptr;
             h.chart->PositionAxes(1.0, 1.0);
         },
         {"show: Error. Exception in PositionAxes"}},
        {"cOrvex::TitleChange",
         [](Host& h) {
             h.chart->GraphRegion = nullptr;
             h.chart->TitleKeepCentred = true;
             h.chart->TitleChange("T");
         },
         {"show: Error. Exception in TitleCentre"}},
        {"cOrvex::TitleCentre",
         [](Host& h) {
             h.chart->GraphRegion = nullptr;
             h.chart->TitleCentre();
         },
         {"show: Error. Exception in TitleCentre"}},
        {"cOrvex::AxesAutoSize",
         [](Host& h) {
             h.NilAxis();
             h.chart->AxesAutoSize(true);
         },
         {kThrewNil}},
        {"cOrvex::SetRange", [](Host& h) { h.chart->SetRange(-1, 1 << 30); }, {}},
        {"cOrvex::SetConstants", [](Host& h) { h.chart->SetConstants(); }, {}},
        {"cOrvex::ReturnStringWidth", [](Host& h) { h.chart->ReturnStringWidth("Wide"); }, {}},
        {"cOrvex::removeINFnNAN", [](Host& h) { h.chart->removeINFnNAN(std::nan("")); }, {}},
        {"cOrvex::CalcDoubleClickTimeOrvex", [](Host& h) { h.chart->CalcDoubleClickTimeOrvex(); }, {}},
        {"cOrvex::CalcDoubleClickTimeOrvex",
         [](Host& h) {
             const ScopedProvider failing(std::make_shared<FailingEnvironment>());
             h.chart->CalcDoubleClickTimeOrvex();
         },
         {"show: An exception Error has occured in CalcDoubleClickTimeOrvex"}},
        {"cOrvex::ClearAllNodes",
         [](Host& h) {
             h.NilAxis();
             h.chart->ClearAllNodes();
         },
         {kBoxH, kSumsH, kBoxK, kSumsK, kNil}},
        {"cOrvex::DeleteAllNodes",
         [](Host& h) {
             h.NilAxis();
             h.chart->DeleteAllNodes();
         },
         {kBoxH, kSumsH, kBoxK, kSumsK, kNil}},
        {"cOrvex::ClearAllVisibleNodes", [](Host& h) { h.chart->ClearAllVisibleNodes(); }, owedHK},
        {"cOrvex::CurveClearAllNodes", [](Host& h) { h.chart->CurveClearAllNodes(1); }, owedHK},
        {"cOrvex::CurveClearAllNodes", [](Host& h) { h.chart->CurveClearAllNodes("H"); }, owedHK},
        {"cOrvex::CurveCopyToClipboard", [](Host& h) { Nil(h).CurveCopyToClipboard("nope"); }, {kNil}},
        {"cOrvex::CurveCopyToClipboard", [](Host& h) { Nil(h).CurveCopyToClipboard(3); }, {kNil}},
        {"cOrvex::CurveCopyAllToClipboard", [](Host& h) { h.chart->CurveCopyAllToClipboard(false); }, owedHK},
        {"cOrvex::CurveChangeAllNodeSize", [](Host& h) { h.chart->CurveChangeAllNodeSize(1, 7, 7); }, owedHK},
        {"cOrvex::CurveChangeShapeAllNodes",
         [](Host& h) { h.chart->CurveChangeShapeAllNodes(1, "square", Ref<goPolygon>()); }, owedHK},
        {"cOrvex::CurveShowErrorBars", [](Host& h) { h.chart->CurveShowErrorBars(1, true); }, owedHK},
        {"cOrvex::CurveFillAreaUnderLine", [](Host& h) { Nil(h).CurveFillAreaUnderLine("nope", true); }, {kNil}},
        {"cOrvex::CurveFillAreaUnderLine", [](Host& h) { Nil(h).CurveFillAreaUnderLine(3, true); }, {kNil}},
        {"cOrvex::CurveSetVisible", [](Host& h) { Nil(h).CurveSetVisible("nope", false); }, {kNil}},
        {"cOrvex::CurveSetVisible", [](Host& h) { Nil(h).CurveSetVisible(3, false); }, {kNil}},
        {"cOrvex::CurveShowLineBestFit", [](Host& h) { Nil(h).CurveShowLineBestFit("nope", true); }, {kNil}},
        {"cOrvex::CurveShowLineBestFit", [](Host& h) { Nil(h).CurveShowLineBestFit(3, true); }, {kNil}},
        {"cOrvex::CurveChangeTextSizeAllNodes", [](Host& h) { h.chart->CurveChangeTextSizeAllNodes(1, 9); },
         owedHK},
        {"cOrvex::CurveChangeTextFontAllNodes", [](Host& h) { h.chart->CurveChangeTextFontAllNodes(1, "Sans"); },
         owedHK},
        {"cOrvex::CurveChangeAllNodePenSize", [](Host& h) { h.chart->CurveChangeAllNodePenSize(1, 2); }, owedHK},
        {"cOrvex::CurveChangeHasShadowAllNodes", [](Host& h) { h.chart->CurveChangeHasShadowAllNodes(1, true); },
         owedHK},
        {"cOrvex::CurveColour", [](Host& h) { Nil(h).CurveColour("nope", RGB(1, 2, 3)); }, {kNil}},
        {"cOrvex::CurveChangeColourAllNodes", [](Host& h) { h.chart->CurveChangeColourAllNodes("H", RGB(1, 2, 3)); },
         owedHK},
        {"cOrvex::HideAllCurves",
         [](Host& h) {
             h.NilCurve();
             h.chart->HideAllCurves();
         },
         {kNil}},
        {"cOrvex::HideAllCurvesExcept", [](Host& h) { Nil(h).HideAllCurvesExcept("nope"); }, {kNil}},
        {"cOrvex::NodeChangeTitle", [](Host& h) { h.chart->NodeChangeTitle("t", 0, 1); }, {kNil}},
        {"cOrvex::NodeChangeTitle", [](Host& h) { Nil(h).NodeChangeTitle("t", 2, 3); }, {kNil}},
        {"cOrvex::CurveChangeComment", [](Host& h) { Nil(h).CurveChangeComment("nope", "c"); }, {kNil}},
        {"cOrvex::CurveAppendComment", [](Host& h) { Nil(h).CurveAppendComment("nope", "c"); }, {kNil}},
        {"cOrvex::CurveGetComment", [](Host& h) { Nil(h).CurveGetComment("nope"); }, {kNil}},
        {"cOrvex::CurveGetComment", [](Host& h) { Nil(h).CurveGetComment(3); }, {kNil}},
        {"cOrvex::CurveCalcSums", [](Host& h) { h.chart->CurveCalcSums("H"); }, owedH},
        {"cOrvex::CurveSort", [](Host& h) { h.chart->CurveSort(1, true); }, owedHK},
        {"cOrvex::CurveSort", [](Host& h) { h.chart->CurveSort("H", true); }, owedHK},
        {"cOrvex::CurveNodeCount", [](Host& h) { Nil(h).CurveNodeCount(3); }, {kNil}},
        {"cOrvex::CurveNodeCount", [](Host& h) { Nil(h).CurveNodeCount("nope"); }, {kNil}},
        {"cOrvex::CurveGetLastNode", [](Host& h) { Nil(h).CurveGetLastNode("nope"); }, {kNil}},
        {"cOrvex::CurveGetLastNode", [](Host& h) { Nil(h).CurveGetLastNode(3); }, {kNil}},
        {"cOrvex::GetNode", [](Host& h) { Nil(h).GetNode("nope", 2); }, {kNil}},
        {"cOrvex::GetNode", [](Host& h) { Nil(h).GetNode(3, 2); }, {"show: An exception has occurred in Orvex "}},
        {"cOrvex::AXISSetHairLine",
         [](Host& h) {
             h.NilAxis();
             h.chart->AXISSetHairLine("W", true, 1.0);
         },
         {kNil}},
        {"cOrvex::AXISMajorTickFormat",
         [](Host& h) {
             h.NilAxis();
             h.chart->AXISMajorTickFormat("W", "#");
         },
         {kNil}},
        {"cOrvex::AXISSetColour",
         [](Host& h) {
             h.NilAxis();
             h.chart->AXISSetColour("W", RGB(1, 2, 3));
         },
         {kNil}},
        {"cOrvex::AXISChangeLabelText",
         [](Host& h) {
             h.NilAxis();
             h.chart->AXISChangeLabelText("W", "t");
         },
         {kNil}},
        {"cOrvex::AXISSetMajorTickStrings",
         [](Host& h) {
             h.NilAxis();
             Array<String> texts;
             texts.Append("a");
             texts.Append("b");
             h.chart->AXISSetMajorTickStrings("W", texts);
         },
         {kNil}},
        {"cOrvex::AXISSetVisible",
         [](Host& h) {
             h.NilAxis();
             h.chart->AXISSetVisible("W", true);
         },
         {kNil}},
        {"cOrvex::AxisIsVisible",
         [](Host& h) {
             h.NilAxis();
             h.chart->AxisIsVisible("W");
         },
         {kNil}},
        {"cOrvex::AXISGetText",
         [](Host& h) {
             h.NilAxis();
             h.chart->AXISGetText(6);
         },
         {kThrewNil}},
        {"cOrvex::AxisCloneSettingsFrom",
         [](Host& h) { h.chart->AxisCloneSettingsFrom(h.chart->Yaxis, h.chart->Xaxis); }, {}},
        {"cOrvex::FIreLegendDrawEvent",
         [](Host& h) {
             h.chart->DrawLegend = [&h](::Graphics&, const Ref<cLegend>&) {
                 ShowingCall(h);
                 return true;
             };
             h.chart->FIreLegendDrawEvent(h.Surface(), h.chart->Legend);
         },
         owedH},

        // ---- The lookups
        {"cOrvex::NumberOfCurves", [](Host& h) { h.chart->NumberOfCurves(); }, {}},
        {"cOrvex::NumberOfAxes", [](Host& h) { h.chart->NumberOfAxes(); }, {}},
        {"cOrvex::GetCurveIndexFromCurveName",
         [](Host& h) {
             h.NilCurve();
             h.chart->GetCurveIndexFromCurveName("nope");
         },
         {kNil}},
        {"cOrvex::GetCurve",
         [](Host& h) {
             h.NilCurve();
             h.chart->GetCurve("nope");
         },
         {kNil}},
        {"cOrvex::GetAxisIndexFromAxisName",
         [](Host& h) {
             h.NilAxis();
             h.chart->GetAxisIndexFromAxisName("nope");
         },
         {kNil}},
        {"cOrvex::GetAXIS",
         [](Host& h) {
             h.NilAxis();
             h.chart->GetAXIS("nope");
         },
         {kNil}},

        // ---- The fields: read and written as a host does
        field("Curve", [](Host& h) { h.chart->Curve(1)->Text = "H2"; }),
        field("title", [](Host& h) { h.chart->title->Visible = true; }),
        field("Axis", [](Host& h) { h.chart->Axis(1)->Visible = true; }),
        field("InLineEditField", [](Host& h) { h.chart->InLineEditField = nullptr; }),
        field("BackGroundColour", [](Host& h) { h.chart->BackGroundColour = RGB(1, 2, 3); }),
        field("GraphRegion", [](Host& h) { h.chart->GraphRegion->Visible = true; }),
        field("RegionGraphInsetDistanceLeft", [](Host& h) { h.chart->RegionGraphInsetDistanceLeft = -5; }),
        field("LastMouseUp", [](Host& h) { h.chart->LastMouseUp = 1; }),
        field("lastX", [](Host& h) { h.chart->lastX = 1; }),
        field("lastY", [](Host& h) { h.chart->lastY = 1; }),
        field("yDoubleClickRange", [](Host& h) { h.chart->yDoubleClickRange = -1; }),
        field("xDoubleClickRange", [](Host& h) { h.chart->xDoubleClickRange = -1; }),
        field("Stats", [](Host& h) { h.chart->Stats = nullptr; }),
        field("Legend", [](Host& h) { h.chart->Legend->Visible = true; }),
        field("IgnoreChange", [](Host& h) { h.chart->IgnoreChange = true; }),
        field("DragGraphObject", [](Host& h) { h.chart->DragGraphObject = h.chart->title; }),
        field("BevelledOutline", [](Host& h) { h.chart->BevelledOutline = false; }),
        field("ShowNodeInfo", [](Host& h) { h.chart->ShowNodeInfo = false; }),
        field("RegionGraphInsetDistanceRight", [](Host& h) { h.chart->RegionGraphInsetDistanceRight = -5; }),
        field("RegionGraphInsetDistanceTop", [](Host& h) { h.chart->RegionGraphInsetDistanceTop = -5; }),
        field("RegionGraphInsetDistanceBottom", [](Host& h) { h.chart->RegionGraphInsetDistanceBottom = -5; }),
        field("AllowNodeDoubleClick", [](Host& h) { h.chart->AllowNodeDoubleClick = false; }),
        field("ShowHorizontalGrid", [](Host& h) { h.chart->ShowHorizontalGrid = true; }),
        field("ShowVerticalGrid", [](Host& h) { h.chart->ShowVerticalGrid = true; }),
        field("UndoResizeBuffer", [](Host& h) { (void)h.chart->UndoResizeBuffer.UBound(); }),
        field("GraphName", [](Host& h) { h.chart->GraphName = "g"; }),
        field("TitleKeepCentred", [](Host& h) { h.chart->TitleKeepCentred = false; }),
        field("CurveDrawOrder", [](Host& h) { h.chart->CurveDrawOrder(1) = 2; }),
        field("k2DCartesian", [](Host& h) { h.chart->k2DCartesian = 9; }),
        field("k2DPie", [](Host& h) { h.chart->k2DPie = 9; }),
        field("k2DColumn", [](Host& h) { h.chart->k2DColumn = 9; }),
        field("GraphType", [](Host& h) { h.chart->GraphType = 9; }),
        field("TheNodeTip", [](Host& h) { h.chart->TheNodeTip = nullptr; }),
        field("doubleClickTime", [](Host& h) { h.chart->doubleClickTime = -1; }),
        field("ToolTipOverNode", [](Host& h) { h.chart->ToolTipOverNode = nullptr; }),
        field("OrvexScreenNumber", [](Host& h) { h.chart->OrvexScreenNumber = 3; }),
        field("InitX", [](Host& h) { h.chart->InitX = -1; }),
        field("InitY", [](Host& h) { h.chart->InitY = -1; }),
        field("CentreX", [](Host& h) { h.chart->CentreX = -1; }),
        field("CentreY", [](Host& h) { h.chart->CentreY = -1; }),
        field("CachePicture", [](Host& h) { h.chart->CachePicture = nullptr; }),
        field("k3DColumn", [](Host& h) { h.chart->k3DColumn = 9; }),
        field("DrawCrossHair", [](Host& h) { h.chart->DrawCrossHair = true; }),
        field("k2DColumnHorizontal", [](Host& h) { h.chart->k2DColumnHorizontal = 9; }),
        field("DrawOutlineColour", [](Host& h) { h.chart->DrawOutlineColour = RGB(1, 2, 3); }),
        field("DrawOutline", [](Host& h) { h.chart->DrawOutline = true; }),
        field("k2DPolar", [](Host& h) { h.chart->k2DPolar = 9; }),
        field("ignoreMouseMove", [](Host& h) { h.chart->ignoreMouseMove = true; }),
        field("Xaxis", [](Host& h) { h.chart->Xaxis->Visible = false; }),
        field("Yaxis", [](Host& h) { h.chart->Yaxis->Visible = false; }),
        field("X2Axis", [](Host& h) { h.chart->X2Axis = nullptr; }),
        field("Y2axis", [](Host& h) { h.chart->Y2axis = nullptr; }),
        field("Z", [](Host& h) { h.chart->Z = h.chart->Xaxis; }),
        field("CurveSeparator", [](Host& h) { (void)h.chart->CurveSeparator.UBound(); }),
        field("MagnifyingGlass", [](Host& h) { h.chart->MagnifyingGlass = nullptr; }),
        field("MagnifyingGlassMask", [](Host& h) { h.chart->MagnifyingGlassMask = nullptr; }),
        field("ShowMagnifyingGlass", [](Host& h) { h.chart->ShowMagnifyingGlass = true; }),
        field("LayOutWhenResized", [](Host& h) { h.chart->LayOutWhenResized = true; }),
    };
    for (Row& row : BaseClassRows()) rows.push_back(std::move(row));
    return rows;
}

// The chart's class and its platform base classes, the most derived first.
const std::vector<std::string> kChartClasses{"cOrvex", "Canvas", "Control"};

// The declaration that says what a call of `member` shows: for a base's
// member function that a class further down declares again (an override),
// that class's (the call runs it); otherwise the member's own.
std::string SayingWhatItShows(const std::string& member, const std::map<std::string, DeclaredMember>& declared)
{
    const std::string name = member.substr(member.find("::") + 2);
    for (const std::string& c : kChartClasses) {
        const auto d = declared.find(c + "::" + name);
        if (d != declared.end() && d->second.kind == DeclaredMember::Kind::Function) return d->first;
    }
    return member;
}

std::set<std::string> RowMembers()
{
    std::set<std::string> names;
    for (const Row& row : Rows()) names.insert(row.member);
    return names;
}

// Runs the row on the host's chart with the sink of `kind` (what the step
// threw, if anything, written as "threw " and the exception's text).
HostStepTimeline RunRow(const Row& row, SinkKind kind)
{
    return RunHostStep<Host>(kind, {.step = row.step, .prepare = row.prepare, .thrown = ThrownStep::WrittenWithWhat});
}

TEST(EveryChartMember, TheTableHasARowForEachPublicMemberTheHeadersDeclare)
{
    std::set<std::string> declared;
    for (const auto& [name, member] : DeclaredPublicMembers(kChartClasses)) declared.insert(name);
    ASSERT_GE(declared.size(), 190U);
    std::set<std::string> missing, unknown;
    const std::set<std::string> rows = RowMembers();
    for (const std::string& name : declared)
        if (!rows.count(name)) missing.insert(name);
    for (const std::string& name : rows)
        if (!declared.count(name)) unknown.insert(name);
    EXPECT_EQ(NameList(missing), "");
    EXPECT_EQ(NameList(unknown), "");
}

// Each row: the texts asserted, before the step has returned (the member's
// end), none twice; the deleting sink's timeline the same, the chart deleted
// at the first text; a row that shows a text is of a member declared "Shows
// texts", and each member so declared has such a row.
TEST(EveryChartMember, TextsReachTheSinkAtTheMembersEndAndTheSinkMayDeleteTheChart)
{
    const ScopedFakeScreens screens{{ScreenInfo(0, 0, 1024, 768, 0, 0, 1024, 768, 32)}};
    const std::map<std::string, DeclaredMember> declared = DeclaredPublicMembers(kChartClasses);
    std::set<std::string> showing, undeclared;
    const std::vector<Row> rows = Rows();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row& row = rows[k];
        SCOPED_TRACE(row.member + " (row " + std::to_string(k + 1) + ")");
        const QStringList recorded = RunRow(row, SinkKind::Recording).events;
        const bool threw = row.texts == QStringList{kThrewNil};
        const QStringList texts = threw ? QStringList() : row.texts;
        QStringList expected = row.texts;
        if (!threw) expected.append("returned");
        expected.append("events processed");
        EXPECT_EQ(Joined(recorded), Joined(expected));
        const auto [deleting, removed] = RunRow(row, SinkKind::Deleting);
        EXPECT_EQ(Joined(deleting), Joined(recorded));
        EXPECT_EQ(removed, !texts.isEmpty());
        if (texts.isEmpty()) continue;
        showing.insert(row.member);
        const auto d = declared.find(SayingWhatItShows(row.member, declared));
        if (d == declared.end() || !d->second.showsTexts) undeclared.insert(row.member);
    }
    EXPECT_EQ(NameList(undeclared), "");
    std::set<std::string> silent;
    for (const auto& [name, member] : declared)
        if (member.showsTexts && !showing.count(name) && !kShownOnlyWhenMemoryRunsOut.count(name))
            silent.insert(name);
    EXPECT_EQ(NameList(silent), "");
}

// A sink that fails at the first message: its exception reaches the host's
// step once the member has finished; that text and each after it go to the
// debug log, and the chart is whole.
TEST(EveryChartMember, AThrowingSinksExceptionReachesTheHostsStepAfterTheMember)
{
    const std::set<std::string> members{"cOrvex::ChartResized", "cOrvex::AddNode", "cOrvex::GetCurve",
                                        "cOrvex::NodeCloneLast", "cOrvex::CurveSort"};
    int run = 0;
    for (const Row& row : Rows()) {
        if (!members.count(row.member) || row.texts.isEmpty()) continue;
        SCOPED_TRACE(row.member);
        ++run;
        Host h;
        if (row.prepare) row.prepare(h);
        const auto sink = std::make_shared<ThrowingSink>(1);
        const ScopedSink installed(sink);
        EXPECT_THROW(row.step(h), SinkFailure);
        QStringList logged;
        for (const QString& text : row.texts) logged.append(text.mid(text.indexOf(' ') + 1));
        EXPECT_EQ(Joined(sink->given), Joined({logged.front()}));
        EXPECT_EQ(Joined(sink->debugLog), Joined(logged));
        EXPECT_EQ(h.chart->NumberOfCurves() >= 2, true);
    }
    EXPECT_GE(run, 5);
}

}  // namespace
