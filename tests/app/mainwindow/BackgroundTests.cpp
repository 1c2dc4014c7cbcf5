// The Graph page's background controls: the area popup, the colour swatch and
// the steepness slider, worked on demonstrations chosen through the popup.
#include "../gallery/GalleryFixture.h"

#include "platform/Numeric.h"

#include <QTest>

namespace background_tests {

namespace {

class BackgroundTest : public GalleryFixture {
protected:
    void SetUp() override
    {
        GalleryFixture::SetUp();
        Open();
        TestMessages().messages.clear();
    }
    void Show(const QString& demonstration)
    {
        Choose(demonstration);
        window->WaveTimer->SetMode(0);
    }
    // A press in the swatch's red band at column x, as the user picks red.
    void PickRed(Integer x)
    {
        QWidget* swatch = window->BackgroundColourCanvas->Widget();
        QTest::mousePress(swatch, Qt::LeftButton, Qt::NoModifier, QPoint(x, 3));
        QTest::mouseRelease(swatch, Qt::LeftButton, Qt::NoModifier, QPoint(x, 3));
    }
    Integer RegionCount(Color colour) const
    {
        const cGraphObject& r = *Chart().GraphRegion;
        return CountColor(Chart().CachePicture, colour, r.Left + 1, r.Top + 1, r.Width - 2, r.Height - 2);
    }
};

}  // namespace

TEST_F(BackgroundTest, TheSwatchWorksOnceAnAreaIsChosenAndColoursThatArea)
{
    // "Complex" gives the plot region a fill, which later demonstrations keep;
    // "Bar Graph Grouped" fills it plainly.
    Show("Complex");
    Show("Bar Graph Grouped");
    EXPECT_FALSE(window->BackgroundColourCanvas->Enabled());
    // Under the guard the popup's choice enables nothing.
    Chart().IgnoreChange = true;
    window->PopupMenu2->SetListIndex(0);
    EXPECT_FALSE(window->BackgroundColourCanvas->Enabled());
    Chart().IgnoreChange = false;
    window->PopupMenu2->SetListIndex(0);
    ASSERT_TRUE(window->BackgroundColourCanvas->Enabled());

    // "Outer Rim": the red band at column 126 paints the rim RGB(252, 0, 0).
    PickRed(126);
    EXPECT_EQ(Chart().BackGroundColour, RGB(252, 0, 0));
    EXPECT_EQ(Pixel(4, Chart().GraphRegion->Top + 20), RGB(252, 0, 0));

    // "Inner Plot Area" (no gradient here): the region takes the colour at once.
    window->PopupMenu2->SetListIndex(1);
    const cGraphObject& region = *Chart().GraphRegion;
    PickRed(50);
    EXPECT_EQ(Color(region.goForeColor), RGB(100, 0, 0));
    EXPECT_GT(RegionCount(RGB(100, 0, 0)), region.Width * region.Height / 4);
    EXPECT_EQ(Chart().BackGroundColour, RGB(252, 0, 0));

    // Under the guard the swatch neither stores nor repaints.
    Chart().IgnoreChange = true;
    Chart().CachePicture = nullptr;
    PickRed(10);
    EXPECT_EQ(Color(region.goForeColor), RGB(100, 0, 0));
    EXPECT_TRUE(Chart().CachePicture.IsNil());
    Chart().IgnoreChange = false;

    // "Simple" sets a white rim again; "Sharemarket" keeps the rim it finds.
    window->PopupMenu2->SetListIndex(0);
    PickRed(60);
    Show("Sharemarket");
    EXPECT_EQ(Chart().BackGroundColour, RGB(120, 0, 0));
    Show("Simple");
    EXPECT_EQ(Chart().BackGroundColour, RGB(255, 255, 255));
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// The slider stores its value unscaled; the gradient's drawing keeps each line's
// red within 0..255 however steep, so 1000 gives a sane picture.
TEST_F(BackgroundTest, SteepnessShapesTheGradientAndStaysWithinTheChannel)
{
    Show("Complex");  // gives the region a fill, which later demonstrations keep
    Show("Simple");   // a white region drawn as a gradient
    const cGraphObject& region = *Chart().GraphRegion;
    // Lines i pixels above the bottom edge, on the side the rising curve leaves clear.
    struct Probe {
        Integer i;
        Integer x;
    };
    const Probe probes[] = {{2, region.Left + region.Width - 6},
                            {region.Height / 2, region.Left + 6},
                            {region.Height - 3, region.Left + 6}};
    for (const Integer steepness : {150, 0, 255, 1000}) {
        SCOPED_TRACE(steepness);
        window->Slider2->SetValue(steepness);
        EXPECT_EQ(region.SteepnessFactor, steepness);
        for (const Probe& p : probes) {
            const Integer red = ClampChannel(toInt(double(steepness) / double(region.Height) * double(p.i)));
            EXPECT_EQ(Pixel(p.x, region.Top + region.Height - p.i), RGB(red, 255, 255)) << "line " << p.i;
        }
    }
    // At 1000 the upper lines hold red at its top value.
    EXPECT_EQ(Pixel(region.Left + 6, region.Top + 3), RGB(255, 255, 255));

    // The guard skips the store and still repaints.
    Chart().IgnoreChange = true;
    Chart().CachePicture = nullptr;
    window->Slider2->SetValue(40);
    EXPECT_EQ(region.SteepnessFactor, 1000);
    EXPECT_FALSE(Chart().CachePicture.IsNil());
    Chart().IgnoreChange = false;

    // No builder sets the steepness: it lasts across demonstrations.
    window->Slider2->SetValue(150);
    Show("Box With Errors");
    EXPECT_EQ(Chart().GraphRegion->SteepnessFactor, 150);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

}  // namespace background_tests
