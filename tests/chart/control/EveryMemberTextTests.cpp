// Every public member of a curve's point (its own and cGraphObject's), of a
// result, of a place field and of the point collection, called by the host
// where no call of the chart is under way, while the curve owes its statistics
// and an element the host took for writing holds another point. A member that
// tells the curve runs its work: the look finds the element replaced and the
// owed statistics are worked out, which raises a message and a debug-log line.
// No text reaches the sink inside the member: a method of the point gives
// both at its end, as a call does; a field, a result and the collection leave
// them to the event loop after the host's step, which the sink sees whole. Each row runs with a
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

#include "support/HostChart.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace every_member_text_tests {

namespace {

// What the raising curve H shows when its owed statistics are worked out.
const QString kBox = QStringLiteral("box H");
const QString kSums = QStringLiteral("sums H");

// Points 1 and 2 of H, which the host takes before the replacement.
struct KeptPoints {
    Ref<cNode> p1, p2;
};

// The host's chart (HostChart.h) with curve H; before the replacement the host
// keeps handles to points 1 and 2 and colours point 1.
struct MemberChart : KeptPoints, HostChart {
    MemberChart()
        : HostChart({"H"}, [this](HostChart& h) {
              p1 = std::as_const(h.curves.front()->Node)(1);
              p2 = std::as_const(h.curves.front()->Node)(2);
              p1->goForeColor = RGB(10, 20, 30);
          })
    {
        c = curves.front();
        picture = NewPicture(60, 60, 32);
    }

    cCurve* c = nullptr;
    // A handle the host copies from an element.
    Ref<cNode> kept;
};

// A row's step: what it gives, or nothing ("") for a step that gives nothing.
struct Step {
    template <class F>
    Step(F f)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, MemberChart&>>)
            run = [f](MemberChart& h) mutable {
                f(h);
                return QString();
            };
        else
            run = std::move(f);
    }
    QString operator()(MemberChart& h) const { return run(h); }
    std::function<QString(MemberChart&)> run;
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
    std::function<QString(MemberChart&)> read = nullptr;
    QString readGives = {};
};

QString Statistics(MemberChart& h)
{
    return QString("SumX=%1 SumY=%2 count=%3")
        .arg(Double(h.c->SumX))
        .arg(Double(h.c->SumY))
        .arg(std::as_const(h.c->Node).Count());
}

QString Text(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
QString Text(Double v) { return QString::number(v); }

// Where a row's texts reach the sink: at the end of the member (a method's
// hold), or from the loop after the step (the curve's work).
enum class Shown { AtTheEnd, FromTheLoop };

void RunRow(const Row& row, Shown shown)
{
    const auto read = [&](MemberChart& h) { return row.read ? row.read(h) : Statistics(h); };
    for (const SinkKind kind : kSinkKinds) {
        SCOPED_TRACE(SinkName(kind));
        MemberChart h;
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
        const QString returned = row.gives.isEmpty() ? QString("returned") : "returned " + row.gives;
        QStringList expected;
        if (shown == Shown::FromTheLoop) expected.append(returned);
        if (row.works)
            for (const QString& text : {"show: " + kBox, "log: " + kSums}) {
                expected.append(text);
                if (kind == SinkKind::Reading) expected.append("read: " + after);
            }
        if (shown == Shown::AtTheEnd) expected.append(returned);
        expected.append("events processed");
        EXPECT_EQ(Joined(timeline.Events()), Joined(expected));
        if (row.works && !row.readGives.isEmpty() && kind != SinkKind::Deleting) {
            EXPECT_EQ(after.toStdString(), row.readGives.toStdString());
        }
    }
}

void RunRows(const std::vector<Row>& rows, Shown shown = Shown::FromTheLoop)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RunRow(row, shown);
    }
}

cNode& P1(MemberChart& h) { return *h.p1; }

QString PlaceOf1(MemberChart& h) { return QString("p1 at %1,%2").arg(Integer(h.p1->Left)).arg(Integer(h.p1->Top)); }
QString BoxOf1(MemberChart& h)
{
    return QString("p1 at %1,%2 size %3x%4")
        .arg(Integer(h.p1->Left))
        .arg(Integer(h.p1->Top))
        .arg(Integer(h.p1->Width))
        .arg(Integer(h.p1->Height));
}
QString Y1(MemberChart& h) { return QString("p1 Y=%1").arg(Double(h.p1->YValue)); }
QString Left1(MemberChart& h) { return QString("p1 Left=%1").arg(Integer(h.p1->Left)); }

// Where the layout placed points 1 and 2 (their places once written).
struct Placed {
    Placed()
    {
        MemberChart h;
        left1 = h.p1->Left;
        top1 = h.p1->Top;
        left2 = h.p2->Left;
        QApplication::processEvents();
    }
    Integer left1 = 0, top1 = 0, left2 = 0;
};

// The point's methods, its own and cGraphObject's (each override of the base
// class and the base's own), in declaration order: each gives what its work
// raised once it has finished.
TEST(EveryMember, ThePointsMethodsShowTheirTextsAtTheirEnd)
{
    const auto draw = [](MemberChart& h) {
        h.Surface().SetForeColor(RGB(1, 2, 3));
        P1(h).DrawBackGroundGradient(h.Surface(), "down", 1);
    };
    const auto surfaceColour = [](MemberChart& h) {
        const Color c = h.Surface().ForeColor();
        return QString("surface %1,%2,%3").arg(c.Red()).arg(c.Green()).arg(c.Blue());
    };
    RunRows({
        {"cNode::IsWithIn", [](MemberChart& h) { return Text(P1(h).IsWithIn(0, 0)); }, "false", true},
        {"cGraphObject::IsWithIn", [](MemberChart& h) { return Text(P1(h).cGraphObject::IsWithIn(0, 0)); }, "false",
         true},
        {"cNode::Move", [](MemberChart& h) { P1(h).Move(5, 7); }, "", true, PlaceOf1, "p1 at 5,7"},
        {"cGraphObject::Move",
         [](MemberChart& h) { P1(h).cGraphObject::Move(5, 7); },
         "", true, PlaceOf1, "p1 at 5,7"},
        {"goDraw(Graphics*)", [](MemberChart& h) { P1(h).goDraw(h.picture->Graphics().Raw()); }, "", true},
        {"goDraw(Graphics&)", [](MemberChart& h) { P1(h).goDraw(h.Surface()); }, "", true},
        {"goDraw(const Ref<Graphics>&)", [](MemberChart& h) { P1(h).goDraw(h.picture->Graphics()); }, "", true},
        {"resized", [](MemberChart& h) { P1(h).resized(3, 4); }, "", true, BoxOf1},
        {"Position", [](MemberChart& h) { P1(h).Position(1, 2, 3, 4); }, "", true, BoxOf1, "p1 at 1,2 size 3x4"},
        {"goInit", [](MemberChart& h) { P1(h).goInit(); }, "", true},
        // The surface ends in the colour of the gradient's last line (red 0
        // of the point's colour) once the method has finished.
        {"DrawBackGroundGradient", draw, "", true, surfaceColour, "surface 0,20,30"},
        {"RotatePicture",
         [](MemberChart& h) {
             const Ref<Picture> turned = P1(h).RotatePicture(h.picture);
             return QString("%1x%2").arg(turned->Width()).arg(turned->Height());
         },
         "60x60", false},
        {"cNode::Destructor", [](MemberChart& h) { P1(h).Destructor(); }, "", false},
        {"cGraphObject::Destructor", [](MemberChart& h) { P1(h).cGraphObject::Destructor(); }, "", false},
        {"DrawShadow", [](MemberChart& h) { P1(h).DrawShadow(h.Surface()); }, "", false},
        {"cNode::Event_Draw", [](MemberChart& h) { P1(h).Event_Draw(h.Surface()); }, "", true},
        {"cGraphObject::Event_Draw", [](MemberChart& h) { P1(h).cGraphObject::Event_Draw(h.Surface()); }, "", false},
        {"Clone", [](MemberChart& h) { return QString("a copy, Y=%1").arg(Double(P1(h).Clone()->YValue)); },
         "a copy, Y=4", true},
        {"Rotate(degrees)", [](MemberChart& h) { P1(h).Rotate(90); }, "", false},
        {"Rotate()", [](MemberChart& h) { P1(h).Rotate(); }, "", false},
        {"RotateNode", [](MemberChart& h) { P1(h).RotateNode(); }, "", false},
        {"Close", [](MemberChart& h) { P1(h).Close(); }, "", true, Y1, "p1 Y=0"},
        {"IsPlain", [](MemberChart& h) { return Text(P1(h).IsPlain()); }, "true", false},
    },
            Shown::AtTheEnd);
}

// A write of each of the point's fields (a new value): those that tell the
// curve (the watched fields, the watched display settings and error limits)
// run its work; the shared settings that tell nobody and the rare values only
// store.
TEST(EveryMember, ThePointsFieldsShowTheirTextsFromTheLoopAfterTheWrite)
{
    const auto set = [](std::function<void(cNode&, MemberChart&)> write) {
        return [write](MemberChart& h) { write(P1(h), h); };
    };
    RunRows({
        {"Top", set([](cNode& p, MemberChart&) { p.Top = 9; }), "", true, PlaceOf1},
        {"Left", set([](cNode& p, MemberChart&) { p.Left = 9; }), "", true, Left1, "p1 Left=9"},
        {"Width", set([](cNode& p, MemberChart&) { p.Width = 3; }), "", true},
        {"Height", set([](cNode& p, MemberChart&) { p.Height = 3; }), "", true},
        {"goForeColor", set([](cNode& p, MemberChart&) { p.goForeColor = RGB(1, 2, 3); }), "", true},
        {"Visible", set([](cNode& p, MemberChart&) { p.Visible = false; }), "", true},
        {"HasBackgroundColor", set([](cNode& p, MemberChart&) { p.HasBackgroundColor = true; }), "", true},
        {"HasShadow", set([](cNode& p, MemberChart&) { p.HasShadow = true; }), "", true},
        {"DebugMode", set([](cNode& p, MemberChart&) { p.DebugMode = true; }), "", true},
        {"DrawOutline", set([](cNode& p, MemberChart&) { p.DrawOutline = true; }), "", true},
        {"BackGroundPicture", set([](cNode& p, MemberChart& h) { p.BackGroundPicture = h.picture; }), "", true},
        {"DrawOutlineColour", set([](cNode& p, MemberChart&) { p.DrawOutlineColour = RGB(1, 2, 3); }), "", false},
        {"TextSize", set([](cNode& p, MemberChart&) { p.TextSize = 21; }), "", false},
        {"VerticalAngle", set([](cNode& p, MemberChart&) { p.VerticalAngle = 21; }), "", false},
        {"SteepnessFactor", set([](cNode& p, MemberChart&) { p.SteepnessFactor = 21; }), "", false},
        {"ShadowColor", set([](cNode& p, MemberChart&) { p.ShadowColor = RGB(1, 2, 3); }), "", false},
        {"ShadowDistance", set([](cNode& p, MemberChart&) { p.ShadowDistance = 21; }), "", false},
        {"HasGradient", set([](cNode& p, MemberChart&) { p.HasGradient = true; }), "", false},
        {"IsDraggable", set([](cNode& p, MemberChart&) { p.IsDraggable = true; }), "", false},
        {"CanDragVertical", set([](cNode& p, MemberChart&) { p.CanDragVertical = false; }), "", false},
        {"CanDragHorizontal", set([](cNode& p, MemberChart&) { p.CanDragHorizontal = false; }), "", false},
        {"IsResizeable", set([](cNode& p, MemberChart&) { p.IsResizeable = false; }), "", false},
        {"ScaleBackGroundPicture", set([](cNode& p, MemberChart&) { p.ScaleBackGroundPicture = true; }), "", false},
        {"TextFont", set([](cNode& p, MemberChart&) { p.TextFont = "Serif"; }), "", false},
        {"ShadowPicture", set([](cNode& p, MemberChart& h) { p.ShadowPicture = h.picture; }), "", false},
        {"BaseOX", set([](cNode& p, MemberChart&) { p.BaseOX = nullptr; }), "", false},
        {"OutLinePatternString", set([](cNode& p, MemberChart&) { p.OutLinePatternString = "1100"; }), "", false},
        {"ShadowOpacity", set([](cNode& p, MemberChart&) { p.ShadowOpacity = 0.25; }), "", false},
        {"ShadowAngle", set([](cNode& p, MemberChart&) { p.ShadowAngle = 0.25; }), "", false},
        {"ShadowSoftness", set([](cNode& p, MemberChart&) { p.ShadowSoftness = 0.25; }), "", false},
        {"Text", set([](cNode& p, MemberChart&) { p.Text = QStringLiteral("t"); }), "", false},
        {"XValue", set([](cNode& p, MemberChart&) { p.XValue = 2.5; }), "", true},
        {"YValue", set([](cNode& p, MemberChart&) { p.YValue = 4.5; }), "", true, Y1, "p1 Y=4.5"},
        {"Highlight", set([](cNode& p, MemberChart&) { p.Highlight = true; }), "", true},
        {"PenSize", set([](cNode& p, MemberChart&) { p.PenSize = 3; }), "", true},
        {"Transparent", set([](cNode& p, MemberChart&) { p.Transparent = true; }), "", true},
        {"ShowErrorBars", set([](cNode& p, MemberChart&) { p.ShowErrorBars = true; }), "", true},
        {"Shape", set([](cNode& p, MemberChart&) { p.Shape = "square"; }), "", true},
        {"thePolygon", set([](cNode& p, MemberChart&) { p.thePolygon = New<goPolygon>(); }), "", true},
        {"NodePict", set([](cNode& p, MemberChart& h) { p.NodePict = h.picture; }), "", true},
        {"ErrorBarCapWidth", set([](cNode& p, MemberChart&) { p.ErrorBarCapWidth = 3; }), "", false},
        {"XErrorLowerLimit", set([](cNode& p, MemberChart&) { p.XErrorLowerLimit = 0.5; }), "", true},
        {"YErrorUpperLimit", set([](cNode& p, MemberChart&) { p.YErrorUpperLimit = 0.5; }), "", true},
        {"XErrorUpperLimit", set([](cNode& p, MemberChart&) { p.XErrorUpperLimit = 0.5; }), "", true},
        {"YErrorLowerLimit", set([](cNode& p, MemberChart&) { p.YErrorLowerLimit = 0.5; }), "", true},
        {"DateX", set([](cNode& p, MemberChart&) { p.DateX = New<Date>(2000, 1, 1); }), "", false},
        {"ZValue", set([](cNode& p, MemberChart&) { p.ZValue = 0.5; }), "", false},
        {"ZError", set([](cNode& p, MemberChart&) { p.ZError = 0.5; }), "", false},
        {"piePercentage", set([](cNode& p, MemberChart&) { p.piePercentage = 0.5; }), "", false},
        {"yErrorInverseSquare", set([](cNode& p, MemberChart&) { p.yErrorInverseSquare = 0.5; }), "", false},
        {"yValueWeighted", set([](cNode& p, MemberChart&) { p.yValueWeighted = 0.5; }), "", false},
        {"XvalueWeighted", set([](cNode& p, MemberChart&) { p.XvalueWeighted = 0.5; }), "", false},
        {"xWeightedDistance", set([](cNode& p, MemberChart&) { p.xWeightedDistance = 0.5; }), "", false},
        {"xScaledDistance", set([](cNode& p, MemberChart&) { p.xScaledDistance = 0.5; }), "", false},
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
    const auto sameAsP2 = [](MemberChart& h) {
        return QString("p1 Left %1 p2 Left, p1 Top %2 p2 Left")
            .arg(Integer(h.p1->Left) == Integer(h.p2->Left) ? "=" : "/=")
            .arg(Integer(h.p1->Top) == Integer(h.p2->Left) ? "=" : "/=");
    };
    const auto leftIs = [](Integer v) { return QString("p1 Left=%1").arg(v); };
    RunRows({
        {"Left read", [](MemberChart& h) { return QString::number(Integer(P1(h).Left)); }, left1, true},
        {"Left.Value()", [](MemberChart& h) { return QString::number(P1(h).Left.Value()); }, left1, true},
        {"Left.operator->", [](MemberChart& h) { return QString::number(*P1(h).Left.operator->()); }, left1, true},
        {"Left = 9", [](MemberChart& h) { P1(h).Left = 9; }, "", true, Left1, leftIs(9)},
        {"p1.Left = p2.Left",
         [](MemberChart& h) { P1(h).Left = h.p2->Left; },
         "", true, sameAsP2, "p1 Left = p2 Left, p1 Top /= p2 Left"},
        {"p1.Top = p2.Left",
         [](MemberChart& h) { P1(h).Top = h.p2->Left; },
         "", true, sameAsP2, "p1 Left /= p2 Left, p1 Top = p2 Left"},
        {"Left = 7.9 (converted)", [](MemberChart& h) { P1(h).Left = 7.9; }, "", true, Left1, leftIs(7)},
        {"Left += 3", [](MemberChart& h) { P1(h).Left += 3; }, "", true, Left1, leftIs(placed.left1 + 3)},
        {"Left -= 3", [](MemberChart& h) { P1(h).Left -= 3; }, "", true, Left1, leftIs(placed.left1 - 3)},
        {"Left *= 2", [](MemberChart& h) { P1(h).Left *= 2; }, "", true, Left1, leftIs(placed.left1 * 2)},
        {"++Left", [](MemberChart& h) { ++P1(h).Left; }, "", true, Left1, leftIs(placed.left1 + 1)},
        {"--Left", [](MemberChart& h) { --P1(h).Left; }, "", true, Left1, leftIs(placed.left1 - 1)},
        {"Left++", [](MemberChart& h) { return QString::number(P1(h).Left++); }, left1, true, Left1,
         leftIs(placed.left1 + 1)},
        {"Left--", [](MemberChart& h) { return QString::number(P1(h).Left--); }, left1, true, Left1,
         leftIs(placed.left1 - 1)},
        {"Left.SetQuietly", [](MemberChart& h) { P1(h).Left.SetQuietly(4); }, "", false},
        {"YValue read", [](MemberChart& h) { return Text(Double(P1(h).YValue)); }, "4", false},
        {"YValue.Value()", [](MemberChart& h) { return Text(P1(h).YValue.Value()); }, "4", false},
        {"YValue = p2.YValue", [](MemberChart& h) { P1(h).YValue = h.p2->YValue; }, "", true, Y1, "p1 Y=6"},
        {"YValue += 1", [](MemberChart& h) { P1(h).YValue += 1.0; }, "", true, Y1, "p1 Y=5"},
        {"YValue -= 1", [](MemberChart& h) { P1(h).YValue -= 1.0; }, "", true, Y1, "p1 Y=3"},
        {"YValue *= 2", [](MemberChart& h) { P1(h).YValue *= 2.0; }, "", true, Y1, "p1 Y=8"},
        {"YValue /= 2", [](MemberChart& h) { P1(h).YValue /= 2.0; }, "", true, Y1, "p1 Y=2"},
        {"++YValue", [](MemberChart& h) { ++P1(h).YValue; }, "", true, Y1, "p1 Y=5"},
        {"--YValue", [](MemberChart& h) { --P1(h).YValue; }, "", true, Y1, "p1 Y=3"},
        {"YValue++", [](MemberChart& h) { return Text(P1(h).YValue++); }, "4", true, Y1, "p1 Y=5"},
        {"YValue--", [](MemberChart& h) { return Text(P1(h).YValue--); }, "4", true, Y1, "p1 Y=3"},
        {"YValue.SetQuietly", [](MemberChart& h) { P1(h).YValue.SetQuietly(7.0); }, "", false},
    });
}

// Every member of a result: each read or write works the owed statistics out
// first (SumX 54, SumY 108, MeanY 12); the assignment from another result
// reads it before it stores, and the sink reads the value stored. The value
// as it stands (Stored, the curve's own) works nothing out.
TEST(EveryMember, AResultsMembersShowTheirTextsFromTheLoopAfterTheirStore)
{
    RunRows({
        {"SumY read", [](MemberChart& h) { return Text(Double(h.c->SumY)); }, "108", true, nullptr,
         "SumX=54 SumY=108 count=10"},
        {"SumY.Value()", [](MemberChart& h) { return Text(h.c->SumY.Value()); }, "108", true},
        {"MeanY copied",
         [](MemberChart& h) {
             const auto mean = h.c->MeanY;
             return Text(Double(mean));
         },
         "12", true},
        {"SumY = 7", [](MemberChart& h) { h.c->SumY = 7.0; }, "", true, nullptr, "SumX=54 SumY=7 count=10"},
        {"SumY = SumX", [](MemberChart& h) { h.c->SumY = h.c->SumX; }, "", true, nullptr, "SumX=54 SumY=54 count=10"},
        {"MeanX = MaxYNodePos (converted)",
         [](MemberChart& h) { h.c->MeanX = h.c->MaxYNodePos; },
         "", true, [](MemberChart& h) { return QString("MeanX=%1").arg(Double(h.c->MeanX)); }, "MeanX=9"},
        {"SumY += SumX",
         [](MemberChart& h) { h.c->SumY += h.c->SumX; },
         "", true, nullptr, "SumX=54 SumY=162 count=10"},
        {"SumY -= 1", [](MemberChart& h) { h.c->SumY -= 1.0; }, "", true, nullptr, "SumX=54 SumY=107 count=10"},
        {"SumY.Stored()", [](MemberChart& h) { h.c->SumY.Stored() = 3.0; }, "", false},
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
    const auto nodes = [](MemberChart& h) -> Array<Ref<cNode>>& { return h.c->Node; };
    const auto cnodes = [](MemberChart& h) -> const Array<Ref<cNode>>& { return h.c->Node; };
    const auto kept = [](MemberChart& h) { return QString("kept Y=%1").arg(Double(h.kept->YValue)); };
    // Takes seven more elements for writing, the fourth's slot watched
    // already: the curve watches eight, and the next taken is one too many,
    // a hand-out of the whole collection, which runs the curve's work.
    const auto takeSeven = [](MemberChart& h) {
        for (const Integer k : {1, 2, 3, 5, 6, 7, 8}) (void)h.c->Node(k);
    };
    RunRows({
        {"copied",
         [cnodes](MemberChart& h) {
             const Array<Ref<cNode>> copy = cnodes(h);
             return QString::number(copy.Count());
         },
         "10", false},
        {"moved from",
         [nodes](MemberChart& h) {
             const Array<Ref<cNode>> taken = std::move(nodes(h));
             return QString::number(taken.Count());
         },
         "10", true},
        {"assigned",
         [nodes](MemberChart& h) {
             const Array<Ref<cNode>> other{nullptr, New<cNode>(1.0, 1.0)};
             nodes(h) = other;
         },
         "", true, nullptr, "SumX=54 SumY=108 count=2"},
        {"moved into",
         [nodes](MemberChart& h) {
             nodes(h) = Array<Ref<cNode>>{nullptr, New<cNode>(1.0, 1.0)};
         },
         "", true, nullptr, "SumX=54 SumY=108 count=2"},
        {"Writes", [cnodes](MemberChart& h) { return Text(cnodes(h).Writes() > 0); }, "true", false},
        {"UBound", [cnodes](MemberChart& h) { return QString::number(cnodes(h).UBound()); }, "9", false},
        {"Count", [cnodes](MemberChart& h) { return QString::number(cnodes(h).Count()); }, "10", false},
        {"IsEmpty", [cnodes](MemberChart& h) { return Text(cnodes(h).IsEmpty()); }, "false", false},
        {"Made", [cnodes](MemberChart& h) { return QString::number(cnodes(h).Made()); }, "10", false},
        {"InRange", [cnodes](MemberChart& h) { return Text(cnodes(h).InRange(9)); }, "true", false},
        {"operator() taken for writing, one of the watched",
         [nodes](MemberChart& h) { return Text(Double(nodes(h)(9)->YValue)); }, "20", false},
        {"operator() taken for writing, one too many",
         [nodes, takeSeven](MemberChart& h) {
             takeSeven(h);
             return Text(Double(nodes(h)(9)->YValue));
         },
         "20", true},
        {"operator[] taken for writing, one too many",
         [nodes, takeSeven](MemberChart& h) {
             takeSeven(h);
             return Text(Double(nodes(h)[9]->YValue));
         },
         "20", true},
        {"At taken for writing, one too many",
         [nodes, takeSeven](MemberChart& h) {
             takeSeven(h);
             return Text(Double(nodes(h).At(9)->YValue));
         },
         "20", true},
        {"a handle copied from Node(9), one too many",
         [kept, takeSeven](MemberChart& h) {
             takeSeven(h);
             h.kept = h.c->Node(9);
             return kept(h);
         },
         "kept Y=20", true, kept, "kept Y=20"},
        {"operator() read", [cnodes](MemberChart& h) { return Text(Double(cnodes(h)(9)->YValue)); }, "20", false},
        {"operator[] read", [cnodes](MemberChart& h) { return Text(Double(cnodes(h)[9]->YValue)); }, "20", false},
        {"At read", [cnodes](MemberChart& h) { return Text(Double(cnodes(h).At(9)->YValue)); }, "20", false},
        {"Data", [cnodes](MemberChart& h) { return Text(Double(cnodes(h).Data()[9]->YValue)); }, "20", false},
        {"RawData", [cnodes](MemberChart& h) { return Text(Double(cnodes(h).RawData()[9]->YValue)); }, "20", false},
        {"Append",
         [nodes](MemberChart& h) { nodes(h).Append(New<cNode>(11.0, 22.0)); },
         "", true, nullptr, "SumX=54 SumY=108 count=11"},
        {"Insert",
         [nodes](MemberChart& h) { nodes(h).Insert(2, New<cNode>(1.5, 3.0)); },
         "", true, nullptr, "SumX=54 SumY=108 count=11"},
        {"Remove",
         [nodes](MemberChart& h) { nodes(h).Remove(3); },
         "", true, nullptr, "SumX=54 SumY=108 count=9"},
        {"Redim",
         [nodes](MemberChart& h) { nodes(h).Redim(5); },
         "", true, nullptr, "SumX=54 SumY=108 count=6"},
        {"Clear",
         [nodes](MemberChart& h) { nodes(h).Clear(); },
         "", true, nullptr, "SumX=54 SumY=108 count=0"},
        {"Reserve",
         [nodes](MemberChart& h) { nodes(h).Reserve(1000); },
         "", true},
        {"IndexOf", [cnodes](MemberChart& h) { return QString::number(cnodes(h).IndexOf(h.p2)); }, "2", false},
        {"begin taken for writing",
         [nodes](MemberChart& h) { return Text(nodes(h).begin()->Raw() == nullptr); }, "true", true},
        {"end taken for writing",
         [nodes](MemberChart& h) { return QString::number(nodes(h).end() - nodes(h).begin()); }, "10", true},
        {"begin and end read",
         [cnodes](MemberChart& h) { return QString::number(cnodes(h).end() - cnodes(h).begin()); }, "10", false},
        {"Vector taken for writing", [nodes](MemberChart& h) { return QString::number(nodes(h).Vector().size()); },
         "10", true},
        {"Vector read", [cnodes](MemberChart& h) { return QString::number(cnodes(h).Vector().size()); }, "10",
         false},
        {"operator==", [cnodes](MemberChart& h) { return Text(cnodes(h) == cnodes(h)); }, "true", false},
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

// A curve point's goDraw, called by the host, holds what the point's own
// drawing reports in the middle of it until the drawing has finished (the
// outline drawn), with each sink, as every element's drawing does
// (HeldDrawingTests, EveryDrawingMemberTests).
TEST(EveryMember, ACurvePointsDrawingShowsWhatItsPartsReportOnceItHasFinished)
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
        QStringList expected{"show: drawing failed"};
        if (kind == SinkKind::Reading) expected.append("read: corner 255,0,0");
        expected.append({"returned", "events processed"});
        EXPECT_EQ(Joined(timeline.Events()), Joined(expected));
        EXPECT_EQ(deleted, kind == SinkKind::Deleting);
        if (!deleted) delete chart;
        QApplication::processEvents();
    }
}

}  // namespace

}  // namespace every_member_text_tests
