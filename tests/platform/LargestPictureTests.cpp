// The largest picture: a setting that tests lower, honoured by every picture the
// platform makes; and the window and canvas surfaces, which still measure text
// when the window or the control is larger than the largest picture.
#include "support/RecordingSink.h"
#include "support/ScopedPictureLimits.h"

#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

namespace largest_picture_tests {

namespace {

// One case: the limits to put in force, the size to ask for, and whether NewPicture must return a
// picture rather than nil.
struct SizeCase {
    const char* name;
    Integer maxSide;
    Int64 maxPixels;
    Integer width, height;
    bool made;
};

TEST(LargestPicture, NewPictureHonoursTheLimitsInForce)
{
    // Each refusal isolates one rule. Int64(1) << 26 is 67,108,864, exactly 8192 x 8192, so one
    // more row breaks the pixel limit alone; 32769 x 1 and 65 x 1 hold few pixels and fail on the
    // side alone.
    const SizeCase cases[] = {
        {"the default limits: 8192 x 8192 is exactly the most pixels", 32768, Int64(1) << 26, 8192, 8192, true},
        {"one row more than the most pixels", 32768, Int64(1) << 26, 8192, 8193, false},
        {"the longest side, one row high", 32768, Int64(1) << 26, 32768, 1, true},
        {"one column past the longest side", 32768, Int64(1) << 26, 32769, 1, false},
        {"64 x 64 pixels at most: 64 x 64", 32768, 64 * 64, 64, 64, true},
        {"64 x 64 pixels at most: 64 x 65", 32768, 64 * 64, 64, 65, false},
        {"64 x 64 pixels at most: a long thin one", 32768, 64 * 64, 4096, 1, true},
        {"sides of 64 at most: 65 x 1", 64, 64 * 64, 65, 1, false},
        {"no pixels at all", 64, 0, 1, 1, false},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The guard takes pixels first, then the side, the reverse of the order in SizeCase. It
        // ends with each turn of the loop.
        const ScopedPictureLimits limits(c.maxPixels, c.maxSide);
        const Ref<Picture> p = NewPicture(c.width, c.height, 32);
        // An assertion that stops the test, since the pixel check below would otherwise go through
        // a nil reference.
        ASSERT_EQ(!p.IsNil(), c.made);
        if (c.made) {
            // The far corner is the last valid pixel, so a new picture must reach its full size
            // and start white.
            EXPECT_EQ(p->Graphics()->Pixel(c.width - 1, c.height - 1), RGB(255, 255, 255));
        }
    }
    // The guards put the default back.
    EXPECT_EQ(CurrentPictureLimits().maxSide, 32768);
    EXPECT_EQ(CurrentPictureLimits().maxPixels, Int64(1) << 26);
}

TEST(LargestPicture, LongestSideForAGivenBreadth)
{
    const ScopedPictureLimits limits(1000, 300);
    // The answer is 1000 / across rounded down, capped at 300: 3 gives 333, cut to 300, and 4
    // gives 250. A breadth of 301 breaks the side limit itself, so it gives 0, as do zero and
    // negative breadths.
    const struct {
        Integer across;
        Integer longest;
    } cases[] = {{1, 300}, {3, 300}, {4, 250}, {10, 100}, {300, 3}, {301, 0}, {0, 0}, {-5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.across);
        EXPECT_EQ(LargestPictureLength(c.across), c.longest);
        if (c.longest > 0) {
            // Shows the length is exact: for a breadth of 4, 250 x 4 is 1000 pixels and is made,
            // while 251 x 4 is 1004 and is refused.
            EXPECT_FALSE(NewPicture(c.longest, c.across, 32).IsNil());
            EXPECT_TRUE(NewPicture(c.longest + 1, c.across, 32).IsNil());
        }
    }
}

class PaintedCanvas : public Canvas {
public:
    void Event_Paint(::Graphics& g) override
    {
        ++paints;
        g.SetForeColor(RGB(255, 0, 0));
        g.FillRect(0, 0, 10, 10);
    }
    int paints = 0;
};

TEST(LargestPicture, ACanvasPastTheLargestPicturePaintsNothingAndStillMeasuresText)
{
    // Allows 5000 pixels; the canvas at 100 x 51 needs 5100. Declared before the canvas, the guard
    // outlives it.
    const ScopedPictureLimits limits(100 * 50);
    PaintedCanvas canvas;
    canvas.SetSize(100, 51);
    canvas.Open();
    canvas.Widget()->resize(100, 51);
    canvas.Widget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas.Widget()));
    // Showing the widget may already have painted it, so the count restarts here.
    canvas.paints = 0;

    EXPECT_TRUE(canvas.BackingPicture().IsNil());
    const Ref<Picture> normal = NewPicture(10, 10, 32);
    for (Integer size : {9, 12, 40}) {
        SCOPED_TRACE(size);
        const Ref<Graphics> surface = canvas.Graphics();
        surface->SetTextSize(size);
        normal->Graphics()->SetTextSize(size);
        EXPECT_EQ(surface->StringWidth("Measured text"), normal->Graphics()->StringWidth("Measured text"));
        EXPECT_EQ(surface->TextHeight(), normal->Graphics()->TextHeight());
    }
    // A paint from code and one through Qt's paint event: the control's paint
    // runs on a surface that shows nowhere, and nothing is reported.
    canvas.PaintNow();
    canvas.Refresh();
    canvas.Widget()->repaint();
    // PaintNow accounts for one paint, Refresh and repaint together for the other; repaint acts at
    // once, so no events need processing first.
    EXPECT_EQ(canvas.paints, 2);
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join(" | ").toStdString();

    // Back within the limits, the control has its picture again.
    canvas.SetSize(100, 50);
    ASSERT_FALSE(canvas.BackingPicture().IsNil());
    canvas.PaintNow();
    // This pixel lies inside the 10 x 10 red block that Event_Paint fills.
    EXPECT_EQ(canvas.BackingPicture()->Graphics()->Pixel(5, 5), RGB(255, 0, 0));
    canvas.Widget()->hide();
}

class SizedWindow : public Window {
public:
    // 200,000 pixels, far past the 4096 the test below allows.
    void Layout() override { SetSize(500, 400); }
};

TEST(LargestPicture, AWindowPastTheLargestPictureStillMeasuresText)
{
    const ScopedPictureLimits limits(64 * 64);
    const Ref<SizedWindow> window = ImplicitInstance<SizedWindow>("SizedWindow.SizedWindow");
    const Ref<Graphics> surface = window->Graphics();
    const Ref<Picture> normal = NewPicture(10, 10, 32);
    EXPECT_EQ(surface->StringWidth("Sharemarket"), normal->Graphics()->StringWidth("Sharemarket"));
    window->Close();
    ReleaseWindows();
}

}  // namespace

}  // namespace largest_picture_tests
