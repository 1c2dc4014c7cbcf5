// Resizing the real (offscreen) main window: the chart keeps its margins and is
// laid out again, the page controls follow their lock flags, and the smallest
// size breaks nothing.
#include "MainWindowFixture.h"

#include "chart/objects/cGraphObject.h"

namespace {

class ResizeTest : public MainWindowFixture {
protected:
    QRect Place(const Ref<Control>& c) const { return {c->Left(), c->Top(), c->Width(), c->Height()}; }
};

struct Case {
    Integer width, height;
};

}  // namespace

TEST_F(ResizeTest, ChartKeepsItsMarginsAndPageControlsFollowTheirLocks)
{
    Open();
    const Integer regionInsetRight = Chart().Width() - (Chart().GraphRegion->Left + Chart().GraphRegion->Width);
    for (const Case size : {Case{1200, 900}, Case{609, 650}}) {
        SCOPED_TRACE(size.width);
        ResizeTo(size.width, size.height);
        ASSERT_EQ(window->Width(), size.width);
        ASSERT_EQ(window->Height(), size.height);
        const Integer dw = size.width - 609, dh = size.height - 650;
        // Chart: 13 pixels from the left, top and right edges, 272 from the bottom.
        EXPECT_EQ(Place(window->OrvexCanvas), QRect(13, 13, size.width - 26, size.height - 13 - 272));
        EXPECT_EQ(window->OrvexCanvas->Widget()->size(), QSize(size.width - 26, size.height - 285));
        // ... and laid out again for its new size (the plot region keeps its inset).
        EXPECT_EQ(Chart().Width() - (Chart().GraphRegion->Left + Chart().GraphRegion->Width), regionInsetRight);
        // The tab panel stretches and moves with the bottom edge.
        EXPECT_EQ(Place(window->TabPanel1), QRect(-6, 430 + dh, 629 + dw, 222));
        // Left and bottom: down with the bottom edge.
        EXPECT_EQ(Place(window->CheckBox1), QRect(65, 575 + dh, 115, 20));
        EXPECT_EQ(Place(window->PushButton1), QRect(13, 390 + dh, 115, 21));
        EXPECT_EQ(size.height - (window->PushButton1->Top() + window->PushButton1->Height()), 239);
        // Right and bottom: with the bottom-right corner.
        EXPECT_EQ(Place(window->MajorTickFormatSpec), QRect(408 + dw, 510 + dh, 79, 18));
        // Left, right and bottom: wider.
        EXPECT_EQ(Place(window->AllDataPointsListBox), QRect(16, 519 + dh, 555 + dw, 111));
        // No lock flags: the distance to the top-left corner stays.
        EXPECT_EQ(Place(window->GraphTypePopupMenu), QRect(76, 486, 197, 20));
        EXPECT_EQ(Place(window->PieScalePopupMenu), QRect(529, 593, 42, 20));
        // Qt shows each control where its window coordinates say.
        EXPECT_EQ(window->CheckBox1->Widget()->geometry(), QRect(65, 575 + dh, 115, 20));
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(ResizeTest, TheSmallestSizeLeavesTheChartWithoutHeightAndBreaksNothing)
{
    Open();
    ResizeTo(64, 64);
    EXPECT_EQ(Chart().Height(), 0);
    EXPECT_EQ(Chart().Width(), 64 - 26);
    Chart().DrawGraph();
    window->OrvexCanvas->PaintNow();
    ResizeTo(609, 650);
    EXPECT_EQ(Place(window->OrvexCanvas), QRect(13, 13, 583, 365));
    EXPECT_EQ(Place(window->CheckBox1), QRect(65, 575, 115, 20));
    Chart().DrawGraph();
    EXPECT_FALSE(Chart().CachePicture.IsNil());
}
