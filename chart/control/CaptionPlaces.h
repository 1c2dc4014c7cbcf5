#pragma once
// The places the chart gave its title and axis captions from what it measured,
// kept so that a change of the fonts puts each caption the host has not moved
// since where a chart given the same steps under the new fonts puts it.
// Private to the chart control.
//
// Three places depend on a measure:
// - the title's Left (TitleCentre): the plot region's middle less half the
//   title text's width on the control's surface; every layout after scales it
//   with the region's width (ChartResized), and each scaling is kept;
// - an axis caption's Top at the opening: the region's middle less its text's
//   width on the control's surface (the "Y" and "Y2" captions);
// - the "Y" caption's Top (a layout): its axis's middle less half its height.
// After the fonts changed and the captions were measured again, each such
// place is worked out again from the same inputs with the new measure, the
// scalings after it applied in turn: exactly what the same steps give under
// the new fonts (the same whole-number arithmetic), so a change that measures
// every text as before moves nothing.
//
// A caption the chart put elsewhere along the same edge (the "Y2" caption by a
// layout) or the user dragged has no such place; nor has one the host moved
// (it stands elsewhere than the chart last put it): the host's place stays.
#include "chart/text/cText.h"

#include "platform/Holds.h"
#include "platform/Types.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ORVEX_PRIVATE_PART("the chart's record of where it put its captions, used only inside its calls") CaptionPlaces {
public:
    // Which coordinate of a caption's place.
    enum class Edge : unsigned char { Left, Top };
    // What a surface measured a text's width in: the text and the surface's
    // text settings.
    struct SurfaceText {
        String text;
        String font;
        Integer size = 0;
        Boolean bold = false;
        Boolean italic = false;
        Boolean underline = false;

        // g's text settings as they stand, with `text`.
        static SurfaceText Of(const Graphics& g, String text);
        // Gives g these settings (the text aside).
        void SetOn(Graphics& g) const;
    };

    // The longest run of scalings kept after a centring: a title laid out at
    // more new widths than this since it was centred keeps its place when the
    // fonts change.
    static constexpr std::size_t kMostScalings = 4096;

    // The chart gave `caption` the place `given` along `edge`: base less the
    // width `measured` has on the control's surface, divided by `divisor`.
    void FromSurfaceWidth(const Ref<cText>& caption, Edge edge, Integer base, Integer divisor, SurfaceText measured,
                          Integer given);
    // The chart gave `caption` the Top `given`: base less half its height as
    // measured `measured`.
    void FromHeight(const Ref<cText>& caption, Integer base, cText::Measurement measured, Integer given);
    // A layout moved the caption's Left from `before` to `after`: the place
    // scaled by newSize / oldSize (ScaledPlace).
    void Scaled(const Ref<cText>& caption, Integer before, Integer after, Integer newSize, Integer oldSize);
    // The chart or the user put the caption (any object: the one dragged)
    // somewhere along `edge` that no measure decides.
    void Placed(const Ref<cGraphObject>& caption, Edge edge);

    // After the fonts changed and `caption` was measured again: each place of
    // it the chart gave from a measure, where it still stands, worked out
    // again with the measure as it is now (`surfaceWidth` measures a text on
    // the control's surface in the settings given; g is that surface).
    void PlaceAgain(const Ref<cText>& caption, const std::function<Integer(const SurfaceText&)>& surfaceWidth,
                    Graphics& g);

    // position × new ÷ old, the product in whole numbers and the quotient in
    // Double; the position stays where it is when the old size is zero (the
    // layout's scaling of the title and the legend).
    static Integer ScaledPlace(Integer position, Integer newSize, Integer oldSize) noexcept;

private:
    struct Record {
        // The caption (by its owner: a caption made where a gone one was is
        // another).
        std::weak_ptr<const void> caption;
        Edge edge = Edge::Left;
        Integer base = 0;
        Integer divisor = 1;
        Integer given = 0;
        // Measured on the control's surface, or else the caption's height.
        bool onSurface = false;
        SurfaceText surfaceText;
        cText::Measurement measurement;
        // (new size, old size) of each layout that scaled the place since.
        std::vector<std::pair<Integer, Integer>> scalings;
    };
    // The record of `caption`'s place along `edge`, or the end.
    std::vector<Record>::iterator Find(const std::shared_ptr<const void>& caption, Edge edge);
    // The record of the caption's place along `edge`, made anew.
    Record& Fresh(const Ref<cText>& caption, Edge edge);
    std::vector<Record> records_;
};
