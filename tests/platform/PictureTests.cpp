// Pictures: creation, exact pixels, the shared Transparent mode, and drawing one
// picture into another at its own size, cut to a box or stretched.
#include "support/Pixels.h"

#include "platform/Graphics.h"

#include <gtest/gtest.h>

#include <QImage>

namespace picture_tests {

namespace {

constexpr Color kRed = Color(0xFF0000);
constexpr Color kBlue = Color(0x0000FF);
// One step below white in each channel, so a tolerant comparison with white would take it for
// white and an exact one does not.
constexpr Color kNearWhite = Color(0xFEFEFE);

struct Size {
    Integer w, h, depth;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Size;
// a failing case is then named "0x10 depth 32" instead of by its raw bytes.
void PrintTo(const Size& s, std::ostream* os) { *os << s.w << "x" << s.h << " depth " << s.depth; }

class RefusedSize : public ::testing::TestWithParam<Size> {};

TEST_P(RefusedSize, GivesNil)
{
    const Size s = GetParam();
    EXPECT_TRUE(NewPicture(s.w, s.h, s.depth).IsNil());
}

// The 40000 cases hold just 40000 pixels, so they are about the length of one side; 20000 × 20000
// is 400 million pixels. The last case varies the depth alone, as 10 × 10 at depth 32 is created
// in a test further down.
INSTANTIATE_TEST_SUITE_P(Sizes, RefusedSize,
                         ::testing::Values(Size{0, 10, 32}, Size{10, 0, 32}, Size{-1, 5, 32}, Size{5, -7, 2},
                                           Size{40000, 1, 32}, Size{1, 40000, 32}, Size{20000, 20000, 32},
                                           Size{10, 10, 0}));

TEST(Picture, NewPictureIsWhiteWithTheSizeAndDepthAsked)
{
    for (Integer depth : {2, 32}) {
        Ref<Picture> picture = NewPicture(7, 3, depth);
        ASSERT_FALSE(picture.IsNil());
        EXPECT_EQ(picture->Width(), 7);
        EXPECT_EQ(picture->Height(), 3);
        EXPECT_EQ(picture->Depth(), depth);
        EXPECT_EQ(picture->Transparent(), 0);
        // 7 × 3 = 21, so no pixel may start as anything but exact white.
        EXPECT_EQ(CountColor(picture, Colors::White, 0, 0, 7, 3), 21);
    }
}

TEST(Picture, TransparentBelongsToThePictureObject)
{
    Ref<Picture> picture = NewPicture(4, 4, 32);
    Ref<Picture> otherHolder = picture;
    picture->SetTransparent(1);
    EXPECT_EQ(otherHolder->Transparent(), 1);
    // The value is kept as given, not reduced to 0 or 1, and is seen through either handle because
    // both refer to one object.
    otherHolder->SetTransparent(5);
    EXPECT_EQ(picture->Transparent(), 5);
}

TEST(Picture, GraphicsIsTheSameSurfaceEveryTime)
{
    Ref<Picture> picture = NewPicture(4, 4, 32);
    EXPECT_EQ(picture->Graphics().Raw(), picture->Graphics().Raw());
}

TEST(Picture, SurfaceOutlivesThePicture)
{
    // Declared outside the block so that it still holds the surface after the picture's own handle
    // has gone.
    Ref<Graphics> g;
    {
        Ref<Picture> picture = NewPicture(4, 4, 32);
        g = picture->Graphics();
        g->DrawLine(0, 0, 3, 3);
    }
    // The first diagonal never touches (0, 3), so black there can come only from this line, drawn
    // after the block ended.
    g->DrawLine(3, 0, 0, 3);
    EXPECT_EQ(g->Pixel(0, 3), Colors::Black);
}

TEST(Picture, RGBSurfaceAndGraphicsShareExactPixels)
{
    Ref<Picture> picture = NewPicture(10, 10, 32);
    Ref<RGBSurface> surface = picture->RGBSurface();
    ASSERT_FALSE(surface.IsNil());
    Ref<Graphics> g = picture->Graphics();
    // Three unlike channel values, two of them next to the ends of the range, so that swapped
    // channels or a rounding step would show in the exact comparisons.
    g->SetForeColor(RGB(1, 254, 128));
    g->FillRect(0, 0, 5, 5);
    EXPECT_EQ(surface->Pixel(4, 4), RGB(1, 254, 128));  // drawing is finished before a read
    surface->SetPixel(7, 8, RGB(200, 3, 77));
    EXPECT_EQ(g->Pixel(7, 8), RGB(200, 3, 77));
    // The fill follows a direct pixel write. If drawing worked on a copy taken earlier, the value
    // set at (7, 8) would be lost here.
    g->FillRect(6, 6, 1, 1);  // and drawing goes on afterwards
    EXPECT_EQ(surface->Pixel(6, 6), RGB(1, 254, 128));
    EXPECT_EQ(surface->Pixel(7, 8), RGB(200, 3, 77));
}

TEST(Picture, RGBSurfaceOutsideReadsWhiteAndIgnoresWrites)
{
    Ref<Picture> picture = NewPicture(3, 3, 32);
    Ref<RGBSurface> surface = picture->RGBSurface();
    // x = 3 is one past the last column. Without a range check such a write could land at the
    // start of the next row, which the ink count at the end would reveal.
    surface->SetPixel(3, 0, Colors::Black);
    surface->SetPixel(0, -1, Colors::Black);
    EXPECT_EQ(surface->Pixel(3, 0), Colors::White);
    EXPECT_EQ(surface->Pixel(-1, -1), Colors::White);
    EXPECT_EQ(CountInk(picture), 0);
}

// A picture turned onto its own surface reads its pixels as they were before
// the turn; a target of another size takes only the pixels that fall on it.
TEST(Picture, CopyTurnedReadsTheSourceAsItWas)
{
    // Gives each pixel its own colour: red holds x + 1 and blue holds y, so (2, 1) becomes
    // 0x030001 and a result tells which source pixel it came from.
    const auto numbered = [](Integer w, Integer h) {
        Ref<Picture> p = NewPicture(w, h, 32);
        for (Integer y = 0; y < h; ++y)
            for (Integer x = 0; x < w; ++x) p->RGBSurface()->SetPixel(x, y, Color(0x010000 * (x + 1) + y));
        return p;
    };
    Ref<Picture> square = numbered(3, 3);
    const Ref<RGBSurface> s = square->RGBSurface();
    // One quarter turn clockwise: (x, y) goes to (2 - y, x). The corner (0, 0) lands on (2, 0),
    // whose old value is itself still needed for (2, 2), so copying pixel by pixel in place would
    // spoil the result.
    s->CopyTurned(*s, 1);
    for (Integer y = 0; y < 3; ++y)
        for (Integer x = 0; x < 3; ++x) EXPECT_EQ(s->Pixel(3 - 1 - y, x), Color(0x010000 * (x + 1) + y)) << x << "," << y;
    Ref<Picture> small = NewPicture(2, 2, 32);
    // Two quarter turns send (x, y) of the 3 × 2 source to (2 - x, 1 - y). Source (2, 1) arrives
    // at (0, 0) and (1, 0) at (1, 1), while column 0 would go to x = 2, outside the target, and is
    // dropped.
    small->RGBSurface()->CopyTurned(*numbered(3, 2)->RGBSurface(), 2);
    EXPECT_EQ(small->RGBSurface()->Pixel(0, 0), Color(0x030001));
    EXPECT_EQ(small->RGBSurface()->Pixel(1, 1), Color(0x020000));
}

TEST(Picture, FromImageTurnsTransparentPartsWhite)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    // Fully transparent with black colour bits: ignoring the alpha would give black here, not
    // white.
    image.setPixel(0, 0, 0x00000000u);
    image.setPixel(1, 0, 0xFF102030u);
    Ref<Picture> picture = PictureFromImage(image);
    ASSERT_FALSE(picture.IsNil());
    EXPECT_EQ(picture->RGBSurface()->Pixel(0, 0), Colors::White);
    EXPECT_EQ(picture->RGBSurface()->Pixel(1, 0), Color(0x102030));
    EXPECT_TRUE(PictureFromImage(QImage()).IsNil());
}

// ---- DrawPicture --------------------------------------------------------------

class DrawPictureTest : public ::testing::Test {
protected:
    // The pictures are made by their member initializers before this body runs, and each test gets
    // a fresh fixture. The source's top row ends up white, red, blue, blue; the target is green
    // all over, so green later means "not drawn on".
    DrawPictureTest()
    {
        // a 4 × 4 source: red left half, blue right half, white and near-white dots
        Ref<Graphics> s = source->Graphics();
        s->SetForeColor(kRed);
        s->FillRect(0, 0, 2, 4);
        s->SetForeColor(kBlue);
        s->FillRect(2, 0, 2, 4);
        source->RGBSurface()->SetPixel(0, 0, Colors::White);
        source->RGBSurface()->SetPixel(3, 3, kNearWhite);
        Ref<Graphics> d = target->Graphics();
        d->SetForeColor(Color(0x00FF00));
        d->FillRect(0, 0, 30, 30);
    }

    Color At(Integer x, Integer y) { return target->RGBSurface()->Pixel(x, y); }

    Ref<Picture> source = NewPicture(4, 4, 32);
    Ref<Picture> target = NewPicture(30, 30, 32);
    static constexpr Color kGreen = Color(0x00FF00);
};

TEST_F(DrawPictureTest, OpaquePictureAtItsOwnSize)
{
    // Covers x 10 to 13 and y 20 to 23; the three green checks lie just outside the right, bottom
    // and left edges.
    target->Graphics()->DrawPicture(source, 10, 20);
    EXPECT_EQ(At(10, 20), Colors::White);
    EXPECT_EQ(At(11, 20), kRed);
    EXPECT_EQ(At(12, 21), kBlue);
    EXPECT_EQ(At(13, 23), kNearWhite);
    EXPECT_EQ(At(14, 20), kGreen);
    EXPECT_EQ(At(10, 24), kGreen);
    EXPECT_EQ(At(9, 20), kGreen);
}

TEST_F(DrawPictureTest, TransparentPictureLeavesExactWhiteUndrawn)
{
    source->SetTransparent(1);
    target->Graphics()->DrawPicture(source, 10, 20);
    EXPECT_EQ(At(10, 20), kGreen);      // exact white shows the background
    EXPECT_EQ(At(13, 23), kNearWhite);  // 254 is drawn
    EXPECT_EQ(At(11, 20), kRed);
    // a change of the source after drawing is seen by the next drawing
    source->Graphics()->SetForeColor(Colors::White);
    // Turns source (1, 0) from red to white after the picture has been drawn once, so a masked
    // copy kept from that drawing would be out of date.
    source->Graphics()->FillRect(1, 0, 1, 1);
    target->Graphics()->DrawPicture(source, 0, 0);
    EXPECT_EQ(At(1, 0), kGreen);
    source->SetTransparent(0);
    target->Graphics()->DrawPicture(source, 0, 0);
    EXPECT_EQ(At(1, 0), Colors::White);
}

TEST_F(DrawPictureTest, NotGivenSourceSizeCutsToTheBoxUnscaled)
{
    // The box is 2 × 3 at (5, 5) and the source starts at (1, 0), so target (6, 7) shows source
    // (2, 2).
    target->Graphics()->DrawPicture(source, 5, 5, 2, 3, 1, 0);
    EXPECT_EQ(At(5, 5), kRed);    // source (1, 0)
    EXPECT_EQ(At(6, 5), kBlue);   // source (2, 0)
    EXPECT_EQ(At(6, 7), kBlue);
    EXPECT_EQ(At(7, 5), kGreen);  // beyond the box
    EXPECT_EQ(At(5, 8), kGreen);
}

TEST_F(DrawPictureTest, SourceRectangleIsStretchedWithoutSmoothing)
{
    // Each source pixel becomes 4 wide and 2 high, filling x 2 to 17 and y 2 to 9. Target (9, 9)
    // is source (1, 3), since 7 / 4 = 1 and 7 / 2 = 3.
    target->Graphics()->DrawPicture(source, 2, 2, 16, 8, 0, 0, 4, 4);
    EXPECT_EQ(At(2, 2), Colors::White);
    EXPECT_EQ(At(5, 3), Colors::White);  // the source's (0, 0) covers 4 × 2
    EXPECT_EQ(At(6, 3), kRed);
    EXPECT_EQ(At(9, 9), kRed);
    EXPECT_EQ(At(10, 2), kBlue);
    EXPECT_EQ(At(17, 9), kNearWhite);
    EXPECT_EQ(At(18, 9), kGreen);
    EXPECT_EQ(At(17, 10), kGreen);
    const Integer known = CountColor(target, kRed, 0, 0, 30, 30) + CountColor(target, kBlue, 0, 0, 30, 30) +
                          CountColor(target, Colors::White, 0, 0, 30, 30) +
                          CountColor(target, kNearWhite, 0, 0, 30, 30) + CountColor(target, kGreen, 0, 0, 30, 30);
    EXPECT_EQ(known, 900);  // no blended colours
}

TEST_F(DrawPictureTest, SourceReachingPastThePictureDrawsOnlyWhatExists)
{
    // Same size on both sides, so source (0, 0) falls at (14, 14) and the part before it leaves
    // the target as it was.
    target->Graphics()->DrawPicture(source, 10, 10, 8, 8, -4, -4, 8, 8);
    EXPECT_EQ(At(10, 10), kGreen);
    EXPECT_EQ(At(13, 13), kGreen);
    EXPECT_EQ(At(14, 14), Colors::White);
    EXPECT_EQ(At(17, 17), kNearWhite);
    // Source -4 to 0 is doubled onto 0 to 9; the one existing pixel, (0, 0), covers 8 to 9 in both
    // directions.
    target->Graphics()->DrawPicture(source, 0, 0, 10, 10, -4, -4, 5, 5);  // stretched and past the edge
    EXPECT_EQ(At(0, 0), kGreen);
    EXPECT_EQ(At(8, 8), Colors::White);
}

TEST_F(DrawPictureTest, TransparentPictureStretched)
{
    source->SetTransparent(1);
    // Doubled, the white source pixel covers (0, 0) to (1, 1), and that whole block stays undrawn.
    target->Graphics()->DrawPicture(source, 0, 0, 8, 8, 0, 0, 4, 4);
    EXPECT_EQ(At(0, 0), kGreen);
    EXPECT_EQ(At(1, 1), kGreen);
    EXPECT_EQ(At(2, 0), kRed);
}

TEST_F(DrawPictureTest, NilOrEmptyDrawsNothing)
{
    Ref<Graphics> g = target->Graphics();
    g->DrawPicture(nullptr, 0, 0);
    g->DrawPicture(nullptr, 0, 0, 5, 5, 0, 0);
    g->DrawPicture(source, 0, 0, 0, 5, 0, 0);
    g->DrawPicture(source, 0, 0, 5, 5, 0, 0, -3, 4);
    g->DrawPicture(source, -100, -100);
    // Position plus width is 4000000000, beyond the Integer limit of 2147483647, so edges added in
    // plain Integer arithmetic would overflow.
    g->DrawPicture(source, 2000000000, 2000000000, 2000000000, 5, 0, 0, 1, 1);
    EXPECT_EQ(CountColor(target, kGreen, 0, 0, 30, 30), 900);
}

TEST_F(DrawPictureTest, PictureDrawnOntoItselfCopiesItsOldPixels)
{
    Ref<Graphics> s = source->Graphics();
    // Old columns 0 and 1 land on 2 and 3, and the rest falls off the right edge.
    s->DrawPicture(source, 2, 0);
    EXPECT_EQ(source->RGBSurface()->Pixel(2, 0), Colors::White);
    EXPECT_EQ(source->RGBSurface()->Pixel(3, 0), kRed);
    EXPECT_EQ(source->RGBSurface()->Pixel(1, 0), kRed);
}

}  // namespace

}  // namespace picture_tests
