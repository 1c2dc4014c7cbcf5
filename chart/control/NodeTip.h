#pragma once
// The chart's tool tip for the data point under the pointer: a small pale window
// that sizes itself to its text, sits just below the pointer (above it near the
// bottom of the screen) and stays inside the available area of the screen that
// holds the pointer. The chart makes one at the first hover over a point and keeps
// it; the window is never closed by the chart, only hidden.
#include "platform/ToolTipWindow.h"

#include <QStringList>

class NodeTip : public ToolTipWindow {
public:
    // The frame: 100 × 15, between 15 × 15 and 32000 × 32000, background EAFF68,
    // titled "OnLine Help", hidden; then Event_Open.
    NodeTip();

    // Font "SmallSystem" at its default size and black ink on the window's
    // surface; the text emptied.
    virtual void Event_Open();
    // The text in "SmallSystem", left edge at x = 1, first baseline at the font's
    // ascent, wrapped at the window's width.
    void Event_Paint(::Graphics& g) override;

    // Keeps the text, sizes the window to it (fewer than 50 characters: one line,
    // the text's width + 5 by the line height + 2; longer: 200 wide, as high as
    // the text wrapped at 200), centres it horizontally on the pointer below the
    // pointer, keeps it inside the screen's available area and shows it. An empty
    // text hides the window.
    virtual void showText(const String& s);

    // The text shown.
    String text;

    // The font the tip is measured and drawn in.
    static constexpr const char* kFontName = "SmallSystem";
    // Width of a window holding a long text, and the length from which a text
    // counts as long.
    static constexpr Integer kWrapWidth = 200;
    static constexpr Integer kLongTextLength = 50;

    // The lines of the text wrapped at the given width on g (in g's font): breaks
    // at line ends and between words; a word wider than the width is broken
    // between characters. Every line is at least one character long.
    static QStringList WrapLines(::Graphics& g, const String& text, Integer width);
};
