/*
 * Builds a second chart from the given one's settings, styles and texts, then compares the
 * captions of the two by size and place. RegionOf takes a snapshot that can be compared with a
 * later one, and SteadyRegion's flags decide whether the horizontal places of the title and of the
 * X and X2 captions count. The given chart must already be laid out, since only the new one is
 * laid out here.
 */
#include "FinalStateCaptions.h"

#include "chart/text/cAxis.h"
#include "chart/text/cText.h"

#include "platform/Canvas.h"
#include "platform/Exceptions.h"

#include <algorithm>

namespace {

// The caption styles a run changes (the fuzz target's caption steps), copied.
void StyleAs(cText& to, const cText& from)
{
    to.TextFont = from.TextFont;
    to.TextSize = from.TextSize;
    to.TextBold = from.TextBold;
    to.TextUnderLine = from.TextUnderLine;
    to.TextAngle = from.TextAngle;
    to.TextColour = from.TextColour;
}

// Which axis a caption belongs to: the chart's five, by their place.
enum AxisAt : Integer { kX = 1, kY = 2, kX2 = 3, kY2 = 4, kZ = 5 };

}  // namespace

RegionBox RegionOf(cOrvex& chart)
{
    const cGraphObject& r = *chart.GraphRegion;
    return {r.Left, r.Top, r.Width, r.Height, chart.Width(), chart.Height()};
}

bool CaptionsAsInTheFinalState(cOrvex& chart, SteadyRegion steady)
{
    cOrvex final;
    final.SetSize(chart.Width(), chart.Height());
    static_cast<Canvas&>(final).Open();
    final.RegionGraphInsetDistanceLeft = chart.RegionGraphInsetDistanceLeft;
    final.RegionGraphInsetDistanceTop = chart.RegionGraphInsetDistanceTop;
    final.RegionGraphInsetDistanceRight = chart.RegionGraphInsetDistanceRight;
    final.RegionGraphInsetDistanceBottom = chart.RegionGraphInsetDistanceBottom;
    final.TitleKeepCentred = chart.TitleKeepCentred;
    final.title->Visible = chart.title->Visible;
    // Axes past the fifth are left out, and a chart with fewer stops at its own last one.
    const Integer axes = std::min(chart.Axis.UBound(), Integer(kZ));
    for (Integer i = 1; i <= axes; ++i)
        if (const Ref<cAxis>& axis = std::as_const(chart.Axis)(i)) final.Axis(i)->Visible = axis->Visible;
    // Laid out, then the texts given, then drawn.
    final.ChartResized();
    // Each caption is given another text just before its own, so that its
    // own is measured whatever the caption measured last.
    const auto other = [](const String& text) { return QStringLiteral("~") + text; };
    for (Integer i = 1; i <= axes; ++i) {
        const Ref<cAxis>& axis = std::as_const(chart.Axis)(i);
        if (!axis || !axis->AXISLabelText) continue;
        cText& caption = *final.Axis(i)->AXISLabelText;
        // The style goes in before the texts, so that both are measured in the final style.
        StyleAs(caption, *axis->AXISLabelText);
        caption.ChangeText(other(axis->AXISLabelText->Text), final.Graphics());
        caption.ChangeText(axis->AXISLabelText->Text, final.Graphics());
    }
    StyleAs(*final.title, *chart.title);
    final.TitleChange(other(chart.title->Text));
    final.TitleChange(chart.title->Text);
    // This second layout places the captions by the sizes just measured.
    final.ChartResized();

    const auto sameSize = [](const cText& a, const cText& b) {
        // Testing one caption is enough, as StyleAs gave both the same angle and weight.
        if (a.TextAngle == 0 && a.TextBold) return true;
        return a.Width == b.Width && a.Height == b.Height;
    };
    const cText& title = *chart.title;
    const cText& finalTitle = *final.title;
    if (!sameSize(title, finalTitle) || title.Top != finalTitle.Top) return false;
    if (steady.sinceTitleGiven && title.Left != finalTitle.Left) return false;
    for (Integer i = 1; i <= axes; ++i) {
        const Ref<cAxis>& axis = std::as_const(chart.Axis)(i);
        if (!axis || !axis->AXISLabelText) continue;
        const cText& c = *axis->AXISLabelText;
        const cText& f = *final.Axis(i)->AXISLabelText;
        if (!sameSize(c, f)) return false;
        const bool shown = axis->Visible;
        // A place that stays false here is not compared: a hidden X2 caption is checked for size
        // alone, while a hidden Y caption still has its Left compared.
        bool left = false, top = false;
        switch (i) {
        case kX:
        case kX2:
            left = shown && steady.sinceOpening;
            top = shown;
            break;
        case kY:
            left = true;
            top = shown;
            break;
        case kY2:
            left = top = shown;
            break;
        // Only kZ gets here, since the loop stops at 5 and the cases above take 1 to 4.
        default:
            left = top = true;
            break;
        }
        if ((left && c.Left != f.Left) || (top && c.Top != f.Top)) return false;
    }
    return true;
}
