// The chart table's rows of the chart's construction and destruction, the
// canvas's events (raised as Qt raises them) and the host's events
// (ChartMemberRows.h).
#include "ChartMemberRows.h"

#include "chart/text/cLegend.h"

#include "platform/Graphics.h"

#include <QEvent>

namespace chart_members {

// Builds the table rows that drive a chart's construction, destruction, canvas events and host
// events. A row pairs a member's name with a lambda acting on a Host and the list of texts that go
// with the call; some rows add a second lambda holding steps such as a first click. Rows for
// canvas events mostly act on h.chart with no handler of their own, while rows for host events
// install a handler that itself calls a chart member. The handlers capture the Host by reference,
// so it must outlive every call the chart makes to them.
std::vector<Row> EventRows()
{
    return {
        // ---- Construction and destruction
        {"cOrvex::cOrvex", [](Host& h) { h.fresh = new cOrvex; }, {}},
        {"cOrvex::~cOrvex",
         [](Host& h) {
             // The pointer keeps its old value after the delete, so the flag set next is what
             // tells that the chart is gone.
             delete h.chart;
             h.deleted = true;
         },
         {}},

        // ---- The events of the canvas, raised as Qt raises them
        {"cOrvex::Event_Open",
         [](Host& h) {
             h.fresh = new cOrvex;
             h.fresh->SetSize(200, 100);
             // The handler belongs to the new chart but adds to h.chart, so two charts take part.
             // It is assigned before OpenControl, which raises the event.
             h.fresh->Open = [&h] { h.chart->AddNode(99, 1.0, 2.0); };
             h.fresh->OpenControl();
         },
         {kNoCurve}},
        {"cOrvex::Event_Paint", [](Host& h) { h.chart->PaintNow(); }, owedHK},
        {"cOrvex::Event_Resized",
         [](Host& h) {
             // Switched on before SetSize, so that the resize already finds it set.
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
             // An event on the stack is enough here: sendEvent delivers it before returning and
             // does not take ownership, as postEvent would.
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
             // Curve 99 is the one the handler asks for, and its text kNoCurve is listed last,
             // after those of H and K; the Paint row lists it first.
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
             // With this handler returning true the row lists kNoCurve alone, whereas the same
             // press without a handler, in the Event_MouseDown row, lists owedHK.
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
             // The pointer goes to 5, 5 first, so that the second hover is a move onto the point
             // from elsewhere.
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
             // Same place as the first click in the row's last lambda; the pair makes the double
             // click.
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
             // Must precede the click, which reads h.px and h.py, as the second click does too.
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
    };
}

}  // namespace chart_members
