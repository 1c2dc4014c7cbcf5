#include "cStyledText.h"

#include "platform/BackgroundTask.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"
#include "platform/RGBSurface.h"

#include <algorithm>
#include <exception>

namespace {

// The run's plain style on the surface: its flags, colour, size and font.
void ApplyPlainStyle(Graphics& g, const cStyleRun& run)
{
    g.SetBold(run.Bold);
    g.SetItalic(run.Italic);
    g.SetUnderline(run.Underline);
    g.SetForeColor(run.TextColour);
    g.SetTextSize(run.TextSize);
    g.SetTextFont(run.TextFont);
}

// A raised or lowered run's offset, cut to its reach: a run moved farther from
// the baseline than the baseline's own row, the run's text height and the largest
// picture's side lies wholly above row 0 or below every scratch picture, so the
// cut shows the same. It keeps the drawing's coordinates and the band's measures
// far from the ends of the Integer range.
Integer CutToReach(Integer offset, Integer baseline, Graphics& g)
{
    const Integer reach = AddSat(AddSat(CurrentPictureLimits().maxSide, std::max(baseline, 0)), g.TextHeight());
    return std::clamp(offset, -reach, reach);
}

}  // namespace

cStyledText::cStyledText() : cStyledText(ConstructionHold()) {}

cStyledText::cStyledText(const ConstructionHold&) : StyleArray(Array<Ref<cStyleRun>>::WithUBound(0)) {}

cStyledText::~cStyledText() { cStyledText::Destructor(); }

void cStyledText::Destructor()
{
    const OutsideWork work;
    StyleArray.Redim(0);
}

void cStyledText::ClearTextStyle()
{
    const MessageBatch held;
    StyleArray.Redim(0);
}

Integer cStyledText::NumberOfStyles()
{
    const MessageBatch held;
    return StyleArray.UBound();
}

void cStyledText::Append(Ref<cStyleRun> run) { StyleArray.Insert(StyleArray.UBound() + 1, std::move(run)); }

void cStyledText::AddStyle(Ref<cStyleRun> run)
{
    const MessageBatch held;
    Append(std::move(run));
}

void cStyledText::AddString(const String& text)
{
    const MessageBatch held;
    Ref<cStyleRun> run = CopyPrevStyle();
    run->Text = text;
    Append(run);
}

void cStyledText::AddSubString(const String& text)
{
    const MessageBatch held;
    Ref<cStyleRun> run = CopyPrevStyle();
    run->Text = text;
    run->Subscript = true;
    Append(run);
}

void cStyledText::AddSuperString(const String& text)
{
    const MessageBatch held;
    Ref<cStyleRun> run = CopyPrevStyle();
    run->Text = text;
    run->Superscript = true;
    Append(run);
}

void cStyledText::AddSuperString(const String& font, const String& text)
{
    const MessageBatch held;
    Ref<cStyleRun> run = CopyPrevStyle();
    run->Text = text;
    run->SuperscriptTextFont = font;
    run->Superscript = true;
    Append(run);
}

void cStyledText::AddSubString(const String& font, const String& text)
{
    const MessageBatch held;
    Ref<cStyleRun> run = CopyPrevStyle();
    run->Text = text;
    run->Subscript = true;
    run->SubscriptTextFont = font;
    Append(run);
}

Ref<cStyleRun> cStyledText::CopyPrevStyle()
{
    const MessageBatch held;
    try {
        MemberAnswer<Ref<cStyleRun>> answer;
        Ref<cStyleRun>& run = answer.value;
        run = New<cStyleRun>();
        if (StyleArray.UBound() <= 0) return answer.Give();
        const cStyleRun& last = *StyleArray(StyleArray.UBound());
        run->Bold = last.Bold;
        run->Italic = last.Italic;
        run->Underline = last.Underline;
        run->TextSize = last.TextSize;
        run->TextFont = last.TextFont;
        run->TextColour = last.TextColour;
        run->Superscript = last.Superscript;
        run->SuperscriptTextSize = last.SuperscriptTextSize;
        run->SuperscriptTextFont = last.SuperscriptTextFont;
        run->SuperScriptOffset = last.SuperScriptOffset;
        run->Subscript = last.Subscript;
        run->SubscriptTextSize = last.SubscriptTextSize;
        run->SubscriptTextFont = last.SubscriptTextFont;
        run->SubScriptOffset = last.SubScriptOffset;
        run->Text = QString();
        return answer.Give();
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error.  Exception in CopyPrevStyle"));
        return nullptr;
    }
}

Ref<Picture> cStyledText::ReturnStyleTextPicture(Integer scratchWidth, Integer scratchHeight, Integer depth,
                                                 Integer angle)
{
    const MessageBatch held;
    try {
        return RenderRuns(scratchWidth, scratchHeight, depth, angle);
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error.  Exception in ReturnStyleTextPicture"));
        return nullptr;
    }
}

// Draws the runs left to right on a scratch picture, their line's baseline one
// and a half of the last run's text height down, and copies the line's band out
// of it: the picture ReturnStyleTextPicture describes.
Ref<Picture> cStyledText::RenderRuns(Integer scratchWidth, Integer scratchHeight, Integer depth, Integer angle)
{
    Ref<Picture> scratch = NewPicture(scratchWidth, scratchHeight, depth);
    if (!scratch) return nullptr;
    scratch->SetTransparent(1);
    Graphics& g = *scratch->Graphics();

    // The line's baseline and its first measures come from the last run's plain
    // font, whichever run comes first.
    Ref<cStyleRun> lastStyle = CopyPrevStyle();
    ApplyPlainStyle(g, *lastStyle);
    const Integer baseline = AddSat(g.TextHeight(), DivInt(g.TextHeight(), 2));
    Integer ascent = g.TextAscent();
    Integer descent = g.TextHeight() - g.TextAscent();

    Integer x = 1;
    for (Integer i = 1; i <= StyleArray.UBound(); ++i) {
        const Ref<cStyleRun> run = StyleArray(i);
        if (run) {
            ApplyPlainStyle(g, *run);
            if (run->Superscript) {
                g.SetTextSize(run->SuperscriptTextSize);
                g.SetTextFont(run->SuperscriptTextFont);
                const Integer raise = CutToReach(run->SuperScriptOffset, baseline, g);
                ascent = std::max(ascent, AddSat(raise, g.TextAscent()));
                g.DrawString(run->Text, x, SubSat(baseline, raise), 0, false);
            } else if (run->Subscript) {
                g.SetTextSize(run->SubscriptTextSize);
                g.SetTextFont(run->SubscriptTextFont);
                // The lowered font's ascent, not its descent: room to spare below.
                const Integer lower = CutToReach(run->SubScriptOffset, baseline, g);
                descent = std::max(descent, AddSat(lower, g.TextAscent()));
                g.DrawString(run->Text, x, AddSat(baseline, lower), 0, false);
            } else {
                ascent = std::max(ascent, g.TextAscent());
                g.DrawString(run->Text, x, baseline, 0, false);
            }
            x = toInt(double(x) + g.StringWidth(run->Text));
        }
        BackgroundTask();
    }
    // The band: ascent rows above the baseline and descent rows below it, columns
    // from 0 to the advance. Rows or columns beyond the scratch picture read white.
    // A line longer than the largest picture as tall as the band is cut to it: the
    // picture keeps the line's start, and shows no more of the line than the
    // scratch held anyway.
    Integer bandTop = SubSat(baseline, ascent);
    Integer bandHeight = AddSat(ascent, descent);
    Integer length = std::min(x, LargestPictureLength(bandHeight));
    // Taller than the largest picture (runs raised or lowered far past it): no
    // picture holds the band, so its length is that of the largest picture as
    // tall as the scratch, to which it is cut below.
    if (bandHeight > CurrentPictureLimits().maxSide) length = std::min(x, LargestPictureLength(scratch->Height()));
    if (bandHeight > scratch->Height()) {
        // Taller than the scratch picture: text too large to draw (a run at the
        // largest size has a band of thousands of rows, lying wholly below a small
        // scratch; runs raised or lowered far lie wholly off it). Only the
        // scratch's pixels can hold ink, so the picture is cut to the scratch: to
        // its rows and, for a longer line, to its columns. It costs no more than
        // the scratch instead of millions of white pixels. A band that no picture
        // can hold (a length of 0) still gives none.
        bandTop = 0;
        bandHeight = scratch->Height();
        length = std::min(length, scratch->Width());
    }

    Ref<Picture> result =
        angle == 270 ? NewPicture(bandHeight, length, depth) : NewPicture(length, bandHeight, depth);
    if (!result) {
        MsgBox(QStringLiteral("Error creating scratch drawing picture"));
        return nullptr;
    }
    result->SetTransparent(1);
    const Integer w = result->Width();
    const Integer h = result->Height();

    if (angle == 270) {
        // A quarter turn counter-clockwise: the first character ends at the bottom.
        // The result is fresh white, so only the other colours need writing, and
        // only the rows and columns that fall on the scratch picture can hold any:
        // result (column, row) comes from scratch (h − 1 − row, bandTop + column).
        Ref<RGBSurface> source = scratch->RGBSurface();
        Ref<RGBSurface> target = result->RGBSurface();
        const Integer firstRow = Integer(std::max<Int64>(0, Int64(h) - scratch->Width()));
        const Integer firstColumn = Integer(std::clamp<Int64>(-Int64(bandTop), 0, w));
        const Integer endColumn = Integer(std::clamp<Int64>(Int64(scratch->Height()) - bandTop, 0, w));
        for (Integer row = firstRow; row < h; ++row) {
            for (Integer column = firstColumn; column < endColumn; ++column) {
                const Color pixel = source->Pixel(h - 1 - row, AddSat(bandTop, column));
                if (!(pixel == Colors::White)) target->SetPixel(column, row, pixel);
                BackgroundTask();
            }
            BackgroundTask();
        }
    } else {
        result->Graphics()->DrawPicture(scratch, 0, 0, w, h, 0, bandTop, w, h);
    }
    return result;
}
