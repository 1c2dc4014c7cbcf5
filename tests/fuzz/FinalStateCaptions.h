#pragma once
// The chart fuzz target's look at the captions a run left, against a chart
// built directly in the final state: a new chart of the same size, insets and
// axes shown, whose title and axis captions are given their final styles and
// texts once, at the end, then laid out. A size kept from a text given in an
// earlier style (a measure skipped) shows there, while a new chart given the
// same steps would keep it too.
//
// Compared, for the title and each axis caption:
// - its size, except a plain caption's in bold: its text is measured bold
//   when given and as the surface draws (not bold) when drawn, so its size
//   tells which came last;
// - the places the final settings decide: the title's Top; the Y caption's
//   Left; the Z caption's place (nothing places it); the place the last
//   layout gives a shown axis's caption along the edge it lies on (the X and
//   X2 captions' Top, the Y caption's Top, the Y2 caption's place);
// - the places a layout scales with the plot region's width where the region
//   stood as it stands: the title's Left since its text was last given (it
//   was centred then), a shown X or X2 caption's Left since the chart opened
//   (at the size it has).
#include "chart/control/cOrvex.h"

#include "platform/Types.h"

// Where the plot region stands and the chart's size: what a layout scales and
// places captions by.
struct RegionBox {
    Integer left = 0, top = 0, width = 0, height = 0, chartWidth = 0, chartHeight = 0;
    bool operator==(const RegionBox&) const = default;
};
RegionBox RegionOf(cOrvex& chart);

// Whether the region has stood as it stands since the title's text was last
// given, and since the chart opened.
struct SteadyRegion {
    bool sinceTitleGiven = true;
    bool sinceOpening = true;
};

// True when the captions of `chart` (laid out last) are what a chart built
// directly in its final state gives them.
bool CaptionsAsInTheFinalState(cOrvex& chart, SteadyRegion steady);
