/*
 * Keeps, for each caption and edge, at most one record of the inputs that gave the caption its
 * place, so that the place can be computed again. FromSurfaceWidth and FromHeight start a record,
 * Scaled extends it after a layout, and Placed drops it. PlaceAgain replays a record with a new
 * measure, but only while the caption still stands at the recorded `given`.
 */
#include "chart/control/CaptionPlaces.h"

#include "platform/Graphics.h"
#include "platform/Numeric.h"

#include <algorithm>
#include <utility>

namespace {

// A scaling that leaves every place where it is: by n / n (the quotient of an
// Integer times n by n is that Integer within far less than a half, however
// the Double rounds the product) or from an old size of zero.
bool LeavesEveryPlace(Integer newSize, Integer oldSize) noexcept { return oldSize == 0 || newSize == oldSize; }

}  // namespace

CaptionPlaces::SurfaceText CaptionPlaces::SurfaceText::Of(const Graphics& g, String text)
{
    return {std::move(text), g.TextFont(), g.TextSize(), g.Bold(), g.Italic(), g.Underline()};
}

void CaptionPlaces::SurfaceText::SetOn(Graphics& g) const
{
    g.SetTextFont(font);
    g.SetTextSize(size);
    g.SetBold(bold);
    g.SetItalic(italic);
    g.SetUnderline(underline);
}

Integer CaptionPlaces::ScaledPlace(Integer position, Integer newSize, Integer oldSize) noexcept
{
    if (oldSize == 0) return position;
    // The product is formed in Int64, so it has room beyond an Integer: 150 scaled from 600 to 900
    // is 135000 / 600 = 225.
    return toInt(Double(Int64(position) * Int64(newSize)) / Double(oldSize));
}

std::vector<CaptionPlaces::Record>::iterator CaptionPlaces::Find(const std::shared_ptr<const void>& caption, Edge edge)
{
    return std::find_if(records_.begin(), records_.end(), [&](const Record& r) {
        // Neither owner ordering before the other means the same owner; this also works on an
        // expired weak pointer, without locking it.
        return r.edge == edge && !r.caption.owner_before(caption) && !caption.owner_before(r.caption);
    });
}

CaptionPlaces::Record& CaptionPlaces::Fresh(const Ref<cText>& caption, Edge edge)
{
    const std::shared_ptr<const void> owner = caption.Shared();
    // Records of captions that are gone are swept here too, so they do not pile up.
    std::erase_if(records_, [&](const Record& r) {
        return r.caption.expired() ||
               (r.edge == edge && !r.caption.owner_before(owner) && !owner.owner_before(r.caption));
    });
    Record& r = records_.emplace_back();
    r.caption = owner;
    r.edge = edge;
    return r;
}

void CaptionPlaces::FromSurfaceWidth(const Ref<cText>& caption, Edge edge, Integer base, Integer divisor,
                                     SurfaceText measured, Integer given)
{
    Record& r = Fresh(caption, edge);
    r.base = base;
    r.divisor = divisor;
    r.given = given;
    r.onSurface = true;
    r.surfaceText = std::move(measured);
}

void CaptionPlaces::FromHeight(const Ref<cText>& caption, Integer base, cText::Measurement measured, Integer given)
{
    Record& r = Fresh(caption, Edge::Top);
    r.base = base;
    r.divisor = 2;
    r.given = given;
    r.measurement = std::move(measured);
}

void CaptionPlaces::Scaled(const Ref<cText>& caption, Integer before, Integer after, Integer newSize, Integer oldSize)
{
    const auto r = Find(caption.Shared(), Edge::Left);
    if (r == records_.end()) return;
    // One the host moved, or laid out at too many new widths since, keeps
    // the place it has.
    const bool scales = !LeavesEveryPlace(newSize, oldSize);
    // At the limit the whole record goes, since replaying only part of the scalings would give a
    // wrong place.
    if (r->given != before || (scales && r->scalings.size() == kMostScalings)) {
        records_.erase(r);
        return;
    }
    if (scales) r->scalings.emplace_back(newSize, oldSize);
    r->given = after;
}

void CaptionPlaces::Placed(const Ref<cGraphObject>& caption, Edge edge)
{
    const auto r = Find(caption.Shared(), edge);
    if (r != records_.end()) records_.erase(r);
}

void CaptionPlaces::PlaceAgain(const Ref<cText>& caption,
                               const std::function<Integer(const SurfaceText&)>& surfaceWidth, Graphics& g)
{
    cText& c = *caption;
    const auto at = [&](Edge edge) { return edge == Edge::Left ? Integer(c.Left) : Integer(c.Top); };
    for (const Edge edge : {Edge::Left, Edge::Top}) {
        const auto found = Find(caption.Shared(), edge);
        if (found == records_.end()) continue;
        if (at(edge) != found->given) {
            records_.erase(found);
            continue;
        }
        // A copy: the measuring and the move may run the host's code.
        const Record r = *found;
        const Integer measure = r.onSurface ? surfaceWidth(r.surfaceText) : c.HeightOf(r.measurement, g);
        // With base 400, a measure of 120 and divisor 2, the place is 400 - 60 = 340.
        Integer place = SubSat(r.base, measure / r.divisor);
        // The scalings run one by one because each step ends in a whole number: 10 scaled by
        // 100/300 and then 300/100 gives 3, then 9, not 10.
        for (const auto& [newSize, oldSize] : r.scalings) place = ScaledPlace(place, newSize, oldSize);
        if (edge == Edge::Left) c.Move(place, c.Top);
        else c.Move(c.Left, place);
        // Looked up afresh, as the calls above may have changed records_ and left `found` invalid.
        // The coordinate is read back from the caption, so the next comparison starts from where
        // it really stands.
        if (const auto again = Find(caption.Shared(), edge); again != records_.end()) again->given = at(edge);
    }
}
