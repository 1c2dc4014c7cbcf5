#pragma once
// One axis of the chart: a value range, its major ticks with number, date or fixed
// tick labels, an optional hairline across the plot region, grid lines and a
// title (a cText owned by the axis).
//
// A vertical axis is the line from (Left, Top) down to (Left, Top + Height), a
// horizontal one the line from (Left, Top) right to (Left + Width, Top). The chart
// sets the box when it lays itself out; the curves write the range and the scale.
//
// Texts: every public member holds what it raises while it runs, a host's
// override included (platform/Holds.h).
#include "chart/objects/cGraphObject.h"

#include "platform/Array.h"
#include "platform/Color.h"
#include "platform/Date.h"
#include "platform/HeapBytes.h"
#include "platform/Memo.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "platform/Types.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

class cOrvex;
class cText;
class Graphics;

class cAxis : public cGraphObject {
public:
    // The chart's named axes. The title is placed by the placement ("left",
    // "right", "below", "above", any case) and measured with the chart's surface;
    // another placement shows "Unknown TextPlacement style" once and leaves the
    // title where a new text stands. A nil chart raises NilObjectException when the
    // title is measured.
    cAxis(cOrvex* chart, Boolean vertical, const String& text, const String& placement, Integer left, Integer top,
          Integer width, Integer height, Integer majorTicks, Integer minorTicks, Color axisColour, Color titleColour,
          const Ref<Picture>& picture);
    // Defaults: a horizontal axis "Untitled" at (0, 0) of size 0, 2 major ticks,
    // black, placement "left", no picture.
    explicit cAxis(cOrvex* chart);

    // Centres the title along the axis; across the axis it stays where it is.
    virtual void CentreAxisText();
    // Takes the settings of source (nothing for nil): range, scale, formats, ticks,
    // colours, placement, picture, hairline, orientation, auto-sizing and the
    // chart. The tick-text list is shared afterwards, not copied. The title becomes
    // a new, empty text at the source's box corner with the source title's colour
    // and drag permissions. The box, Text and Visible stay.
    virtual void CloneSettings(const Ref<cAxis>& source);
    // The short constructor's settings on this axis, with a new empty title and a
    // new empty tick-text list of its own (an axis that shared the old list keeps
    // its texts). The box, BaseOX and vertical stay.
    void Reset();
    // Releases the title, then the graph object's references.
    void Destructor() override;

    // The text of d for a date keyword: "short"/"ShortDate", "long"/"LongDate",
    // "ShortTime", "LongTime", "Year", "MM-YYYY", "MM/YYYY", "AussieDate",
    // "SQLDate", "SQLDateTime", "Hour:Min" (any case); anything else gives the
    // short date. A nil d gives "".
    virtual String ReturnFormatDate(const Ref<Date>& d, const String& spec);

    // Draws the line (or picture), the hairline, the title, the ticks with their
    // labels and the grid lines.
    void Event_Draw(Graphics& g) override;

    // Number of intervals between major ticks; none drawn below 1.
    Integer NumberMajorTicks = 0;
    // Stored and copied, never drawn.
    Integer NumberMinorTicks = 0;
    Integer Angle = 0;
    Color AxisColour = RGB(0, 0, 0);
    // "left", "right", "below" or "above": where ticks, labels and the title go.
    String AXISTextPlacement;
    Ref<cText> AXISLabelText;
    Boolean vertical = false;
    Boolean AutoSizeMax = false;
    // Drawn in place of the axis line when set; shared with its supplier.
    Ref<Picture> AXISPict;
    // Number pattern of the numeric tick labels (Format, platform/Format.h); "-#"
    // (whole numbers) from the constructors. cOrvex::AXISMajorTickFormat sets it by
    // the axis's name and explains the patterns.
    String MajorTickFormatSpec;
    Boolean ShowHairLine = false;
    Double HairLineValue = 0;
    Boolean ShowTicks = false;
    Double MaxValue = 0;
    Double MinValue = 0;
    Boolean AutoSizeMin = false;
    // Empty: numeric tick labels; otherwise a date keyword (see ReturnFormatDate)
    // and each tick value is a date's TotalSeconds.
    String MajorTickDateFormatSpec;
    // Fixed tick-label texts, used from element 0 (the maximum end). A shared list:
    // CloneSettings hands the same list to the other axis, so it is changed in
    // place. Nil reads as an empty list.
    Ref<Array<String>> MajorTickStrings = New<Array<String>>();
    Double PixelsPerUnit = 0;
    Double MajorTickRotationRadians = 0;

    // The bytes the axis may hold in tick labels formatted (TickText): about
    // 3,000 short labels (a tick a pixel along a long axis). Each drawing of
    // the axis begins a round of the memo (platform/Memo.h): labels the two
    // drawings before it did not draw are let go. And how many it holds, in
    // how many bytes.
    static constexpr std::size_t kTickTextsBudget = std::size_t(512) << 10;
    std::size_t TickTextsHeld() const noexcept
    {
        const OutsideWork work;
        return tickTexts_.Held();
    }
    std::size_t TickTextsBytes() const noexcept
    {
        const OutsideWork work;
        return tickTexts_.Bytes();
    }

private:
    // The main constructor, inside the hold its public twins open.
    cAxis(const ConstructionHold&, cOrvex* chart, Boolean vertical, const String& text, const String& placement,
          Integer left, Integer top, Integer width, Integer height, Integer majorTicks, Integer minorTicks,
          Color axisColour, Color titleColour, const Ref<Picture>& picture);

    // The placement keyword last reported as unknown while drawing, so that a bad
    // placement is reported once and not at every redraw.
    Boolean placementReported_ = false;
    String reportedPlacement_;

    // The label of a tick value in MajorTickFormatSpec: the one held, or
    // formatted and held. Every redraw labels the same values again.
    String TickText(double value);
    // A tick value (its bits) in a pattern.
    struct TickTextKey {
        String pattern;
        std::uint64_t bits = 0;
        bool operator==(const TickTextKey&) const = default;
    };
    struct TickTextKeyHash {
        std::size_t operator()(const TickTextKey& k) const noexcept;
    };
    struct TickTextBytes {
        std::size_t operator()(const TickTextKey& k, const String& text) const noexcept
        {
            return TextBytes(k.pattern) + TextBytes(text);
        }
    };
    // Invariant: each text held is Format(value, pattern) of its key, which
    // formatting it again gives (Format reads nothing but its arguments).
    Memo<TickTextKey, String, TickTextKeyHash, TickTextBytes, kTickTextsBudget> tickTexts_;
};
