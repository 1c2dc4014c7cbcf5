// The "Order:" arrows: the selected curve one place later or earlier in the
// chart's drawing order, on "Bar Graph Grouped" (Mac, Windows, Linux) and on
// small charts for the cases no demonstration has.
#include "CurveControlsFixture.h"

namespace draw_order_tests {

namespace {

class DrawOrderTest : public CurveControlsFixture {};

struct OrderCase {
    const char* curve;
    bool up;
    std::vector<Integer> order;  // after the click, from Mac, Windows, Linux = 1, 2, 3
};

}  // namespace

// Each click swaps the curve with its neighbour where it has one and always
// repaints, without a new layout; the curve list, the popups and the legend's
// order stay.
TEST_F(DrawOrderTest, ArrowsMoveTheSelectedCurveOnePlaceAndAlwaysRepaint)
{
    const OrderCase cases[] = {
        {"Windows", true, {1, 3, 2}},  {"Windows", false, {2, 1, 3}}, {"Mac", true, {2, 1, 3}},
        {"Linux", false, {1, 3, 2}},   {"Linux", true, {1, 2, 3}},    {"Mac", false, {1, 2, 3}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(std::string(c.curve) + (c.up ? " up" : " down"));
        ChooseCurve("Bar Graph Grouped", c.curve);
        ASSERT_EQ(DrawOrder(), (std::vector<Integer>{1, 2, 3}));
        const Integer row = window->CurvePopupMenu->ListIndex();
        const QStringList rows = Rows(*window->CurvePopupMenu);
        ForgetPicture();
        ClickOrder(c.up);
        EXPECT_EQ(DrawOrder(), c.order);
        EXPECT_TRUE(Redrawn());
        EXPECT_EQ(layouts, 0);
        EXPECT_EQ(window->CurvePopupMenu->ListIndex(), row);
        EXPECT_EQ(Rows(*window->CurvePopupMenu), rows);
        EXPECT_EQ(Rows(*window->CurvePopupMenuTwo), rows);
        EXPECT_EQ(Chart().GetCurveIndexFromCurveName(c.curve), rows.indexOf(c.curve) + 1);
    }
    // Two clicks move two places.
    ChooseCurve("Bar Graph Grouped", "Mac");
    ClickOrder(true);
    ClickOrder(true);
    EXPECT_EQ(DrawOrder(), (std::vector<Integer>{2, 3, 1}));
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// Where the columns of "Windows" are widened over those of "Linux", the curve
// drawn later covers the other and answers the node tip there: "Linux" at
// first, "Windows" once moved up.
TEST_F(DrawOrderTest, TheCurveMovedUpIsDrawnOverItsNeighbour)
{
    ChooseCurve("Bar Graph Grouped", "Windows");
    window->Slider1->SetValue(30);  // the size slider, as a drag would set it
    const Ref<cCurve> windows = CurveNamed("Windows");
    const Ref<cCurve> linux = CurveNamed("Linux");
    ASSERT_EQ(windows->Node(1)->Width, 30);
    ForgetPicture();
    Chart().DrawGraph();
    // The middle of the first "Linux" column, inside the first "Windows" column.
    const cNode& w = *windows->Node(1);
    const cNode& l = *linux->Node(1);
    const Integer x = l.Left + l.Width / 2, y = l.Top + l.Height / 2;
    ASSERT_GT(x, w.Left);
    ASSERT_LT(x, w.Left + w.Width);
    ASSERT_GT(y, w.Top);
    ASSERT_LT(y, w.Top + w.Height);
    EXPECT_EQ(Pixel(x, y), Color(linux->goForeColor));

    // The node tip over that spot names the point drawn on top.
    if (!Chart().ShowNodeInfo) Click(*window->ShowNodeInfoCheckBox);
    ASSERT_TRUE(Chart().ShowNodeInfo);
    const auto pointUnderPointer = [&] {
        QTest::mouseMove(Chart().Widget(), QPoint(x, y - 1));
        QTest::mouseMove(Chart().Widget(), QPoint(x, y));
        return Chart().ToolTipOverNode;
    };
    EXPECT_EQ(pointUnderPointer(), linux->Node(1));

    ClickOrder(true);
    EXPECT_EQ(DrawOrder(), (std::vector<Integer>{1, 3, 2}));
    EXPECT_EQ(Pixel(x, y), Color(windows->goForeColor));
    EXPECT_EQ(pointUnderPointer(), windows->Node(1));

    ClickOrder(false);
    EXPECT_EQ(Pixel(x, y), Color(linux->goForeColor));
}

// A single curve cannot move; an order out of step with the curve list is left
// alone and not repainted; of two curves of the same name the first moves; a
// popup naming no curve moves nothing and repaints.
TEST_F(DrawOrderTest, SingleCurveOutOfStepOrderSharedNamesAndUnknownNames)
{
    ChooseCurve("Simple", "Untitled Curve");
    for (const bool up : {true, false}) {
        ForgetPicture();
        ClickOrder(up);
        EXPECT_EQ(DrawOrder(), (std::vector<Integer>{1}));
        EXPECT_TRUE(Redrawn());
    }

    ChooseCurve("Bar Graph Grouped", "Windows");
    Chart().CurveDrawOrder.Append(2);
    for (const bool up : {true, false}) {
        ForgetPicture();
        ClickOrder(up);
        EXPECT_EQ(DrawOrder(), (std::vector<Integer>{1, 2, 3, 2}));
        EXPECT_FALSE(Redrawn());
    }
    Chart().CurveDrawOrder.Redim(3);

    Chart().Curve(3)->Text = "Windows";  // "Linux" renamed
    ClickOrder(false);
    EXPECT_EQ(DrawOrder(), (std::vector<Integer>{2, 1, 3}));

    window->CurvePopupMenu->AddRow("Nowhere");
    SelectCurve("Nowhere");
    ForgetPicture();
    ClickOrder(true);
    EXPECT_EQ(DrawOrder(), (std::vector<Integer>{2, 1, 3}));
    EXPECT_TRUE(Redrawn());
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

}  // namespace draw_order_tests
