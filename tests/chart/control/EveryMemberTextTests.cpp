// Every public member of a curve's point (its own and cGraphObject's), of a
// result, of a place field and of the point collection, called by the host
// where no call of the chart is under way, while the curve owes its statistics
// and an element the host took for writing holds another point. A member that
// tells the curve runs its work: the look finds the element replaced and the
// owed statistics are worked out, which raises a message and a debug-log line.
// No text reaches the sink inside the member: both are shown from the event
// loop after the host's step, which the sink sees whole. Each row runs with a
// recording sink, a sink that reads what the step left and a sink that
// deletes the chart, and asserts the whole timeline. (Not rows: the members
// the collection keeps for its owner, Watch, AppendUnmade and MakeUnmade.)
#include "TimelineSinks.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/objects/goPolygon.h"

#include "platform/Date.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

const QString kBox = QStringLiteral("box 1");
const QString kSums = QStringLiteral("sums 1");

// A curve of the host's own that takes the fast paths (its statistics may be
// owed after a removal) and whose weighted sums raise a message and a
// debug-log line.
class RaisingCurve : public cCurve {
public:
    using cCurve::cCurve;
    void CalcSumsWeighted() override
    {
        MsgBox(kBox);
        DebugLog(kSums);
    }

protected:
    bool TakesFastPaths() const noexcept override { return true; }
};

// The host's chart, on the heap for a sink to delete: curve H of 10 points
// (x = i, y = 2i) added by value and laid out, then DeleteNode(1), which
// leaves the statistics owed (point k holds x = k + 1, y = 2k + 2: SumX 54,
// SumY 108) and the places due. The host keeps handles to points 1 and 2 (it
// colours point 1) and a plain pointer to the curve, then puts a point of the
// same values into element 4 through a reference it took: the curve's next
// work finds the element replaced and works the owed statistics out.
struct HostChart {
    HostChart()
    {
        chart->SetSize(400, 300);
        static_cast<Canvas&>(*chart).Open();
        chart->AddCurve(New<RaisingCurve>(chart, "H"));
        c = chart->GetCurve("H").Raw();
        for (Integer i = 1; i <= 10; ++i) chart->AddNode("H", Double(i), 2.0 * i);
        chart->ChartResized();
        c->DeleteNode(1);
        p1 = std::as_const(c->Node)(1);
        p2 = std::as_const(c->Node)(2);
        p1->goForeColor = RGB(10, 20, 30);
        c->Node(4) = New<cNode>(5.0, 10.0);
    }
    ~HostChart()
    {
        if (!deleted) delete chart;
        QApplication::processEvents();
    }
    HostChart(const HostChart&) = delete;
    HostChart& operator=(const HostChart&) = delete;

    void Delete()
    {
        delete chart;
        deleted = true;
    }
    Graphics& Surface() { return *picture->Graphics(); }

    cOrvex* chart = new cOrvex;
    cCurve* c = nullptr;
    Ref<cNode> p1, p2;
    // A handle the host copies from an element, and a picture to draw on.
    Ref<cNode> kept;
    Ref<Picture> picture = NewPicture(60, 60, 32);
    bool deleted = false;
};

// A row's step: what it gives, or nothing ("") for a step that gives nothing.
struct Step {
    template <class F>
    Step(F f)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, HostChart&>>)
            run = [f](HostChart& h) mutable {
                f(h);
                return QString();
            };
        else
            run = std::move(f);
    }
    QString operator()(HostChart& h) const { return run(h); }
    std::function<QString(HostChart&)> run;
};

// One row: the host's step (what the member gave, as text, "" for nothing),
// whether it runs the curve's work, and what the reading sink reads (by
// default the statistics and the collection's count; the test reads the same
// after the events) with what that must give where the row says.
struct Row {
    const char* name;
    Step step;
    QString gives;
    bool works;
    std::function<QString(HostChart&)> read = nullptr;
    QString readGives = {};
};

QString Statistics(HostChart& h)
{
    return QString("SumX=%1 SumY=%2 count=%3")
        .arg(Double(h.c->SumX))
        .arg(Double(h.c->SumY))
        .arg(std::as_const(h.c->Node).Count());
}

QString Text(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
QString Text(Double v) { return QString::number(v); }

void RunRow(const Row& row)
{
    const auto read = [&](HostChart& h) { return row.read ? row.read(h) : Statistics(h); };
    for (const SinkKind kind : kSinkKinds) {
        SCOPED_TRACE(SinkName(kind));
        HostChart h;
        Timeline timeline;
        QString after;
        {
            const ScopedTimelineSink sink(
                kind, timeline, [&] { h.Delete(); }, [&] { timeline.Add("read: " + read(h)); });
            const QString gave = row.step(h);
            timeline.Add(gave.isEmpty() ? QString("returned") : "returned " + gave);
            QApplication::processEvents();
            timeline.Add("events processed");
            EXPECT_EQ(sink.Removed(), kind == SinkKind::Deleting && row.works);
            if (!h.deleted) after = read(h);
        }
        QStringList expected{row.gives.isEmpty() ? QString("returned") : "returned " + row.gives};
        if (row.works)
            for (const QString& text : {"show: " + kBox, "log: " + kSums}) {
                expected.append(text);
                if (kind == SinkKind::Reading) expected.append("read: " + after);
            }
        expected.append("events processed");
        EXPECT_EQ(Joined(timeline.Events()), Joined(expected));
        if (row.works && !row.readGives.isEmpty() && kind != SinkKind::Deleting) {
            EXPECT_EQ(after.toStdString(), row.readGives.toStdString());
        }
    }
}

void RunRows(const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RunRow(row);
    }
}

cNode& P1(HostChart& h) { return *h.p1; }

QString PlaceOf1(HostChart& h) { return QString("p1 at %1,%2").arg(Integer(h.p1->Left)).arg(Integer(h.p1->Top)); }
QString BoxOf1(HostChart& h)
{
    return QString("p1 at %1,%2 size %3x%4")
        .arg(Integer(h.p1->Left))
        .arg(Integer(h.p1->Top))
        .arg(Integer(h.p1->Width))
        .arg(Integer(h.p1->Height));
}
QString Y1(HostChart& h) { return QString("p1 Y=%1").arg(Double(h.p1->YValue)); }
QString Left1(HostChart& h) { return QString("p1 Left=%1").arg(Integer(h.p1->Left)); }

// Where the layout placed points 1 and 2 (their places once written).
struct Placed {
    Placed()
    {
        HostChart h;
        left1 = h.p1->Left;
        top1 = h.p1->Top;
        left2 = h.p2->Left;
        QApplication::processEvents();
    }
    Integer left1 = 0, top1 = 0, left2 = 0;
};

// The point's methods, its own and cGraphObject's (each override of the base
// class and the base's own), in declaration order.
TEST(EveryMember, ThePointsMethodsShowTheirTextsFromTheLoopAfterTheStep)
{
    const auto draw = [](HostChart& h) {
        h.Surface().SetForeColor(RGB(1, 2, 3));
        P1(h).DrawBackGroundGradient(h.Surface(), "down", 1);
    };
    const auto surfaceColour = [](HostChart& h) {
        const Color c = h.Surface().ForeColor();
        return QString("surface %1,%2,%3").arg(c.Red()).arg(c.Green()).arg(c.Blue());
    };
    RunRows({
        {"cNode::IsWithIn", [](HostChart& h) { return Text(P1(h).IsWithIn(0, 0)); }, "false", true},
        {"cGraphObject::IsWithIn", [](HostChart& h) { return Text(P1(h).cGraphObject::IsWithIn(0, 0)); }, "false",
         true},
        {"cNode::Move", [](HostChart& h) { P1(h).Move(5, 7); }, "", true, PlaceOf1, "p1 at 5,7"},
        {"cGraphObject::Move",
         [](HostChart& h) { P1(h).cGraphObject::Move(5, 7); },
         "", true, PlaceOf1, "p1 at 5,7"},
        {"goDraw(Graphics*)", [](HostChart& h) { P1(h).goDraw(h.picture->Graphics().Raw()); }, "", true},
        {"goDraw(Graphics&)", [](HostChart& h) { P1(h).goDraw(h.Surface()); }, "", true},
        {"goDraw(const Ref<Graphics>&)", [](HostChart& h) { P1(h).goDraw(h.picture->Graphics()); }, "", true},
        {"resized", [](HostChart& h) { P1(h).resized(3, 4); }, "", true, BoxOf1},
        {"Position", [](HostChart& h) { P1(h).Position(1, 2, 3, 4); }, "", true, BoxOf1, "p1 at 1,2 size 3x4"},
        {"goInit", [](HostChart& h) { P1(h).goInit(); }, "", true},
        // The surface ends in the colour of the gradient's last line (red 0
        // of the point's colour) once the method has finished.
        {"DrawBackGroundGradient", draw, "", true, surfaceColour, "surface 0,20,30"},
        {"RotatePicture",
         [](HostChart& h) {
             const Ref<Picture> turned = P1(h).RotatePicture(h.picture);
             return QString("%1x%2").arg(turned->Width()).arg(turned->Height());
         },
         "60x60", false},
        {"cNode::Destructor", [](HostChart& h) { P1(h).Destructor(); }, "", false},
        {"cGraphObject::Destructor", [](HostChart& h) { P1(h).cGraphObject::Destructor(); }, "", false},
        {"DrawShadow", [](HostChart& h) { P1(h).DrawShadow(h.Surface()); }, "", false},
        {"cNode::Event_Draw", [](HostChart& h) { P1(h).Event_Draw(h.Surface()); }, "", true},
        {"cGraphObject::Event_Draw", [](HostChart& h) { P1(h).cGraphObject::Event_Draw(h.Surface()); }, "", false},
        {"Clone", [](HostChart& h) { return QString("a copy, Y=%1").arg(Double(P1(h).Clone()->YValue)); },
         "a copy, Y=4", true},
        {"Rotate(degrees)", [](HostChart& h) { P1(h).Rotate(90); }, "", false},
        {"Rotate()", [](HostChart& h) { P1(h).Rotate(); }, "", false},
        {"RotateNode", [](HostChart& h) { P1(h).RotateNode(); }, "", false},
        {"Close", [](HostChart& h) { P1(h).Close(); }, "", true, Y1, "p1 Y=0"},
        {"IsPlain", [](HostChart& h) { return Text(P1(h).IsPlain()); }, "true", false},
    });
}

// A write of each of the point's fields (a new value): those that tell the
// curve (the watched fields, the watched display settings and error limits)
// run its work; the shared settings that tell nobody and the rare values only
// store.
TEST(EveryMember, ThePointsFieldsShowTheirTextsFromTheLoopAfterTheWrite)
{
    const auto set = [](std::function<void(cNode&, HostChart&)> write) {
        return [write](HostChart& h) { write(P1(h), h); };
    };
    RunRows({
        {"Top", set([](cNode& p, HostChart&) { p.Top = 9; }), "", true, PlaceOf1},
        {"Left", set([](cNode& p, HostChart&) { p.Left = 9; }), "", true, Left1, "p1 Left=9"},
        {"Width", set([](cNode& p, HostChart&) { p.Width = 3; }), "", true},
        {"Height", set([](cNode& p, HostChart&) { p.Height = 3; }), "", true},
        {"goForeColor", set([](cNode& p, HostChart&) { p.goForeColor = RGB(1, 2, 3); }), "", true},
        {"Visible", set([](cNode& p, HostChart&) { p.Visible = false; }), "", true},
        {"HasBackgroundColor", set([](cNode& p, HostChart&) { p.HasBackgroundColor = true; }), "", true},
        {"HasShadow", set([](cNode& p, HostChart&) { p.HasShadow = true; }), "", true},
        {"DebugMode", set([](cNode& p, HostChart&) { p.DebugMode = true; }), "", true},
        {"DrawOutline", set([](cNode& p, HostChart&) { p.DrawOutline = true; }), "", true},
        {"BackGroundPicture", set([](cNode& p, HostChart& h) { p.BackGroundPicture = h.picture; }), "", true},
        {"DrawOutlineColour", set([](cNode& p, HostChart&) { p.DrawOutlineColour = RGB(1, 2, 3); }), "", false},
        {"TextSize", set([](cNode& p, HostChart&) { p.TextSize = 21; }), "", false},
        {"VerticalAngle", set([](cNode& p, HostChart&) { p.VerticalAngle = 21; }), "", false},
        {"SteepnessFactor", set([](cNode& p, HostChart&) { p.SteepnessFactor = 21; }), "", false},
        {"ShadowColor", set([](cNode& p, HostChart&) { p.ShadowColor = RGB(1, 2, 3); }), "", false},
        {"ShadowDistance", set([](cNode& p, HostChart&) { p.ShadowDistance = 21; }), "", false},
        {"HasGradient", set([](cNode& p, HostChart&) { p.HasGradient = true; }), "", false},
        {"IsDraggable", set([](cNode& p, HostChart&) { p.IsDraggable = true; }), "", false},
        {"CanDragVertical", set([](cNode& p, HostChart&) { p.CanDragVertical = false; }), "", false},
        {"CanDragHorizontal", set([](cNode& p, HostChart&) { p.CanDragHorizontal = false; }), "", false},
        {"IsResizeable", set([](cNode& p, HostChart&) { p.IsResizeable = false; }), "", false},
        {"ScaleBackGroundPicture", set([](cNode& p, HostChart&) { p.ScaleBackGroundPicture = true; }), "", false},
        {"TextFont", set([](cNode& p, HostChart&) { p.TextFont = "Serif"; }), "", false},
        {"ShadowPicture", set([](cNode& p, HostChart& h) { p.ShadowPicture = h.picture; }), "", false},
        {"BaseOX", set([](cNode& p, HostChart&) { p.BaseOX = nullptr; }), "", false},
        {"OutLinePatternString", set([](cNode& p, HostChart&) { p.OutLinePatternString = "1100"; }), "", false},
        {"ShadowOpacity", set([](cNode& p, HostChart&) { p.ShadowOpacity = 0.25; }), "", false},
        {"ShadowAngle", set([](cNode& p, HostChart&) { p.ShadowAngle = 0.25; }), "", false},
        {"ShadowSoftness", set([](cNode& p, HostChart&) { p.ShadowSoftness = 0.25; }), "", false},
        {"Text", set([](cNode& p, HostChart&) { p.Text = QStringLiteral("t"); }), "", false},
        {"XValue", set([](cNode& p, HostChart&) { p.XValue = 2.5; }), "", true},
        {"YValue", set([](cNode& p, HostChart&) { p.YValue = 4.5; }), "", true, Y1, "p1 Y=4.5"},
        {"Highlight", set([](cNode& p, HostChart&) { p.Highlight = true; }), "", true},
        {"PenSize", set([](cNode& p, HostChart&) { p.PenSize = 3; }), "", true},
        {"Transparent", set([](cNode& p, HostChart&) { p.Transparent = true; }), "", true},
        {"ShowErrorBars", set([](cNode& p, HostChart&) { p.ShowErrorBars = true; }), "", true},
        {"Shape", set([](cNode& p, HostChart&) { p.Shape = "square"; }), "", true},
        {"thePolygon", set([](cNode& p, HostChart&) { p.thePolygon = New<goPolygon>(); }), "", true},
        {"NodePict", set([](cNode& p, HostChart& h) { p.NodePict = h.picture; }), "", true},
        {"ErrorBarCapWidth", set([](cNode& p, HostChart&) { p.ErrorBarCapWidth = 3; }), "", false},
        {"XErrorLowerLimit", set([](cNode& p, HostChart&) { p.XErrorLowerLimit = 0.5; }), "", true},
        {"YErrorUpperLimit", set([](cNode& p, HostChart&) { p.YErrorUpperLimit = 0.5; }), "", true},
        {"XErrorUpperLimit", set([](cNode& p, HostChart&) { p.XErrorUpperLimit = 0.5; }), "", true},
        {"YErrorLowerLimit", set([](cNode& p, HostChart&) { p.YErrorLowerLimit = 0.5; }), "", true},
        {"DateX", set([](cNode& p, HostChart&) { p.DateX = New<Date>(2000, 1, 1); }), "", false},
        {"ZValue", set([](cNode& p, HostChart&) { p.ZValue = 0.5; }), "", false},
        {"ZError", set([](cNode& p, HostChart&) { p.ZError = 0.5; }), "", false},
        {"piePercentage", set([](cNode& p, HostChart&) { p.piePercentage = 0.5; }), "", false},
        {"yErrorInverseSquare", set([](cNode& p, HostChart&) { p.yErrorInverseSquare = 0.5; }), "", false},
        {"yValueWeighted", set([](cNode& p, HostChart&) { p.yValueWeighted = 0.5; }), "", false},
        {"XvalueWeighted", set([](cNode& p, HostChart&) { p.XvalueWeighted = 0.5; }), "", false},
        {"xWeightedDistance", set([](cNode& p, HostChart&) { p.xWeightedDistance = 0.5; }), "", false},
        {"xScaledDistance", set([](cNode& p, HostChart&) { p.xScaledDistance = 0.5; }), "", false},
    });
}

// Every member of a place field (Left, Top), and of a value field (YValue):
// each read or write of a place that is due, and each write of a value, runs
// the curve's work; storing quietly tells nobody, nor does reading a value.
// The assignment from another point's place, of the same field and of
// another, reads that place before it writes: the sink reads the value
// written.
TEST(EveryMember, ThePlaceAndValueFieldsShowTheirTextsFromTheLoopAfterTheirStore)
{
    const Placed placed;
    ASSERT_NE(placed.left1, placed.left2);
    const QString left1 = QString::number(placed.left1);
    const auto sameAsP2 = [](HostChart& h) {
        return QString("p1 Left %1 p2 Left, p1 Top %2 p2 Left")
            .arg(Integer(h.p1->Left) == Integer(h.p2->Left) ? "=" : "/=")
            .arg(Integer(h.p1->Top) == Integer(h.p2->Left) ? "=" : "/=");
    };
    const auto leftIs = [](Integer v) { return QString("p1 Left=%1").arg(v); };
    RunRows({
        {"Left read", [](HostChart& h) { return QString::number(Integer(P1(h).Left)); }, left1, true},
        {"Left.Value()", [](HostChart& h) { return QString::number(P1(h).Left.Value()); }, left1, true},
        {"Left.operator->", [](HostChart& h) { return QString::number(*P1(h).Left.operator->()); }, left1, true},
        {"Left = 9", [](HostChart& h) { P1(h).Left = 9; }, "", true, Left1, leftIs(9)},
        {"p1.Left = p2.Left",
         [](HostChart& h) { P1(h).Left = h.p2->Left; },
         "", true, sameAsP2, "p1 Left = p2 Left, p1 Top /= p2 Left"},
        {"p1.Top = p2.Left",
         [](HostChart& h) { P1(h).Top = h.p2->Left; },
         "", true, sameAsP2, "p1 Left /= p2 Left, p1 Top = p2 Left"},
        {"Left = 7.9 (converted)", [](HostChart& h) { P1(h).Left = 7.9; }, "", true, Left1, leftIs(7)},
        {"Left += 3", [](HostChart& h) { P1(h).Left += 3; }, "", true, Left1, leftIs(placed.left1 + 3)},
        {"Left -= 3", [](HostChart& h) { P1(h).Left -= 3; }, "", true, Left1, leftIs(placed.left1 - 3)},
        {"Left *= 2", [](HostChart& h) { P1(h).Left *= 2; }, "", true, Left1, leftIs(placed.left1 * 2)},
        {"++Left", [](HostChart& h) { ++P1(h).Left; }, "", true, Left1, leftIs(placed.left1 + 1)},
        {"--Left", [](HostChart& h) { --P1(h).Left; }, "", true, Left1, leftIs(placed.left1 - 1)},
        {"Left++", [](HostChart& h) { return QString::number(P1(h).Left++); }, left1, true, Left1,
         leftIs(placed.left1 + 1)},
        {"Left--", [](HostChart& h) { return QString::number(P1(h).Left--); }, left1, true, Left1,
         leftIs(placed.left1 - 1)},
        {"Left.SetQuietly", [](HostChart& h) { P1(h).Left.SetQuietly(4); }, "", false},
        {"YValue read", [](HostChart& h) { return Text(Double(P1(h).YValue)); }, "4", false},
        {"YValue.Value()", [](HostChart& h) { return Text(P1(h).YValue.Value()); }, "4", false},
        {"YValue = p2.YValue", [](HostChart& h) { P1(h).YValue = h.p2->YValue; }, "", true, Y1, "p1 Y=6"},
        {"YValue += 1", [](HostChart& h) { P1(h).YValue += 1.0; }, "", true, Y1, "p1 Y=5"},
        {"YValue -= 1", [](HostChart& h) { P1(h).YValue -= 1.0; }, "", true, Y1, "p1 Y=3"},
        {"YValue *= 2", [](HostChart& h) { P1(h).YValue *= 2.0; }, "", true, Y1, "p1 Y=8"},
        {"YValue /= 2", [](HostChart& h) { P1(h).YValue /= 2.0; }, "", true, Y1, "p1 Y=2"},
        {"++YValue", [](HostChart& h) { ++P1(h).YValue; }, "", true, Y1, "p1 Y=5"},
        {"--YValue", [](HostChart& h) { --P1(h).YValue; }, "", true, Y1, "p1 Y=3"},
        {"YValue++", [](HostChart& h) { return Text(P1(h).YValue++); }, "4", true, Y1, "p1 Y=5"},
        {"YValue--", [](HostChart& h) { return Text(P1(h).YValue--); }, "4", true, Y1, "p1 Y=3"},
        {"YValue.SetQuietly", [](HostChart& h) { P1(h).YValue.SetQuietly(7.0); }, "", false},
    });
}

// Every member of a result: each read or write works the owed statistics out
// first (SumX 54, SumY 108, MeanY 12); the assignment from another result
// reads it before it stores, and the sink reads the value stored. The value
// as it stands (Stored, the curve's own) works nothing out.
TEST(EveryMember, AResultsMembersShowTheirTextsFromTheLoopAfterTheirStore)
{
    RunRows({
        {"SumY read", [](HostChart& h) { return Text(Double(h.c->SumY)); }, "108", true, nullptr,
         "SumX=54 SumY=108 count=10"},
        {"SumY.Value()", [](HostChart& h) { return Text(h.c->SumY.Value()); }, "108", true},
        {"MeanY copied",
         [](HostChart& h) {
             const auto mean = h.c->MeanY;
             return Text(Double(mean));
         },
         "12", true},
        {"SumY = 7", [](HostChart& h) { h.c->SumY = 7.0; }, "", true, nullptr, "SumX=54 SumY=7 count=10"},
        {"SumY = SumX", [](HostChart& h) { h.c->SumY = h.c->SumX; }, "", true, nullptr, "SumX=54 SumY=54 count=10"},
        {"MeanX = MaxYNodePos (converted)",
         [](HostChart& h) { h.c->MeanX = h.c->MaxYNodePos; },
         "", true, [](HostChart& h) { return QString("MeanX=%1").arg(Double(h.c->MeanX)); }, "MeanX=9"},
        {"SumY += SumX",
         [](HostChart& h) { h.c->SumY += h.c->SumX; },
         "", true, nullptr, "SumX=54 SumY=162 count=10"},
        {"SumY -= 1", [](HostChart& h) { h.c->SumY -= 1.0; }, "", true, nullptr, "SumX=54 SumY=107 count=10"},
        {"SumY.Stored()", [](HostChart& h) { h.c->SumY.Stored() = 3.0; }, "", false},
    });
}

// Every member of the point collection: a change, and the elements or the
// vector taken for writing, run the curve's work, and so does an element
// taken past the ones the curve watches (one of those only joins them); a
// read (an element through a const reference, the count, a copy, a search,
// the vector with no free places at its front) runs none. A handle copied
// from an element the host takes for writing is the point's: it holds it
// after a sink has deleted the chart.
TEST(EveryMember, TheCollectionsMembersShowTheirTextsFromTheLoopAfterTheirCall)
{
    const auto nodes = [](HostChart& h) -> Array<Ref<cNode>>& { return h.c->Node; };
    const auto cnodes = [](HostChart& h) -> const Array<Ref<cNode>>& { return h.c->Node; };
    const auto kept = [](HostChart& h) { return QString("kept Y=%1").arg(Double(h.kept->YValue)); };
    // Takes seven more elements for writing, the fourth's slot watched
    // already: the curve watches eight, and the next taken is one too many,
    // a hand-out of the whole collection, which runs the curve's work.
    const auto takeSeven = [](HostChart& h) {
        for (const Integer k : {1, 2, 3, 5, 6, 7, 8}) (void)h.c->Node(k);
    };
    RunRows({
        {"copied",
         [cnodes](HostChart& h) {
             const Array<Ref<cNode>> copy = cnodes(h);
             return QString::number(copy.Count());
         },
         "10", false},
        {"moved from",
         [nodes](HostChart& h) {
             const Array<Ref<cNode>> taken = std::move(nodes(h));
             return QString::number(taken.Count());
         },
         "10", true},
        {"assigned",
         [nodes](HostChart& h) {
             const Array<Ref<cNode>> other{nullptr, New<cNode>(1.0, 1.0)};
             nodes(h) = other;
         },
         "", true, nullptr, "SumX=54 SumY=108 count=2"},
        {"moved into",
         [nodes](HostChart& h) {
             nodes(h) = Array<Ref<cNode>>{nullptr, New<cNode>(1.0, 1.0)};
         },
         "", true, nullptr, "SumX=54 SumY=108 count=2"},
        {"Writes", [cnodes](HostChart& h) { return Text(cnodes(h).Writes() > 0); }, "true", false},
        {"UBound", [cnodes](HostChart& h) { return QString::number(cnodes(h).UBound()); }, "9", false},
        {"Count", [cnodes](HostChart& h) { return QString::number(cnodes(h).Count()); }, "10", false},
        {"IsEmpty", [cnodes](HostChart& h) { return Text(cnodes(h).IsEmpty()); }, "false", false},
        {"Made", [cnodes](HostChart& h) { return QString::number(cnodes(h).Made()); }, "10", false},
        {"InRange", [cnodes](HostChart& h) { return Text(cnodes(h).InRange(9)); }, "true", false},
        {"operator() taken for writing, one of the watched",
         [nodes](HostChart& h) { return Text(Double(nodes(h)(9)->YValue)); }, "20", false},
        {"operator() taken for writing, one too many",
         [nodes, takeSeven](HostChart& h) {
             takeSeven(h);
             return Text(Double(nodes(h)(9)->YValue));
         },
         "20", true},
        {"operator[] taken for writing, one too many",
         [nodes, takeSeven](HostChart& h) {
             takeSeven(h);
             return Text(Double(nodes(h)[9]->YValue));
         },
         "20", true},
        {"At taken for writing, one too many",
         [nodes, takeSeven](HostChart& h) {
             takeSeven(h);
             return Text(Double(nodes(h).At(9)->YValue));
         },
         "20", true},
        {"a handle copied from Node(9), one too many",
         [kept, takeSeven](HostChart& h) {
             takeSeven(h);
             h.kept = h.c->Node(9);
             return kept(h);
         },
         "kept Y=20", true, kept, "kept Y=20"},
        {"operator() read", [cnodes](HostChart& h) { return Text(Double(cnodes(h)(9)->YValue)); }, "20", false},
        {"operator[] read", [cnodes](HostChart& h) { return Text(Double(cnodes(h)[9]->YValue)); }, "20", false},
        {"At read", [cnodes](HostChart& h) { return Text(Double(cnodes(h).At(9)->YValue)); }, "20", false},
        {"Data", [cnodes](HostChart& h) { return Text(Double(cnodes(h).Data()[9]->YValue)); }, "20", false},
        {"RawData", [cnodes](HostChart& h) { return Text(Double(cnodes(h).RawData()[9]->YValue)); }, "20", false},
        {"Append",
         [nodes](HostChart& h) { nodes(h).Append(New<cNode>(11.0, 22.0)); },
         "", true, nullptr, "SumX=54 SumY=108 count=11"},
        {"Insert",
         [nodes](HostChart& h) { nodes(h).Insert(2, New<cNode>(1.5, 3.0)); },
         "", true, nullptr, "SumX=54 SumY=108 count=11"},
        {"Remove",
         [nodes](HostChart& h) { nodes(h).Remove(3); },
         "", true, nullptr, "SumX=54 SumY=108 count=9"},
        {"Redim",
         [nodes](HostChart& h) { nodes(h).Redim(5); },
         "", true, nullptr, "SumX=54 SumY=108 count=6"},
        {"Clear",
         [nodes](HostChart& h) { nodes(h).Clear(); },
         "", true, nullptr, "SumX=54 SumY=108 count=0"},
        {"Reserve",
         [nodes](HostChart& h) { nodes(h).Reserve(1000); },
         "", true},
        {"IndexOf", [cnodes](HostChart& h) { return QString::number(cnodes(h).IndexOf(h.p2)); }, "2", false},
        {"begin taken for writing",
         [nodes](HostChart& h) { return Text(nodes(h).begin()->Raw() == nullptr); }, "true", true},
        {"end taken for writing",
         [nodes](HostChart& h) { return QString::number(nodes(h).end() - nodes(h).begin()); }, "10", true},
        {"begin and end read",
         [cnodes](HostChart& h) { return QString::number(cnodes(h).end() - cnodes(h).begin()); }, "10", false},
        {"Vector taken for writing", [nodes](HostChart& h) { return QString::number(nodes(h).Vector().size()); },
         "10", true},
        {"Vector read", [cnodes](HostChart& h) { return QString::number(cnodes(h).Vector().size()); }, "10",
         false},
        {"operator==", [cnodes](HostChart& h) { return Text(cnodes(h) == cnodes(h)); }, "true", false},
    });
}

// A point of the host's own class whose drawing reports a failure of its own,
// as the last thing it does; goDraw goes on to the outline after it.
class ReportingPoint : public cNode {
public:
    using cNode::cNode;
    void Event_Draw(Graphics& g) override
    {
        cNode::Event_Draw(g);
        MsgBox("drawing failed");
    }
};

// A curve point's goDraw, called by the host, is its curve's work: what the
// point's own drawing reports in the middle of it is shown from the loop
// after the drawing, with each sink. (Another element's drawing gives it once
// its goDraw has finished: HeldDrawingTests, EveryDrawingMemberTests.)
TEST(EveryMember, ACurvePointsDrawingShowsWhatItsPartsReportFromTheLoop)
{
    for (const SinkKind kind : kSinkKinds) {
        SCOPED_TRACE(SinkName(kind));
        auto* chart = new cOrvex;
        chart->AddNode("P", 1.0, 1.0);
        const Ref<cNode> point = New<ReportingPoint>(2.0, 2.0);
        chart->GetCurve("P")->AddNode(point);
        const Ref<Picture> picture = NewPicture(60, 60, 32);
        point->Left.SetQuietly(20);
        point->Top.SetQuietly(20);
        point->DrawOutline = true;
        point->DrawOutlineColour = RGB(255, 0, 0);
        // (The outline's corner, outside the marker: red once the drawing has
        // gone on after the point's own drawing.)
        const auto corner = [&] {
            const Color c = picture->Graphics()->Pixel(21, 21);
            return QString("corner %1,%2,%3").arg(c.Red()).arg(c.Green()).arg(c.Blue());
        };
        bool deleted = false;
        Timeline timeline;
        {
            const ScopedTimelineSink sink(
                kind, timeline,
                [&] {
                    delete chart;
                    deleted = true;
                },
                [&] { timeline.Add("read: " + corner()); });
            point->goDraw(picture->Graphics());
            timeline.Add("returned");
            QApplication::processEvents();
            timeline.Add("events processed");
        }
        QStringList expected{"returned", "show: drawing failed"};
        if (kind == SinkKind::Reading) expected.append("read: corner 255,0,0");
        expected.append("events processed");
        EXPECT_EQ(Joined(timeline.Events()), Joined(expected));
        EXPECT_EQ(deleted, kind == SinkKind::Deleting);
        if (!deleted) delete chart;
        QApplication::processEvents();
    }
}

}  // namespace
