// Curve data as clipboard text: the exact one-curve and all-curves texts, signs and
// fractions kept, the limit of fewer than 30000 characters, and the cases that
// copy nothing.
#include "ChartFixture.h"

#include "platform/Clipboard.h"
#include "platform/Text.h"

#include <cmath>
#include <limits>

namespace chart_clipboard_text_tests {

namespace {

// Copies curves to the clipboard and compares the text character by character. A marker text is
// put there before each test, so a call that copies nothing is recognised by the marker still
// being there. There are two formats: one curve gives its name and then a line per node, each
// ended by a carriage return; all curves give one record per curve, with nodes ended by semicolons
// and a statistics summary at the end. Either text is refused with a message when it reaches 30000
// characters.
const QString kSentinel = "clipboard before";
const QString kTooMuch = "Too much text to add to clipboard";

class ChartClipboardTextTest : public ChartTest {
protected:
    // The base class goes first, since it prepares the fixture this test builds on; the marker is
    // then the last thing written before the test body.
    void SetUp() override
    {
        ChartTest::SetUp();
        Clipboard().SetText(kSentinel);
    }

    static QString Copied() { return Clipboard().Text(); }

    // The statistics summary of a curve as the all-curves text writes it.
    static QString Summary(const Ref<cCurve>& c)
    {
        // The figures are read from the curve at the moment of the call, so call this after the
        // copy whose text it is compared with. The leading space is part of the summary.
        return " (NodeCount=" + Str(c->NodeCount()) + ", MeanX=" + Str(c->MeanX) + ", MeanY=" + Str(c->MeanY) +
               ", MaxX=" + Str(c->MaxXValue) + ", MaxY=" + Str(c->MaxYValue) + ")";
    }

    // A curve whose one-curve text has exactly `length` characters: a name of
    // letters, then 1000 lines "1, 1.00\r".
    Ref<cCurve> CurveOfOneCurveTextLength(qsizetype length)
    {
        // One carriage return after the name plus 1000 lines of 8 characters makes 8001; the name
        // fills the rest. For 29999 that is a name of 21998 letters. The length asked for must
        // therefore not be below 8001.
        const qsizetype body = 1 + 1000 * 8;
        chart.AddCurve(QString(length - body, QChar('N')));
        const Integer i = chart.NumberOfCurves();
        // The one-curve text contains no statistics, so switching them off does not change its
        // length.
        chart.Curve(i)->autoCalculateStats = false;
        for (int k = 0; k < 1000; ++k) chart.AddNode(i, 1.0, 1.0);
        return chart.Curve(i);
    }
};

// X is written with the digits it has, Y with exactly two decimals, and neither gets a zero before
// the point: 0.125 becomes ".125" and 0.5 becomes ".50". Y is rounded, so -0.005 turns into "-.01"
// and keeps its sign.
TEST_F(ChartClipboardTextTest, OneCurveTextKeepsSignsAndFractions)
{
    CurveWith("Temp", {{1, 2}, {-2.5, -3.25}, {1234567.75, 0.5}, {-4, 0}, {0.125, -0.005}});
    chart.CurveCopyToClipboard(1);
    EXPECT_EQ(Copied(), "Temp\r"
                        "1, 2.00\r"
                        "-2.5, -3.25\r"
                        "1234567.75, .50\r"
                        "-4, .00\r"
                        ".125, -.01\r");
    EXPECT_TRUE(Messages().isEmpty());
}

// The name is matched regardless of case, and being hidden does not keep a curve from being copied
// when it is asked for directly.
TEST_F(ChartClipboardTextTest, OneCurveTextByNameAndOfAHiddenCurve)
{
    CurveWith("Other", {{9, 9}});
    const Ref<cCurve> curve = CurveWith("Two", {{1, 1}, {2, 2}});
    curve->Visible = false;
    chart.CurveCopyToClipboard("two");
    EXPECT_EQ(Copied(), "Two\r1, 1.00\r2, 2.00\r");
    EXPECT_EQ(Copied().count('\r'), 3);
}

// Curve 2 exists but has no nodes, and it is treated like a missing curve: nothing is copied and
// nothing is reported. The marker must survive all six calls.
TEST_F(ChartClipboardTextTest, NothingIsCopiedForBadIndicesNamesAndEmptyCurves)
{
    CurveWith("Full", {{1, 1}});
    CurveWith("Empty", {});
    const struct {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"0", [&] { chart.CurveCopyToClipboard(0); }},
        {"-1", [&] { chart.CurveCopyToClipboard(-1); }},
        {"n + 1", [&] { chart.CurveCopyToClipboard(3); }},
        {"empty curve", [&] { chart.CurveCopyToClipboard(2); }},
        {"missing name", [&] { chart.CurveCopyToClipboard("nobody"); }},
        {"empty curve by name", [&] { chart.CurveCopyToClipboard("EMPTY"); }},
    };
    for (const auto& c : cases) {
        c.call();
        EXPECT_EQ(Copied(), kSentinel) << c.what;
    }
    EXPECT_TRUE(Messages().isEmpty());
}

// An empty name is not replaced or left out with its separator. In the all-curves text two spaces
// come before the bracket, one ending the node's entry and one beginning the summary.
TEST_F(ChartClipboardTextTest, EmptyNameBeginsTheTextsWithTheirSeparators)
{
    CurveWith("", {{1, 1}});
    chart.CurveCopyToClipboard(1);
    EXPECT_EQ(Copied(), "\r1, 1.00\r");
    chart.CurveCopyAllToClipboard(false);
    EXPECT_TRUE(Copied().startsWith(": 1, 1.00;  (NodeCount=1"));
}

// Records are joined by a carriage return, with none after the last, unlike the one-curve text.
// For curve A the means are (1 - 3) / 2 = -1 and (10 + 20.5) / 2 = 15.25.
TEST_F(ChartClipboardTextTest, AllCurvesTextLeavesOutHiddenCurvesWhenAsked)
{
    const Ref<cCurve> a = CurveWith("A", {{1, 10}, {-3, 20.5}});
    const Ref<cCurve> b = CurveWith("B", {{7, 7}});
    const Ref<cCurve> c = CurveWith("C", {{2, -1}});
    b->Visible = false;

    chart.CurveCopyAllToClipboard(true);
    const QString recordA = "A: 1, 10.00; -3, 20.50; " + Summary(a);
    const QString recordC = "C: 2, -1.00; " + Summary(c);
    EXPECT_EQ(Copied(), recordA + "\r" + recordC);
    EXPECT_FALSE(Copied().endsWith('\r'));
    EXPECT_TRUE(recordA.contains(";  (NodeCount=2, MeanX=-1, MeanY=15.25, MaxX=1, MaxY=20.5)"));

    chart.CurveCopyAllToClipboard(false);
    EXPECT_EQ(Copied(), recordA + "\r" + "B: 7, 7.00; " + Summary(b) + "\r" + recordC);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ChartClipboardTextTest, AllCurvesTextOfNothingIsEmpty)
{
    chart.CurveCopyAllToClipboard(false);
    // Here the marker is overwritten by an empty text. The all-curves call copies even when there
    // is nothing to write, whereas the one-curve call leaves the clipboard alone.
    EXPECT_EQ(Copied(), "");

    // Puts the marker back, otherwise the empty text of the first half would satisfy the second
    // check too.
    Clipboard().SetText(kSentinel);
    CurveWith("H", {{1, 1}});
    chart.CurveSetVisible(1, false);
    chart.CurveCopyAllToClipboard(true);
    EXPECT_EQ(Copied(), "");
}

// Where the one-curve call refuses an empty curve, this one writes a record for it. The means of
// no nodes come out as 0, not as the result of a division by zero.
TEST_F(ChartClipboardTextTest, ACurveWithoutNodesGivesItsSummaryOnly)
{
    const Ref<cCurve> curve = CurveWith("Empty", {});
    chart.CurveCopyAllToClipboard(false);
    EXPECT_EQ(Copied(), "Empty:  (NodeCount=0, MeanX=0, MeanY=0, MaxX=0, MaxY=0)");
    EXPECT_EQ(Copied(), "Empty: " + Summary(curve));
}

// The text follows the order of the nodes in the curve, not their X values. CurveSort changes that
// stored order, and so the next copy changes too.
TEST_F(ChartClipboardTextTest, NodesAppearInListOrderAndSortedAfterCurveSort)
{
    CurveWith("S", {{3, 0}, {1, 0}, {2, 0}});
    chart.CurveCopyToClipboard(1);
    EXPECT_EQ(Copied(), "S\r3, .00\r1, .00\r2, .00\r");
    chart.CurveSort(1, true);
    chart.CurveCopyToClipboard(1);
    EXPECT_EQ(Copied(), "S\r1, .00\r2, .00\r3, .00\r");
}

// The words replace the number in both places, so an infinite Y gets no decimals, and a negative
// infinity keeps its sign.
TEST_F(ChartClipboardTextTest, NotANumberAndInfinitiesAreWrittenAsWords)
{
    const Double inf = std::numeric_limits<Double>::infinity();
    chart.AddCurve("N");
    chart.Curve(1)->autoCalculateStats = false;
    chart.AddNode(1, std::nan(""), inf);
    chart.AddNode(1, -inf, 1.0);
    chart.CurveCopyToClipboard(1);
    EXPECT_EQ(Copied(), "N\rNAN, INF\r-INF, 1.00\r");
    EXPECT_TRUE(Messages().isEmpty());
}

// The pair 29999 and 30000 pins the limit down from both sides: the first is copied whole, down to
// its last line, and the second leaves the marker in place and reports once.
TEST_F(ChartClipboardTextTest, OneCurveTextLimitIsFewerThan30000Characters)
{
    CurveOfOneCurveTextLength(29999);
    chart.CurveCopyToClipboard(1);
    EXPECT_EQ(Copied().size(), 29999);
    EXPECT_TRUE(Copied().endsWith("1, 1.00\r"));
    EXPECT_TRUE(Messages().isEmpty());

    Clipboard().SetText(kSentinel);
    CurveOfOneCurveTextLength(30000);
    chart.CurveCopyToClipboard(2);
    EXPECT_EQ(Copied(), kSentinel);
    EXPECT_EQ(Messages(), QStringList{kTooMuch});
}

TEST_F(ChartClipboardTextTest, AllCurvesTextLimitIsFewerThan30000Characters)
{
    // One record: name + ": " + 1000 × "1, 1.00; " + summary.
    const Ref<cCurve> probe = CurveOfOneCurveTextLength(8001 + 10);
    // The first copy only measures: the record's length with a name of 10 letters is the base from
    // which the loop works out the names it needs.
    chart.CurveCopyAllToClipboard(false);
    const qsizetype length = Copied().size();
    ASSERT_EQ(length, 10 + 2 + 1000 * 9 + Summary(probe).size());

    for (const qsizetype target : {qsizetype(29999), qsizetype(30000)}) {
        // Only the name changes, so each letter more makes the text one character longer. If the
        // measured length were 9100, reaching 29999 would take 10 + 29999 - 9100 = 20909 letters.
        probe->Text = QString(10 + target - length, QChar('N'));
        Clipboard().SetText(kSentinel);
        TestMessages().messages.clear();
        chart.CurveCopyAllToClipboard(false);
        if (target == 29999) {
            EXPECT_EQ(Copied().size(), 29999);
            EXPECT_TRUE(Messages().isEmpty());
        } else {
            EXPECT_EQ(Copied(), kSentinel);
            EXPECT_EQ(Messages(), QStringList{kTooMuch});
        }
    }
}

// A line has at least 7 characters, as in "0, .00" and its carriage return, so 20000 nodes give
// 140000 or more, far past the limit. Each of the two calls reports once, however far over it is,
// and neither touches the clipboard.
TEST_F(ChartClipboardTextTest, AVeryLargeCurveIsRefusedOnce)
{
    chart.AddCurve("Big");
    chart.Curve(1)->autoCalculateStats = false;
    for (int k = 0; k < 20000; ++k) chart.AddNode(1, Double(k), -Double(k));
    chart.CurveCopyToClipboard(1);
    chart.CurveCopyAllToClipboard(false);
    EXPECT_EQ(Copied(), kSentinel);
    EXPECT_EQ(Messages(), (QStringList{kTooMuch, kTooMuch}));
}

}  // namespace

}  // namespace chart_clipboard_text_tests
