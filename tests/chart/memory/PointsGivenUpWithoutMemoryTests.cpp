// Points appended by value whose objects cannot be made when they are first
// needed (every copy failing from the k-th on, or the k-th alone, for every
// k): they are given up and read nil, and everything the host can read is
// what a twin chart gives whose host made the same elements nil at that
// moment instead: which elements are nil, the other points' values, every
// result (with and without error bars), the texts shown, and the picture
// after a layout. (The twin's hand-out works out what its curve owed from
// the points as they stood; so must the curve that gives them up.)
#include "FailingAllocations.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/SameResults.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"

#include "platform/Canvas.h"
#include "platform/Exceptions.h"
#include "platform/RGBSurface.h"

#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace points_given_up_without_memory_tests {

namespace {

const String kName = QStringLiteral("Data");

// A chart whose curve holds (0.5, 1) made as an object (with error limits,
// which the copies of it take) and eleven points appended by value after
// it, not made yet, its results owed; its axes stand still.
struct Scene {
    cOrvex chart;
    cCurve* curve = nullptr;
    Ref<cNode> first;

    explicit Scene(bool errorBars)
    {
        chart.SetSize(200, 150);
        static_cast<Canvas&>(chart).Open();
        chart.AddNode(kName, 0.5, 1.0);
        curve = chart.GetCurve(kName).Raw();
        for (cAxis* axis : {chart.Xaxis.Raw(), chart.Yaxis.Raw()}) {
            axis->AutoSizeMin = false;
            axis->AutoSizeMax = false;
            axis->MinValue = -5.0;
            axis->MaxValue = 20.0;
        }
        first = std::as_const(curve->Node)(1);
        first->XErrorUpperLimit = 0.25;
        first->YErrorLowerLimit = 2.0;
        curve->NodesShowErrorBars = errorBars;
        for (Integer i = 1; i <= 11; ++i) chart.AddNode(kName, Double(i), Double((i * 37) % 11));
    }
};

struct Operation {
    const char* name;
    std::function<void(Scene&)> run;
};

const Operation kOperations[] = {
    {"an element read", [](Scene& s) { (void)std::as_const(s.curve->Node)(3); }},
    {"a value of a point made written", [](Scene& s) { s.first->YValue = 3.0; }},
    {"a point deleted", [](Scene& s) { s.curve->DeleteNode(5); }},
    {"an element handed out", [](Scene& s) {
         try {
             s.curve->Node(4)->Text = QStringLiteral("four");
         } catch (const NilObjectException&) {
             // (The host's own write through a nil element.)
         }
     }},
    {"sorted", [](Scene& s) { s.curve->Sort(); }},
};

// What the host reads of the scene after the operation: the texts it raised,
// then the results read (and what reading them raised), then the picture of a
// layout (and its texts).
struct Reading {
    QStringList texts;
    QStringList readTexts;
    QStringList drawnTexts;
};

Reading Read(Scene& s, const std::function<void()>& results)
{
    Reading r;
    QApplication::processEvents();
    r.texts = TestMessages().messages;
    TestMessages().messages.clear();
    results();
    QApplication::processEvents();
    r.readTexts = TestMessages().messages;
    TestMessages().messages.clear();
    s.chart.ChartResized();
    QApplication::processEvents();
    r.drawnTexts = TestMessages().messages;
    TestMessages().messages.clear();
    return r;
}

void ExpectSameScene(Scene& a, Scene& b)
{
    ASSERT_EQ(a.curve->NodeCount(), b.curve->NodeCount());
    const Array<Ref<cNode>>& na = a.curve->Node;
    const Array<Ref<cNode>>& nb = b.curve->Node;
    for (Integer i = 1; i <= a.curve->NodeCount(); ++i) {
        ASSERT_EQ(bool(na(i)), bool(nb(i))) << "element " << i;
        if (!na(i)) continue;
        EXPECT_EQ(Double(na(i)->XValue), Double(nb(i)->XValue)) << "element " << i;
        EXPECT_EQ(Double(na(i)->YValue), Double(nb(i)->YValue)) << "element " << i;
    }
    EXPECT_EQ(bool(a.curve->SumsCached), bool(b.curve->SumsCached));
    const Ref<RGBSurface> pa = a.chart.CachePicture->RGBSurface(), pb = b.chart.CachePicture->RGBSurface();
    for (Integer y = 0; y < a.chart.CachePicture->Height(); ++y)
        for (Integer x = 0; x < a.chart.CachePicture->Width(); ++x)
            ASSERT_TRUE(pa->Pixel(x, y) == pb->Pixel(x, y)) << "picture: first difference at " << x << "," << y;
}

// The size of the block a point made as a copy takes (all copies take it).
std::size_t CopySize()
{
    const Ref<cNode> point = New<cNode>(1.0, 2.0);
    const FailingAllocations probe(0);
    const Ref<cNode> copy = point->Clone();
    return probe.FirstSize();
}

TEST(PointsGivenUpWithoutMemory, TheyReadAsElementsTheHostMadeNilWithTheSameResultsTextsAndPicture)
{
    const std::size_t copySize = CopySize();
    ASSERT_GT(copySize, 0u);
    for (const bool bars : {false, true}) {
        for (const Operation& op : kOperations) {
            for (const bool all : {false, true}) {
                bool gaveUp = false;
                for (std::size_t skip = 0;; ++skip) {
                    SCOPED_TRACE(std::string(op.name) + (bars ? ", error bars" : "") +
                                 (all ? ", every copy failing from " : ", failing copy ") + std::to_string(skip));
                    Scene failing(bars);
                    TestMessages().messages.clear();
                    std::size_t failed = 0;
                    {
                        const FailingAllocations copies(all ? FailingAllocations::kAll : 1, copySize, skip);
                        op.run(failing);
                        failed = copies.Failed();
                    }
                    // The points are made in order: those from the failing copy on were given up.
                    std::vector<Integer> nil;
                    if (failed > 0)
                        for (Integer i = 2 + Integer(skip); i <= 12; ++i) nil.push_back(i);
                    gaveUp = gaveUp || !nil.empty();
                    // (Read as the host reads them: every result field.)
                    const Reading a = Read(failing, [&] { ExpectSameResults(*failing.curve, *failing.curve); });

                    Scene twin(bars);
                    for (const Integer i : nil) twin.curve->Node(i) = nullptr;
                    TestMessages().messages.clear();
                    op.run(twin);
                    const Reading b = Read(twin, [&] { ExpectSameResults(*twin.curve, *twin.curve); });

                    EXPECT_EQ(a.texts.join("|").toStdString(), b.texts.join("|").toStdString());
                    ExpectSameResults(*failing.curve, *twin.curve);
                    EXPECT_EQ(a.readTexts.join("|").toStdString(), b.readTexts.join("|").toStdString());
                    EXPECT_EQ(a.drawnTexts.join("|").toStdString(), b.drawnTexts.join("|").toStdString());
                    ExpectSameScene(failing, twin);
                    if (failed == 0 || ::testing::Test::HasFailure()) break;
                }
                EXPECT_TRUE(gaveUp);
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

}  // namespace

}  // namespace points_given_up_without_memory_tests
