/*
 * Measures, wraps, places and paints the text of a tip. showText stores the text, derives a size
 * from it and moves the window near the pointer; Event_Paint later wraps the stored text again at
 * the window's actual width. Both set the same font before measuring, since a size taken in
 * another font would not fit what is painted.
 */
#include "chart/control/NodeTip.h"

#include "chart/objects/RotateModules.h"
#include "platform/Environment.h"
#include "platform/Numeric.h"
#include "platform/Screen.h"
#include "platform/Text.h"

#include <QStringList>

namespace {

void UseTipFont(Graphics& g)
{
    g.SetTextFont(NodeTip::kFontName);
    g.SetTextSize(0);
}

// Breaks one paragraph (no line ends inside) into lines no wider than width,
// between words where possible.
void WrapParagraph(Graphics& g, const String& paragraph, Integer width, QStringList& lines)
{
    String line;
    Integer i = 0;
    const Integer n = Integer(paragraph.size());
    // Each pass either advances i or empties the line, so the loop ends even when the width is too
    // small for one character.
    while (i < n) {
        // The next word with the blanks before it.
        Integer j = i;
        while (j < n && paragraph.at(j) == QLatin1Char(' ')) ++j;
        while (j < n && paragraph.at(j) != QLatin1Char(' ')) ++j;
        const String piece = paragraph.mid(i, j - i);
        if (g.StringWidth(line + piece) <= width) {
            line += piece;
            i = j;
            continue;
        }
        if (!line.isEmpty()) {
            lines.append(line);
            line.clear();
            // The blanks that fell on the break are dropped.
            while (i < n && paragraph.at(i) == QLatin1Char(' ')) ++i;
            // The word is not consumed here: the next pass tries it on the empty line, where it
            // fits whole or is cut between characters.
            continue;
        }
        // A word wider than the line: as many characters as fit, at least one.
        Integer k = i + 1;
        while (k < j && g.StringWidth(paragraph.mid(i, k + 1 - i)) <= width) ++k;
        // With room for four equal characters, "abcdefghij" gives "abcd" and "efgh"; "ij" then
        // fits and stays open for the next word.
        lines.append(paragraph.mid(i, k - i));
        i = k;
    }
    if (!line.isEmpty() || lines.isEmpty()) lines.append(line);
}

}  // namespace

NodeTip::NodeTip()
{
    SetMinimumSize(15, 15);
    SetMaximumSize(32000, 32000);
    SetSize(100, 15);
    SetBackColor(Color(0xEAFF68));
    SetTitle("OnLine Help");
    Hide();
    Event_Open();
}

void NodeTip::Event_Open()
{
    auto g = Graphics();
    UseTipFont(*g);
    g->SetForeColor(Colors::Black);
    text = "";
}

QStringList NodeTip::WrapLines(::Graphics& g, const String& s, Integer width)
{
    QStringList lines;
    String normalised = s;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const String& paragraph : normalised.split(QLatin1Char('\n'))) WrapParagraph(g, paragraph, width, lines);
    return lines;
}

void NodeTip::Event_Paint(::Graphics& g)
{
    UseTipFont(g);
    g.SetForeColor(Colors::Black);
    const Integer ascent = g.TextAscent();
    const Integer lineHeight = g.TextHeight();
    Integer baseline = ascent;
    for (const String& line : WrapLines(g, text, Width())) {
        g.DrawString(line, 1, baseline);
        baseline = AddSat(baseline, lineHeight);
        // The difference is the top of the next line, so painting stops once that lies below the
        // window.
        if (baseline - ascent > Height()) break;
    }
}

void NodeTip::showText(const String& s)
{
    auto surface = Graphics();
    if (surface.IsNil()) {
        Hide();
        return;
    }
    text = s;

    ::Graphics& g = *surface;
    UseTipFont(g);
    Integer width = 0;
    Integer height = 0;
    if (Len(s) < kLongTextLength) {
        height = AddSat(g.TextHeight(), 2);
        width = toInt(g.StringWidth(s) + 5.0);
    } else {
        width = kWrapWidth;
        height = MulSat(Integer(WrapLines(g, s, kWrapWidth).size()), g.TextHeight());
    }
    SetSize(width, height);
    // Read back because the size limits set in the constructor may alter the request, and the
    // placement below needs the real size.
    width = Width();
    height = Height();

    // Placed against the available area of the screen that holds the pointer, so
    // the tip never straddles two screens.
    const Integer px = PointerX();
    const Integer py = PointerY();
    const ScreenInfo screen = Screen(RotateModulesDetail::ScreenNumberAt(px, py));
    const Int64 areaLeft = screen.AvailableLeft();
    const Int64 areaRight = areaLeft + screen.AvailableWidth();
    const Int64 areaBottom = Int64(screen.AvailableTop()) + screen.AvailableHeight();

    Int64 left = toInt(double(px) - double(width) / 2.0);
    if (left < areaLeft)
        left = areaLeft;
    else if (left > areaRight - width - 2)
        left = areaRight - width - 2;

    Int64 top = Int64(py) + 20;
    // Flipped, the tip ends 10 pixels above the pointer: with py 1000, height 30 and area bottom
    // 1040, top 1020 becomes 960.
    if (top + height > areaBottom) top = top - 30 - height;
    Move(SaturateInt(left), SaturateInt(top));

    if (s.isEmpty())
        Hide();
    else
        Show();
}
