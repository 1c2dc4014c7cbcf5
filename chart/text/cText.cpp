#include "chart/text/cText.h"

#include "chart/objects/RotateModules.h"

#include "platform/Messages.h"
#include "platform/Numeric.h"
#include "platform/Screen.h"

namespace {

// Keeps a surface's font name, size, colour, bold and underline and puts them back
// when it goes, also when measuring or rendering fails half way.
class TextSettingsGuard {
public:
    explicit TextSettingsGuard(Graphics& g)
        : g_(g), font_(g.TextFont()), size_(g.TextSize()), colour_(g.ForeColor()), bold_(g.Bold()),
          underline_(g.Underline())
    {
    }
    ~TextSettingsGuard()
    {
        try {
            g_.SetTextFont(font_);
            g_.SetTextSize(size_);
            g_.SetForeColor(colour_);
            g_.SetBold(bold_);
            g_.SetUnderline(underline_);
        } catch (...) {
            // Restoring copies a font name; nothing may escape a destructor.
        }
    }
    TextSettingsGuard(const TextSettingsGuard&) = delete;
    TextSettingsGuard& operator=(const TextSettingsGuard&) = delete;

private:
    Graphics& g_;
    String font_;
    Integer size_;
    Color colour_;
    Boolean bold_;
    Boolean underline_;
};

constexpr Integer kQuarterTurnUp = 270;

}  // namespace

cText::cText() : cText(ConstructionHold()) {}

cText::cText(const ConstructionHold& held) : cGraphObject(held)
{
    goInit();
    Text = "";
    centreTextVertically = true;
    centreTextHorizontally = true;
    TextFont = "System";
    TextSize = 9;
    TextColour = RGB(0, 0, 0);
    TextUnderLine = false;
    TextAngle = 0;
    DrawOutline = false;
    TextPict.Reset();
    TextBold = false;
    StyledText = New<cStyledText>();
}

void cText::Event_Draw(Graphics& g)
{
    const MessageBatch held;
    g.SetTextFont(TextFont);
    g.SetTextSize(TextSize);
    g.SetForeColor(TextColour);
    g.SetUnderline(TextUnderLine);

    if (TextPict) {
        g.DrawPicture(TextPict, Left, Top);
        return;
    }

    // A plain caption is measured on every draw, in g's bold as it stands
    // (the draw leaves it): the last measuring, which a change of the fonts
    // does again (MeasureAgain). (A picture still owed keeps its account: it
    // is made, and measured, when it can be.)
    Height = g.TextHeight();
    Width = toInt(g.StringWidth(Text));
    if (owed_ == OwedPicture::None && measured_ != Measured::Runs) {
        measured_ = Measured::Text;
        measuredWith_ = Measuring{Text, TextFont, TextSize, TextColour, g.Bold(), TextUnderLine, 0};
        made_.reset();
    }

    if (!Text.isEmpty()) {
        Integer x = Left;
        if (centreTextHorizontally) {
            const Integer w = toInt(g.StringWidth(Text));
            x = SubSat(AddSat(Left, DivInt(Width, 2)), DivInt(w, 2));
        }
        Integer y;
        if (centreTextVertically)
            y = SaturateInt(Int64(Top) + DivInt(Height, 2) + DivInt(g.TextHeight(), 2) - 3);
        else
            y = SaturateInt(Int64(Top) + Height + g.TextAscent() - 3);
        g.DrawString(Text, x, y);
    }

    Event_TextDraw(g);
}

void cText::ChangeText(const String& s, Graphics* g)
{
    const MessageBatch held;
    if (!g) return;
    Text = s;
    if (StyledText) StyledText->ClearTextStyle();
    MeasureAndTurn(*g);
}

cText::Measuring cText::CurrentSettings() const
{
    return {Text, TextFont, TextSize, TextColour, TextBold, TextUnderLine, TextAngle};
}

void cText::MeasureAndTurn(Graphics& g) { MeasureAndTurn(g, CurrentSettings()); }

void cText::MeasureAndTurn(Graphics& g, const Measuring& with)
{
    TextSettingsGuard keep(g);

    g.SetTextFont(with.font);
    g.SetTextSize(with.size);
    g.SetForeColor(with.colour);
    g.SetBold(with.bold);
    g.SetUnderline(with.underline);

    TextPict.Reset();
    owed_ = OwedPicture::None;

    Height = g.TextHeight();
    Width = toInt(g.StringWidth(with.text));

    // An empty caption has nothing to turn: it stays plain (and draws nothing)
    // rather than asking for a picture of no width, which can only fail.
    if (with.angle != 0 && !with.text.isEmpty()) {
        if (with.angle == kQuarterTurnUp) {
            // The one-line picture is made in g's settings just applied: the
            // caption's colour, font and size, without bold or underline (though
            // measured with them), at the first screen's depth. g keeps it made
            // for these, so that every axis a chart adds with the same caption
            // is given a copy instead of drawing and turning it again.
            TextPict = g.TextPicture(with.text, Screen(0).Depth(), [&] {
                return ::RotatePicture(ReturnPictFromScientificNotation(with.text, String(), g), kQuarterTurnUp);
            });
        } else {
            TextPict = RotateString(with.text, 1, with.angle, with.colour, with.font, with.size, g, true, RGB(255, 255, 255));
        }
        if (TextPict) {
            Height = TextPict->Height();
            Width = TextPict->Width();
        } else {
            owed_ = OwedPicture::Turned;
        }
    }
    measured_ = Measured::Text;
    measuredWith_ = with;
    made_ = TextPict.Shared();
}

void cText::RenderStyledText()
{
    const MessageBatch held;
    if (StyledText) {
        TextPict = StyledText->ReturnStyleTextPicture(1000, 1000, 32, TextAngle);
        owed_ = TextPict ? OwedPicture::None : OwedPicture::Styled;
        measured_ = Measured::Runs;
        made_ = TextPict.Shared();
    }
    if (TextPict) {
        Height = TextPict->Height();
        Width = TextPict->Width();
    }
}

void cText::RenderOwedPicture(Graphics* g)
{
    const MessageBatch held;
    // A picture the host put in place meanwhile is the caption's now.
    if (TextPict) owed_ = OwedPicture::None;
    switch (owed_) {
    case OwedPicture::Turned:
        if (g) MeasureAndTurn(*g);
        break;
    case OwedPicture::Styled:
        RenderStyledText();
        break;
    case OwedPicture::None:
        break;
    }
}

void cText::MeasureAgain(Graphics* g)
{
    const MessageBatch held;
    // A picture the host put in place is the caption's now.
    if (made_.lock() != TextPict.Shared()) return;
    switch (measured_) {
    case Measured::Text:
        if (g) MeasureAndTurn(*g, Measuring(measuredWith_));  // (a copy: it is set anew)
        break;
    case Measured::Runs:
        RenderStyledText();
        break;
    case Measured::Never:
        break;
    }
}

void cText::RefreshText(Graphics* g)
{
    const MessageBatch held;
    // A copy: ChangeText assigns Text while reading its argument.
    const String current = Text;
    ChangeText(current, g);
}

void cText::Destructor()
{
    const OutsideWork work;
    StyledText.Reset();
    cGraphObject::Destructor();
}

void cText::Event_TextDraw(Graphics&)
{
    const MessageBatch held;
}
