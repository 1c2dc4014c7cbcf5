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
    if (owed_ == OwedPicture::None && measured_.kind_ != Measured::Runs) {
        measured_ = CurrentSettings();
        measured_.bold_ = g.Bold();
        measured_.angle_ = 0;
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

cText::Measurement cText::CurrentSettings() const
{
    Measurement m;
    m.kind_ = Measured::Text;
    m.text_ = Text;
    m.font_ = TextFont;
    m.size_ = TextSize;
    m.colour_ = TextColour;
    m.bold_ = TextBold;
    m.underline_ = TextUnderLine;
    m.angle_ = TextAngle;
    return m;
}

cText::Box cText::MeasureOn(Graphics& g, const Measurement& with)
{
    TextSettingsGuard keep(g);

    g.SetTextFont(with.font_);
    g.SetTextSize(with.size_);
    g.SetForeColor(with.colour_);
    g.SetBold(with.bold_);
    g.SetUnderline(with.underline_);

    Box box;
    box.height = g.TextHeight();
    box.width = toInt(g.StringWidth(with.text_));

    // An empty caption has nothing to turn: it stays plain (and draws nothing)
    // rather than asking for a picture of no width, which can only fail.
    if (with.angle_ != 0 && !with.text_.isEmpty()) {
        if (with.angle_ == kQuarterTurnUp) {
            // The one-line picture is made in g's settings just applied: the
            // caption's colour, font and size, without bold or underline (though
            // measured with them), at the first screen's depth. g keeps it made
            // for these, so that every axis a chart adds with the same caption
            // is given a copy instead of drawing and turning it again.
            box.picture = g.TextPicture(with.text_, Screen(0).Depth(), [&] {
                return ::RotatePicture(ReturnPictFromScientificNotation(with.text_, String(), g), kQuarterTurnUp);
            });
        } else {
            box.picture = RotateString(with.text_, 1, with.angle_, with.colour_, with.font_, with.size_, g, true,
                                       RGB(255, 255, 255));
        }
        if (box.picture) {
            box.height = box.picture->Height();
            box.width = box.picture->Width();
        } else {
            box.owed = true;
        }
    }
    return box;
}

void cText::MeasureAndTurn(Graphics& g) { MeasureAndTurn(g, CurrentSettings()); }

void cText::MeasureAndTurn(Graphics& g, const Measurement& with)
{
    TextPict.Reset();
    owed_ = OwedPicture::None;
    const Box box = MeasureOn(g, with);
    TextPict = box.picture;
    Height = box.height;
    Width = box.width;
    if (box.owed) owed_ = OwedPicture::Turned;
    measured_ = with;
    made_ = TextPict.Shared();
}

cText::Measurement cText::LastMeasurement() const
{
    const OutsideWork work;
    // A picture the host put in place measures the caption: no text does.
    if (made_.lock() != TextPict.Shared()) return Measurement();
    return measured_;
}

Integer cText::HeightOf(const Measurement& m, Graphics& g)
{
    const MessageBatch held;
    if (m.kind_ != Measured::Text) return Height;
    return MeasureOn(g, m).height;
}

void cText::RenderStyledText()
{
    const MessageBatch held;
    if (StyledText) {
        TextPict = StyledText->ReturnStyleTextPicture(1000, 1000, 32, TextAngle);
        owed_ = TextPict ? OwedPicture::None : OwedPicture::Styled;
        measured_ = Measurement();
        measured_.kind_ = Measured::Runs;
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
    switch (measured_.kind_) {
    case Measured::Text:
        if (g) MeasureAndTurn(*g, Measurement(measured_));  // (a copy: it is set anew)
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
