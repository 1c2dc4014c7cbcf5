// The display settings points share: copies share one look until one of them is
// written, a write changes only the written point and reaches the next drawing;
// the compact label text; and the size a point takes.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/CompactText.h"
#include "chart/objects/cNode.h"

#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/RGBSurface.h"
#include "support/Pixels.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace shared_look_tests {

// A chart may hold a million points: a point must stay small.
static_assert(sizeof(cNode) <= 104, "a data point grew");

namespace {

const Color kMarker = RGB(200, 30, 140);

// Three points: a source and two copies of it (the second a copy of the copy,
// as the chart's AddNode makes them).
struct Copies {
    Ref<cNode> source = New<cNode>("a", 1.0, 2.0, 6, 6, "circle", nullptr, RGB(1, 2, 3), nullptr, false);
    Ref<cNode> first;
    Ref<cNode> second;
    Copies()
    {
        source->TextFont = "Mono";
        source->PenSize = 2;
        first = source->Clone();
        second = first->Clone();
    }
};

bool ShareLooks(const cNode& a, const cNode& b)
{
    return a.objectLook_.SameAs(b.objectLook_) && a.markerLook_.SameAs(b.markerLook_);
}

struct LookWrite {
    const char* name;
    std::function<void(cNode&)> write;
    // True when the point shows the write.
    std::function<bool(const cNode&)> shows;
};

class SharedLookWrite : public ::testing::TestWithParam<LookWrite> {};

}  // namespace

TEST(SharedLook, CopiesShareTheirLooksAndKeepEverySetting)
{
    Copies c;
    EXPECT_TRUE(ShareLooks(*c.source, *c.first));
    EXPECT_TRUE(ShareLooks(*c.first, *c.second));
    EXPECT_EQ(String(c.second->TextFont), "Mono");
    EXPECT_EQ(Integer(c.second->PenSize), 2);
    EXPECT_EQ(String(c.second->Shape), "circle");
    EXPECT_EQ(Integer(c.second->ErrorBarCapWidth), -1);
    // Writing a setting's own value leaves the look shared.
    c.first->PenSize = 2;
    c.first->TextFont = String("Mono");
    EXPECT_TRUE(ShareLooks(*c.source, *c.first));
}

TEST_P(SharedLookWrite, ChangesOnlyTheWrittenPoint)
{
    const LookWrite& w = GetParam();
    Copies c;
    w.write(*c.first);
    EXPECT_TRUE(w.shows(*c.first)) << w.name;
    EXPECT_FALSE(w.shows(*c.source)) << w.name;
    EXPECT_FALSE(w.shows(*c.second)) << w.name;
    EXPECT_TRUE(ShareLooks(*c.source, *c.second)) << w.name;
    // The written point keeps every other setting.
    EXPECT_EQ(String(c.first->TextFont) == "Mono" || std::string(w.name) == "font", true) << w.name;
    EXPECT_EQ(Integer(c.first->PenSize) == 2 || std::string(w.name) == "pen", true) << w.name;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SharedLookWrite,
    ::testing::Values(
        LookWrite{"shape", [](cNode& n) { n.Shape = "square"; }, [](const cNode& n) { return n.Shape == "square"; }},
        LookWrite{"pen", [](cNode& n) { n.PenSize += 3; }, [](const cNode& n) { return n.PenSize == 5; }},
        LookWrite{"transparent", [](cNode& n) { n.Transparent = true; }, [](const cNode& n) { return bool(n.Transparent); }},
        LookWrite{"picture", [](cNode& n) { n.NodePict = NewPicture(4, 4, 32); },
                  [](const cNode& n) { return !n.NodePict.IsNil(); }},
        LookWrite{"cap", [](cNode& n) { n.ErrorBarCapWidth = 7; }, [](const cNode& n) { return n.ErrorBarCapWidth == 7; }},
        LookWrite{"font", [](cNode& n) { n.TextFont = "Serif"; }, [](const cNode& n) { return n.TextFont == "Serif"; }},
        LookWrite{"shadow", [](cNode& n) { n.ShadowDistance += 2; }, [](const cNode& n) { return n.ShadowDistance == 7; }},
        LookWrite{"drag", [](cNode& n) { n.IsDraggable = true; }, [](const cNode& n) { return bool(n.IsDraggable); }},
        LookWrite{"opacity", [](cNode& n) { n.ShadowOpacity = 0.25; },
                  [](const cNode& n) { return n.ShadowOpacity == 0.25; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The same write made to many points that share a look leaves them sharing one
// new look; a write that differs, or a look written in place since, gives a
// look of its own with exactly the settings its point had.
TEST(SharedLook, TheSameWriteToManyPointsMakesOneLook)
{
    Copies c;
    std::vector<Ref<cNode>> points;
    for (int i = 0; i < 50; ++i) points.push_back(c.first->Clone());
    for (const Ref<cNode>& p : points) {
        p->Shape = "square";
        p->TextFont = "Serif";
        p->BaseOX = nullptr;
    }
    for (const Ref<cNode>& p : points) {
        EXPECT_TRUE(ShareLooks(*p, *points.front()));
        EXPECT_EQ(String(p->Shape), "square");
        EXPECT_EQ(String(p->TextFont), "Serif");
        EXPECT_EQ(Integer(p->PenSize), 2);
    }
    // The points that were not written keep the look they shared.
    EXPECT_TRUE(ShareLooks(*c.first, *c.second));
    EXPECT_EQ(String(c.second->Shape), "circle");
    EXPECT_EQ(String(c.second->TextFont), "Mono");

    // Another value of the same setting: a look of its own.
    c.first->Shape = "ring";
    EXPECT_EQ(String(c.first->Shape), "ring");
    EXPECT_FALSE(c.first->markerLook_.SameAs(points.front()->markerLook_));

    // A look written in place after the remembered write is not taken for it:
    // the next point that makes that write keeps its own other settings.
    const Ref<cNode> a = c.source->Clone();
    Ref<cNode> b = c.source->Clone();
    a->Shape = "diamond";
    a->PenSize = 7;  // a alone holds the copy: written in place
    b->Shape = "diamond";
    EXPECT_EQ(Integer(b->PenSize), 2);
    EXPECT_EQ(Integer(a->PenSize), 7);
    EXPECT_EQ(String(c.source->Shape), "circle");
    // The look that remembers a copy can go first, or the copy: nothing dangles.
    Ref<cNode> e = b->Clone(), f = b->Clone(), g = b->Clone();
    e->Shape = "star";
    f->Shape = "star";
    EXPECT_TRUE(e->markerLook_.SameAs(f->markerLook_));
    c = Copies();
    b = nullptr;
    g->Shape = "star";  // g alone holds the look that remembers e's and f's
    EXPECT_EQ(String(g->Shape), "star");
    g = nullptr;  // the remembering look goes
    Ref<cNode> h = e->Clone();
    h->Shape = "moon";
    h = nullptr;  // the remembered copy goes
    e->Shape = "moon";
    EXPECT_EQ(String(f->Shape), "star");
    f->Shape = "moon";  // (its look is now its own: written in place)
    EXPECT_EQ(String(e->Shape), "moon");
    EXPECT_EQ(String(f->Shape), "moon");
}

TEST(SharedLook, ACopyTakesGoInitShadowsAndItsOwnCopiesShareAgain)
{
    Copies c;
    c.source->ShadowDistance = 9;
    c.source->ShadowColor = RGB(1, 1, 1);
    const Ref<cNode> copy = c.source->Clone();
    EXPECT_EQ(Integer(copy->ShadowDistance), 5);
    EXPECT_EQ(Color(copy->ShadowColor), RGB(204, 204, 204));
    EXPECT_EQ(String(copy->TextFont), "Mono");
    EXPECT_EQ(Integer(c.source->ShadowDistance), 9);
    EXPECT_TRUE(ShareLooks(*copy, *copy->Clone()));
}

TEST(SharedLook, APolygonMarkerIsTheCopysOwn)
{
    Ref<goPolygon> polygon = New<goPolygon>();
    polygon->AddPoint(0, 0);
    polygon->AddPoint(10, 0);
    polygon->AddPoint(10, 10);
    const Ref<cNode> source = New<cNode>("", 0.0, 0.0, 10, 10, "", polygon, kMarker, nullptr, false);
    const Ref<cNode> copy = source->Clone();
    ASSERT_FALSE(copy->thePolygon.IsNil());
    EXPECT_NE(copy->thePolygon.Raw(), source->thePolygon.Raw());
    copy->Rotate(90);
    EXPECT_EQ(Integer(source->VerticalAngle), 0);
    EXPECT_EQ(source->thePolygon.Raw(), polygon.Raw());
}

TEST(SharedLook, ClosedPointsShareOneLook)
{
    Copies c;
    // (Closed points of the common pen size share one look.)
    c.first->PenSize = 1;
    c.second->PenSize = 1;
    c.first->Close();
    c.second->Close();
    EXPECT_TRUE(c.first->markerLook_.SameAs(c.second->markerLook_));
    EXPECT_TRUE(c.first->Shape.isEmpty());
    EXPECT_TRUE(bool(c.first->Transparent));
    EXPECT_EQ(String(c.source->Shape), "circle");
}

// The chart's copies of a curve's last point share its look; a write to one of
// them shows in the next drawing, and only there.
TEST(SharedLook, AWriteToOnePointShowsInTheNextDrawing)
{
    cOrvex chart;
    chart.SetSize(400, 300);
    static_cast<Canvas&>(chart).Open();
    chart.AddNode("Series", 1.0, 1.0);
    const Ref<cCurve> curve = chart.GetCurve("Series");
    ASSERT_FALSE(curve.IsNil());
    curve->Join = false;
    cNode& first = *curve->Node(1);
    first.Shape = "none";
    first.Width = 9;
    first.Height = 9;
    first.goForeColor = kMarker;
    for (Integer i = 2; i <= 5; ++i) chart.AddNode("Series", Double(i), Double(i));
    chart.ChartResized();
    const auto inkNear = [&](Integer i) {
        const cNode& n = *curve->Node(i);
        return CountColor(chart.CachePicture, kMarker, n.Left - 6, n.Top - 6, 13, 13);
    };
    for (Integer i = 1; i <= 5; ++i) EXPECT_EQ(inkNear(i), 0) << i;
    EXPECT_TRUE(ShareLooks(*curve->Node(2), *curve->Node(4)));

    curve->Node(3)->Shape = "square";
    chart.ChartResized();
    EXPECT_GT(inkNear(3), 20);
    for (Integer i : {1, 2, 4, 5}) EXPECT_EQ(inkNear(i), 0) << i;

    curve->Node(3)->Transparent = true;
    chart.ChartResized();
    // An outline only: the centre is no longer filled.
    const cNode& third = *curve->Node(3);
    EXPECT_EQ(CountColor(chart.CachePicture, kMarker, third.Left - 1, third.Top - 1, 3, 3), 0);
    EXPECT_GT(inkNear(3), 0);
}

// ---- The label text -----------------------------------------------------------

TEST(CompactText, KeepsEveryTextAsWritten)
{
    const String cases[] = {String(), "1", "1000000", "12345678", QString::fromUtf8("caf\xc3\xa9"),
                            QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac"), "a longer label than fits inside",
                            QString(QChar(0x100))};
    for (const String& s : cases) {
        CompactText t;
        t = s;
        EXPECT_EQ(String(t), s) << s.toStdString();
        EXPECT_EQ(t.isEmpty(), s.isEmpty()) << s.toStdString();
        EXPECT_EQ(t.size(), s.size()) << s.toStdString();
        CompactText copy(t);
        CompactText assigned;
        assigned = copy;
        copy = "other";
        EXPECT_EQ(String(assigned), s) << s.toStdString();
        CompactText moved(std::move(assigned));
        EXPECT_EQ(moved.toStdString(), s.toStdString());
        // Compared as it stands with every case: equal only to its own text.
        for (const String& other : cases) EXPECT_EQ(moved.Equals(other), other == s) << s.toStdString();
        EXPECT_FALSE(moved.Equals(s + "x")) << s.toStdString();
    }
}

// A text is its own identity and no other's: another text's, or one with its
// representation whose characters lie elsewhere or number otherwise (a text
// given back and another made at its address).
TEST(CompactText, IsOnlyItsOwnIdentity)
{
    const String cases[] = {String(), "1", "1234567", "12345678", "a longer label than fits inside",
                            "another label too long to fit"};
    for (const String& s : cases) {
        CompactText t;
        t = s;
        const CompactText::Identity id = t.Identify();
        EXPECT_TRUE(t.Is(id)) << s.toStdString();
        for (const String& other : cases) {
            CompactText o;
            o = other;
            EXPECT_EQ(o.Is(id), o.Identify() == id) << s.toStdString() << " / " << other.toStdString();
            // (Two texts on the heap are two.)
            if (&other != &s) {
                EXPECT_FALSE(o.Is(id)) << s.toStdString() << " / " << other.toStdString();
            }
        }
        if (s.size() > 7) {
            CompactText::Identity elsewhere = id;
            elsewhere.chars = nullptr;
            EXPECT_FALSE(t.Is(elsewhere)) << s.toStdString();
            CompactText::Identity longer = id;
            ++longer.size;
            EXPECT_FALSE(t.Is(longer)) << s.toStdString();
        }
    }
}

TEST(CompactText, ALabelReadsAndWritesLikeAString)
{
    cNode node(1.0, 2.0);
    node.Text = "12";
    const String read = node.Text;
    EXPECT_EQ(read, "12");
    EXPECT_EQ("Node " + node.Text, "Node 12");
    node.Text = node.Text.Value() + "345678";
    EXPECT_EQ(node.Text.toStdString(), "12345678");
    node.Text = String();
    EXPECT_TRUE(node.Text.isEmpty());
}

}  // namespace shared_look_tests
