// Captions whose turned or styled picture could not be made, because no picture
// could be made at the time (the largest picture lowered, as for a window past
// it): once pictures can be made again, the next layout draws the chart exactly
// as a fresh chart built by the same steps. Both pictures are rendered here.
#include "support/Pixels.h"
#include "support/RecordingSink.h"
#include "support/ScopedPictureLimits.h"

#include "chart/control/cOrvex.h"
#include "chart/text/cAxis.h"
#include "chart/text/cStyleRun.h"
#include "chart/text/cStyledText.h"
#include "chart/text/cText.h"

#include "platform/RGBSurface.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace caption_picture_recovery_tests {

namespace {

// Too small for any caption's picture and for the chart's own.
constexpr Int64 kNoPicture = 16;

// Steps a host takes on an opened chart.
using Steps = std::function<void(cOrvex&)>;

struct RecoveryCase {
    const char* name;
    bool openWithoutPictures;  // the opening itself runs while no picture can be made
    Steps steps;               // run while no picture can be made
};
void PrintTo(const RecoveryCase& c, std::ostream* os) { *os << c.name; }

void ShowTitle(cOrvex& chart, Integer angle)
{
    chart.title->Visible = true;
    chart.title->TextAngle = angle;
    chart.TitleChange("Heading");
}

void StyleYTitle(cOrvex& chart)
{
    cText& label = *chart.Yaxis->AXISLabelText;
    Ref<cStyleRun> first = New<cStyleRun>();
    first->Text = "Y";
    label.StyledText->AddStyle(first);
    label.StyledText->AddSuperString("-3");
    label.RenderStyledText();
}

Integer DifferingPixels(const Ref<Picture>& a, const Ref<Picture>& b)
{
    Integer differ = 0;
    for (Integer y = 0; y < a->Height(); ++y)
        for (Integer x = 0; x < a->Width(); ++x)
            differ += !(a->RGBSurface()->Pixel(x, y) == b->RGBSurface()->Pixel(x, y));
    return differ;
}

class CaptionPictureRecovery : public ::testing::TestWithParam<RecoveryCase> {
protected:
    static void Build(cOrvex& chart, const RecoveryCase& c, bool withoutPictures)
    {
        chart.SetSize(300, 220);
        {
            std::unique_ptr<ScopedPictureLimits> limits;
            if (withoutPictures && c.openWithoutPictures) limits = std::make_unique<ScopedPictureLimits>(kNoPicture);
            static_cast<Canvas&>(chart).Open();
        }
        const std::unique_ptr<ScopedPictureLimits> limits =
            withoutPictures ? std::make_unique<ScopedPictureLimits>(kNoPicture) : nullptr;
        if (c.steps) c.steps(chart);
        if (withoutPictures) {
            // Nothing could be drawn: the chart has no picture of its own yet.
            chart.DrawGraph();
            EXPECT_FALSE(chart.CachePicture);
        }
    }
};

TEST_P(CaptionPictureRecovery, NextLayoutDrawsAsAFreshChart)
{
    const RecoveryCase& c = GetParam();
    cOrvex fresh;
    Build(fresh, c, false);
    fresh.ChartResized();

    cOrvex recovered;
    Build(recovered, c, true);
    recovered.ChartResized();

    ASSERT_TRUE(fresh.CachePicture && recovered.CachePicture);
    EXPECT_EQ(DifferingPixels(fresh.CachePicture, recovered.CachePicture), 0);
    const cText& freshY = *fresh.Yaxis->AXISLabelText;
    const cText& recoveredY = *recovered.Yaxis->AXISLabelText;
    EXPECT_EQ(recoveredY.Width, freshY.Width);
    EXPECT_EQ(recoveredY.Height, freshY.Height);
    EXPECT_EQ(recoveredY.Top, freshY.Top);
    EXPECT_EQ(recovered.title->Width, fresh.title->Width);
    EXPECT_EQ(recovered.title->Height, fresh.title->Height);
    EXPECT_EQ(bool(recoveredY.TextPict), bool(freshY.TextPict));
    EXPECT_EQ(bool(recovered.title->TextPict), bool(fresh.title->TextPict));
    // The styled runs a host filled are kept as they were.
    EXPECT_EQ(recoveredY.StyledText->NumberOfStyles(), freshY.StyledText->NumberOfStyles());
}

INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionPictureRecovery,
    ::testing::Values(RecoveryCase{"YTitleOfTheOpening", true, nullptr},
                      RecoveryCase{"AxisTitleChanged", false,
                                   [](cOrvex& chart) { chart.AXISChangeLabelText("Y", "Depth"); }},
                      RecoveryCase{"TitleTurnedUp", false, [](cOrvex& chart) { ShowTitle(chart, 270); }},
                      RecoveryCase{"TitleTurnedByOtherAngle", false, [](cOrvex& chart) { ShowTitle(chart, 90); }},
                      RecoveryCase{"StyledYTitle", false, StyleYTitle},
                      RecoveryCase{"OpenedThenStyled", true, StyleYTitle}),
    [](const ::testing::TestParamInfo<RecoveryCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace caption_picture_recovery_tests
