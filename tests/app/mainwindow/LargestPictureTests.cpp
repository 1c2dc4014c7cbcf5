// The main window resized past the largest picture the platform makes (lowered
// here so that the window stays small): the chart then has no picture and every
// use of it — paint, Copy Graph, Print, the magnifying glass, choosing a
// demonstration — takes the quiet way, and nothing is left half done.
#include "MainWindowFixture.h"

#include "support/ScopedPictureLimits.h"

#include "chart/curves/cCurve.h"
#include "chart/text/cText.h"

#include "platform/Clipboard.h"
#include "platform/RGBSurface.h"

#include <QMouseEvent>

namespace largest_picture_tests {

namespace {

struct Case {
    const char* name;
    Int64 largestPicture;
    bool chartHasPicture;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class LargestPictureTest : public MainWindowFixture, public ::testing::WithParamInterface<Case> {
protected:
    void Choose(const char* demonstration)
    {
        for (Integer row = 0; row < window->GraphTypePopupMenu->ListCount(); ++row)
            if (window->GraphTypePopupMenu->List(row) == demonstration) window->GraphTypePopupMenu->SetListIndex(row);
        ASSERT_EQ(window->GraphTypePopupMenu->Text(), demonstration);
    }
    void Hover(Integer x, Integer y)
    {
        QWidget* widget = window->OrvexCanvas->Widget();
        const QPointF p(x, y);
        QMouseEvent move(QEvent::MouseMove, p, widget->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    static QStringList Rows(const PopupMenu& popup)
    {
        QStringList rows;
        for (Integer i = 0; i < popup.ListCount(); ++i) rows << popup.List(i);
        return rows;
    }
    QStringList CurveNames() const
    {
        QStringList names;
        for (Integer i = 1; i <= Chart().NumberOfCurves(); ++i) names << Chart().Curve(i)->Text;
        return names;
    }
};

// The window is made 900 × 900, which gives the chart 874 × 615 pixels (more
// than the test's 800 × 600 printer page, which must still be made).
constexpr Integer kWindowWidth = 900, kWindowHeight = 900;
constexpr Int64 kChartPixels = Int64(900 - 26) * (900 - 285);

}  // namespace

TEST_P(LargestPictureTest, EveryUseOfTheChartPictureTakesTheQuietWayAndNothingIsLeftHalfDone)
{
    const Case c = GetParam();
    Open();
    window->WaveTimer->SetMode(0);
    TestMessages().messages.clear();
    {
        const ScopedPictureLimits limits(c.largestPicture);
        ResizeTo(kWindowWidth, kWindowHeight);
        ASSERT_EQ(Chart().Width() * Int64(Chart().Height()), kChartPixels);
        window->OrvexCanvas->Widget()->repaint();
        window->OrvexCanvas->PaintNow();
        EXPECT_EQ(Chart().CachePicture.IsNil(), !c.chartHasPicture);
        EXPECT_EQ(Chart().BackingPicture().IsNil(), !c.chartHasPicture);
        EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join(" | ").toStdString();

        // A demonstration is built whole: the title, the popups, the pages and
        // the chart all show it.
        Choose("Bar Graph");
        EXPECT_EQ(Chart().title->Text, "Bar Graph");
        ASSERT_GT(Chart().NumberOfCurves(), 0);
        EXPECT_EQ(Rows(*window->CurvePopupMenu), CurveNames());
        EXPECT_EQ(Rows(*window->CurvePopupMenuTwo), CurveNames());
        EXPECT_EQ(window->CurvePopupMenu->ListIndex(), 0);
        EXPECT_GT(window->AllDataPointsListBox->ListCount(), 0);
        EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join(" | ").toStdString();

        // The magnifying glass draws nothing without a picture to magnify.
        window->MagnifyingGlassCheckBox->SetValue(true);
        Hover(100, 100);
        window->MagnifyingGlassCheckBox->SetValue(false);

        // Copy Graph: the chart's own answer when it has no picture.
        Clipboard().SetPicture(nullptr);
        EXPECT_TRUE(window->_EditCopy_Action());
        EXPECT_EQ(Clipboard().Picture().IsNil(), !c.chartHasPicture);
        const QStringList afterCopy =
            c.chartHasPicture ? QStringList() : QStringList({"No picture is available!"});
        EXPECT_EQ(TestMessages().messages, afterCopy);

        // Print: an empty page, no failure.
        window->_FilePrint_Action();
        ASSERT_FALSE(printing->page.IsNil());
        const Ref<RGBSurface> page = printing->page->RGBSurface();
        int inked = 0;
        for (Integer y = 0; y < 600; y += 3)
            for (Integer x = 0; x < 800; x += 3) inked += !(page->Pixel(x, y) == RGB(255, 255, 255));
        EXPECT_EQ(inked > 0, c.chartHasPicture);
        EXPECT_EQ(TestMessages().messages, afterCopy);
    }
    // Back within the largest picture, the chart shows again.
    ResizeTo(609, 650);
    window->OrvexCanvas->PaintNow();
    EXPECT_FALSE(Chart().CachePicture.IsNil());
    EXPECT_FALSE(Chart().BackingPicture().IsNil());
    EXPECT_EQ(TestMessages().messages.size(), c.chartHasPicture ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, LargestPictureTest,
    ::testing::Values(
        // As the real 8300 × 8500 window: the chart needs a picture beyond the largest.
        Case{"ChartOnePixelPastTheLargestPicture", kChartPixels - 1, false},
        // As the real 8218 × 8477 window: the chart exactly the largest, the window past it.
        Case{"ChartExactlyTheLargestPictureWindowPastIt", kChartPixels, true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace largest_picture_tests
