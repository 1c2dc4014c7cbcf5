// The chart's record of the places it worked out from measures
// (CaptionPlaces): a place worked out again goes through the scalings kept
// since, in order; a scaling that moves nothing is not kept; a place laid out
// at more new widths than kMostScalings keeps where it stands.
#include "chart/control/CaptionPlaces.h"
#include "chart/text/cText.h"

#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

namespace caption_places_tests {

namespace {

// A caption centred at base 200 by a width of `width`, as TitleCentre does,
// then laid out `layouts` times: from 300 wide to 301 and back when
// `resized`, else at the same width.
struct Centred {
    Ref<cText> caption = New<cText>();
    CaptionPlaces places;
    explicit Centred(Integer width, int layouts, bool resized)
    {
        caption->Move(200 - width / 2, 10);
        places.FromSurfaceWidth(caption, CaptionPlaces::Edge::Left, 200, 2, {"Title", "System", 0, false, false, false},
                                caption->Left);
        Integer size = 300;
        for (int k = 0; k < layouts; ++k) {
            const Integer next = resized ? (size == 300 ? 301 : 300) : size;
            const Integer before = caption->Left;
            caption->Move(CaptionPlaces::ScaledPlace(before, next, size), caption->Top);
            places.Scaled(caption, before, caption->Left, next, size);
            size = next;
        }
    }
    // The Left worked out again with the text `width` wide now.
    Integer Again(Integer width)
    {
        const Ref<Graphics> g = NewPicture(4, 4, 32)->Graphics();
        places.PlaceAgain(caption, [&](const CaptionPlaces::SurfaceText&) { return width; }, *g);
        return caption->Left;
    }
};

}  // namespace

TEST(CaptionPlaces, APlaceIsWorkedOutAgainThroughTheScalingsSinceInOrder)
{
    // 200 − 61/2 = 170; scaled by 301/300, 300/301, …
    Centred twice(61, 2, true);
    EXPECT_EQ(twice.caption->Left, 170);
    Integer expected = 200 - 81 / 2;
    expected = CaptionPlaces::ScaledPlace(expected, 301, 300);
    expected = CaptionPlaces::ScaledPlace(expected, 300, 301);
    EXPECT_EQ(twice.Again(81), expected);
    // The same measure moves nothing.
    Centred same(61, 3, true);
    const Integer left = same.caption->Left;
    EXPECT_EQ(same.Again(61), left);
}

TEST(CaptionPlaces, LayoutsAtTheSameWidthAreNotKeptAndPastTheMostScalingsThePlaceStays)
{
    // Layouts at one width, past the most scalings kept: still worked out again.
    Centred unchanged(61, int(CaptionPlaces::kMostScalings) + 10, false);
    EXPECT_EQ(unchanged.Again(81), 200 - 81 / 2);
    // As many new widths as are kept: worked out again; one more: it stays.
    Centred most(61, int(CaptionPlaces::kMostScalings), true);
    const Integer kept = most.caption->Left;
    EXPECT_EQ(most.Again(81), kept - 10);
    Centred past(61, int(CaptionPlaces::kMostScalings) + 1, true);
    const Integer left = past.caption->Left;
    EXPECT_EQ(past.Again(81), left);
}

}  // namespace caption_places_tests
