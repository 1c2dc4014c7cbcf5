// The data point's marker: drawing each kind of marker, the hit test, moving with
// the polygon, turning, and failures while drawing inside a paint.
#include "PolygonTestHelpers.h"

#include "chart/control/cOrvex.h"
#include "chart/objects/cNode.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RGBSurface.h"
#include "support/Pixels.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <ostream>

namespace node_drawing_tests {

namespace {

const Color kWhite = RGB(255, 255, 255);
const Color kRed = RGB(255, 0, 0);
const Color kBlue = RGB(0, 0, 255);
const Color kGreen = RGB(0, 255, 0);

// A point centred at (20, 20): a 10 × 10 marker's box covers 15…24.
Ref<cNode> NodeAt20(const String& shape, Boolean transparent, Ref<goPolygon> polygon = nullptr)
{
    auto n = New<cNode>("", 0.0, 0.0, 10, 10, shape, polygon, kRed, nullptr, transparent);
    n->Left = 20;
    n->Top = 20;
    return n;
}

Ref<Picture> BlankPicture(Color background = kWhite)
{
    Ref<Picture> p = NewPicture(40, 40, 32);
    p->Graphics()->SetForeColor(background);
    p->Graphics()->FillRect(0, 0, 40, 40);
    return p;
}

Ref<Picture> Draw(cNode& node, Color background = kWhite)
{
    Ref<Picture> p = BlankPicture(background);
    node.Event_Draw(*p->Graphics());
    return p;
}

Color At(const Ref<Picture>& p, Integer x, Integer y) { return p->RGBSurface()->Pixel(x, y); }

// A polygon that fails whenever its points are counted, as a broken one would.
class BrokenPolygon : public goPolygon {
public:
    Integer NumberOfPoints() override { throw OutOfBoundsException(); }
};

Ref<cNode> NodeWithBrokenPolygon()
{
    Ref<cNode> n = NodeAt20("circle", false);
    n->thePolygon = New<BrokenPolygon>();
    return n;
}

// The messages shown so far, one per line.
std::string Shown() { return TestMessages().messages.join("\n").toStdString(); }

// A 30 × 10 white picture with a red pixel at its top-left corner.
Ref<Picture> MarkedPicture()
{
    Ref<Picture> p = NewPicture(30, 10, 32);
    p->RGBSurface()->SetPixel(0, 0, kRed);
    return p;
}

}  // namespace

// --- Markers -------------------------------------------------------------------

struct ShapeCase {
    const char* shape;
    bool transparent;
    bool centreInked;  // (20, 20)
    bool cornerInked;  // (15, 15), the box's corner, which an oval leaves out
};

void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << '"' << c.shape << '"' << (c.transparent ? " outlined" : " filled");
}

class NodeShapeMarkers : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(NodeShapeMarkers, FillTheMarkerBoxInThePointsColour)
{
    const ShapeCase c = GetParam();
    const Ref<cNode> n = NodeAt20(c.shape, c.transparent);
    const Ref<Picture> p = Draw(*n);
    const InkBox ink = InkBounds(p);
    EXPECT_EQ(ink.left, 15) << AsciiMap(p);
    EXPECT_EQ(ink.top, 15);
    EXPECT_EQ(ink.right, 24);
    EXPECT_EQ(ink.bottom, 24);
    EXPECT_EQ(CountColor(p, kRed, 0, 0, 40, 40), CountInk(p));
    EXPECT_EQ(At(p, 20, 20) == kRed, c.centreInked);
    EXPECT_EQ(At(p, 15, 15) == kRed, c.cornerInked);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NodeShapeMarkers,
                         ::testing::Values(ShapeCase{"circle", false, true, false},
                                           ShapeCase{"Circle", false, true, false},
                                           ShapeCase{"circle", true, false, false},
                                           ShapeCase{"SQUARE", false, true, true},
                                           ShapeCase{"square", true, false, true},
                                           ShapeCase{"ring", true, false, false}));

TEST(NodeMarkers, UnknownShapesDrawNothing)
{
    for (const char* shape : {"", "triangle", "Bar"}) {
        const Ref<cNode> n = NodeAt20(shape, false);
        EXPECT_EQ(CountInk(Draw(*n)), 0) << shape;
    }
}

TEST(NodeMarkers, FilledRingHidesItsInsideInThePlotRegionsColour)
{
    cOrvex chart;
    chart.GraphRegion->goForeColor = kGreen;
    const Ref<cNode> n = NodeAt20("ring", false);
    n->PenSize = 3;
    n->BaseOX = &chart;
    const Ref<Picture> p = Draw(*n, kBlue);

    // The inside: a 4 × 4 oval at (18, 18) in the plot region's colour.
    EXPECT_EQ(At(p, 19, 19), kGreen) << AsciiMap(p, 14, 14, 12, 12);
    EXPECT_EQ(At(p, 20, 20), kGreen);
    EXPECT_EQ(CountColor(p, kGreen, 18, 18, 4, 4), CountColor(p, kGreen, 0, 0, 40, 40));
    // The rim, 3 pixels wide, in the point's colour; the box's corner keeps what was there.
    EXPECT_EQ(At(p, 15, 20), kRed);
    EXPECT_EQ(At(p, 17, 20), kRed);
    EXPECT_EQ(At(p, 24, 20), kRed);
    EXPECT_EQ(At(p, 15, 15), kBlue);
    EXPECT_EQ(InkBounds(p, kBlue).left, 15);
    EXPECT_EQ(InkBounds(p, kBlue).right, 24);
}

TEST(NodeMarkers, FilledRingWithoutChartOrWithAWidePenDrawsOnlyTheRim)
{
    const Ref<cNode> alone = NodeAt20("ring", false);
    alone->PenSize = 3;
    const Ref<Picture> p = Draw(*alone, kBlue);
    EXPECT_EQ(At(p, 20, 20), kBlue);
    EXPECT_EQ(At(p, 16, 20), kRed);

    // A pen of half the size leaves no inside to paint; nothing lands outside the box.
    cOrvex chart;
    chart.GraphRegion->goForeColor = kGreen;
    const Ref<cNode> wide = NodeAt20("ring", false);
    wide->PenSize = 6;
    wide->BaseOX = &chart;
    const Ref<Picture> q = Draw(*wide, kBlue);
    EXPECT_EQ(CountColor(q, kGreen, 0, 0, 40, 40), 0);
    const InkBox ink = InkBounds(q, kBlue);
    EXPECT_GE(ink.left, 15);
    EXPECT_LE(ink.right, 24);
    EXPECT_GE(ink.top, 15);
    EXPECT_LE(ink.bottom, 24);
}

TEST(NodeMarkers, OutlinedRingLooksExactlyLikeAnOutlinedCircle)
{
    cOrvex chart;
    chart.GraphRegion->goForeColor = kGreen;
    const Ref<cNode> ring = NodeAt20("ring", true);
    const Ref<cNode> circle = NodeAt20("circle", true);
    ring->PenSize = circle->PenSize = 2;
    ring->BaseOX = &chart;
    EXPECT_TRUE(SamePixels(Draw(*ring), Draw(*circle)));
}

TEST(NodeMarkers, PolygonIsDrawnInsteadOfTheShape)
{
    // Spans exactly the point's 10 × 10, so the constructor's sizing leaves it alone.
    const PointList triangle{{15, 15}, {25, 15}, {15, 25}};
    const Ref<Picture> filled = Draw(*NodeAt20("circle", false, MakePolygon<goPolygon>(triangle)));
    EXPECT_EQ(At(filled, 17, 17), kRed) << AsciiMap(filled, 14, 14, 12, 12);
    EXPECT_EQ(At(filled, 22, 22), kWhite);  // inside the circle, outside the triangle
    EXPECT_EQ(At(filled, 23, 23), kWhite);
    EXPECT_EQ(CountColor(filled, kRed, 0, 0, 40, 40), CountInk(filled));
    EXPECT_GE(InkBounds(filled).left, 15);
    EXPECT_GE(InkBounds(filled).top, 15);

    const Ref<Picture> outlined = Draw(*NodeAt20("circle", true, MakePolygon<goPolygon>(triangle)));
    EXPECT_EQ(At(outlined, 15, 15), kRed) << AsciiMap(outlined, 14, 14, 12, 12);
    EXPECT_EQ(At(outlined, 15, 25), kRed);
    EXPECT_EQ(At(outlined, 25, 15), kRed);
    EXPECT_EQ(At(outlined, 17, 17), kWhite);
}

TEST(NodeMarkers, PictureIsDrawnAtItsOwnSizeOpaqueOrWithWhiteShowingThrough)
{
    // 6 × 4, red at its top-left and blue at its bottom-right corner; centred on
    // (20, 20) its corner lies at (17, 18).
    const Ref<Picture> pict = NewPicture(6, 4, 32);
    pict->RGBSurface()->SetPixel(0, 0, kRed);
    pict->RGBSurface()->SetPixel(5, 3, kBlue);
    const auto opaque = New<cNode>("", 0.0, 0.0, 1, 1, "circle", MakePolygon<goPolygon>(kSquare), kRed, pict, false);
    opaque->Width = 6;  // the polygon set the size; a picture point keeps its picture's
    opaque->Height = 4;
    opaque->Left = opaque->Top = 20;
    const auto clear = New<cNode>("", 0.0, 0.0, 1, 1, "circle", nullptr, kRed, pict, true);
    clear->Left = clear->Top = 20;

    const Ref<Picture> a = Draw(*opaque, kGreen);
    EXPECT_EQ(pict->Transparent(), 0);
    EXPECT_EQ(At(a, 17, 18), kRed) << AsciiMap(a, 14, 14, 12, 12);
    EXPECT_EQ(At(a, 22, 21), kBlue);
    EXPECT_EQ(At(a, 19, 19), kWhite);  // the picture's white, drawn
    EXPECT_EQ(CountInk(a, kGreen), 24);  // only the picture: no polygon, no circle

    // The second point shares the picture and sets its mode back to 1.
    const Ref<Picture> b = Draw(*clear, kGreen);
    EXPECT_EQ(pict->Transparent(), 1);
    EXPECT_EQ(At(b, 17, 18), kRed);
    EXPECT_EQ(At(b, 19, 19), kGreen);
    EXPECT_EQ(CountInk(b, kGreen), 2);

    // Resized after construction: drawn unscaled from the changed box's corner.
    clear->Width = 10;
    clear->Height = 10;
    const Ref<Picture> c = Draw(*clear, kGreen);
    EXPECT_EQ(At(c, 15, 15), kRed);
    EXPECT_EQ(At(c, 20, 18), kBlue);
    EXPECT_EQ(CountInk(c, kGreen), 2);
}

TEST(NodeMarkers, HighlightAddsAnOvalInTheOutlineColourOverTheMarker)
{
    // 10 × 6 without a marker of its own: the oval alone, box (15, 17)–(24, 22).
    const Ref<cNode> bare = NodeAt20("", false);
    bare->Height = 6;
    bare->Highlight = true;
    bare->DrawOutlineColour = kBlue;
    Ref<Picture> p = BlankPicture();
    Graphics& g = *p->Graphics();
    bare->Event_Draw(g);
    const InkBox ink = InkBounds(p);
    EXPECT_EQ(ink.left, 15) << AsciiMap(p);
    EXPECT_EQ(ink.right, 24);
    EXPECT_EQ(ink.top, 17);
    EXPECT_EQ(ink.bottom, 22);
    EXPECT_EQ(CountColor(p, kBlue, 0, 0, 40, 40), CountInk(p));
    EXPECT_EQ(At(p, 20, 20), kWhite);
    EXPECT_EQ(g.ForeColor(), kBlue);  // left on the surface for goDraw to restore

    // Over a filled circle: the rim turns blue, the inside stays red.
    const Ref<cNode> marked = NodeAt20("circle", false);
    marked->Highlight = true;
    marked->DrawOutlineColour = kBlue;
    const Ref<Picture> q = Draw(*marked);
    EXPECT_EQ(At(q, 20, 20), kRed);
    EXPECT_GT(CountColor(q, kBlue, 0, 0, 40, 40), 0);
    EXPECT_EQ(InkBounds(q).left, 15);
    EXPECT_EQ(InkBounds(q).right, 24);
}

TEST(NodeMarkers, LeavesItsPenSizeOnTheSurface)
{
    const Ref<cNode> n = NodeAt20("circle", true);
    n->PenSize = 4;
    Ref<Picture> p = BlankPicture();
    n->goDraw(p->Graphics());
    EXPECT_EQ(p->Graphics()->PenWidth(), 4);
    EXPECT_EQ(p->Graphics()->PenHeight(), 4);
    EXPECT_EQ(p->Graphics()->ForeColor(), kWhite);  // the colour is restored by goDraw
}

TEST(NodeMarkers, FailuresInsideAPaintShowOneMessageAfterIt)
{
    std::vector<Ref<cNode>> nodes;
    for (int i = 0; i < 50; ++i) nodes.push_back(NodeWithBrokenPolygon());
    Ref<Picture> p = BlankPicture();
    {
        const MessageBatch paint;
        for (const Ref<cNode>& n : nodes) n->goDraw(p->Graphics());
        EXPECT_EQ(Shown(), "");
    }
    EXPECT_EQ(Shown(), "Error. ObjectException in cNode draw");
    EXPECT_TRUE(TestMessages().debugLog.isEmpty());  // caught by the point, not by goDraw
}

// --- Hit test --------------------------------------------------------------------

struct HitCase {
    const char* shape;
    Integer left, top, width, height;
    Integer x, y;
    bool inside;
};

void PrintTo(const HitCase& c, std::ostream* os)
{
    *os << '"' << c.shape << "\" at " << c.left << "," << c.top << " size " << c.width << "x" << c.height << ", probe "
        << c.x << "," << c.y;
}

class NodeHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(NodeHitTest, TestsTheMarkerBox)
{
    const HitCase c = GetParam();
    const auto n = New<cNode>("", 0.0, 0.0, c.width, c.height, c.shape, nullptr, kRed, nullptr, false);
    n->Left = c.left;
    n->Top = c.top;
    EXPECT_EQ(n->IsWithIn(c.x, c.y), c.inside);
    n->Visible = false;  // not looked at
    EXPECT_EQ(n->IsWithIn(c.x, c.y), c.inside);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NodeHitTest,
    ::testing::Values(
        // A column's box starts at (Left, Top); both edges inside.
        HitCase{"bar", 5, 0, 10, 10, 5, 5, true}, HitCase{"bar", 5, 0, 10, 10, 15, 5, true},
        HitCase{"Bar", 5, 0, 10, 10, 4, 5, false}, HitCase{"bar", 5, 0, 10, 10, 16, 5, false},
        HitCase{"bar", 5, 0, 10, 10, 10, 10, true}, HitCase{"bar", 5, 0, 10, 10, 10, -1, false},
        // Centred boxes run from 7.5 to 12.5 for Left 10 and Width 5.
        HitCase{"circle", 10, 10, 5, 5, 8, 10, true}, HitCase{"circle", 10, 10, 5, 5, 12, 10, true},
        HitCase{"circle", 10, 10, 5, 5, 7, 10, false}, HitCase{"circle", 10, 10, 5, 5, 13, 10, false},
        HitCase{"", 10, 10, 5, 5, 10, 7, false}, HitCase{"square", 10, 10, 5, 5, 10, 12, true},
        // Extreme positions do not wrap around.
        HitCase{"bar", 2147483640, 0, 100, 10, 2147483647, 5, true},
        HitCase{"circle", -2147483647, 0, 10, 10, 2147483647, 0, false}));

TEST(NodeHitTest, PolygonIsTestedEvenForAPicturePoint)
{
    const PointList triangle{{15, 15}, {24, 15}, {15, 24}};
    auto n = New<cNode>("", 0.0, 0.0, 9, 9, "circle", MakePolygon<goPolygon>(triangle), kRed, NewPicture(10, 10, 32),
                        false);
    n->Left = n->Top = 20;
    EXPECT_TRUE(n->IsWithIn(17, 17));
    EXPECT_FALSE(n->IsWithIn(23, 23));  // inside the picture's box
}

TEST(NodeHitTest, FailureGivesFalseAndAMessage)
{
    const Ref<cNode> n = NodeWithBrokenPolygon();
    EXPECT_FALSE(n->IsWithIn(20, 20));
    EXPECT_EQ(Shown(), "Error. ObjectException");
}

// --- Move --------------------------------------------------------------------------

TEST(NodeMove, CentresThePolygonsBoxOnePixelUpAndLeftOfThePoint)
{
    const Ref<goPolygon> poly = MakePolygon<goPolygon>({{3, 7}, {23, 7}, {23, 17}, {3, 17}});  // 20 × 10
    const auto n = New<cNode>("", 0.0, 0.0, 20, 10, "", poly, kRed, nullptr, false);
    n->Move(100, 50);
    EXPECT_EQ(n->Left, 100);
    EXPECT_EQ(n->Top, 50);
    EXPECT_EQ(poly->LeftEdge(), 89);
    EXPECT_EQ(poly->TopEdge(), 44);
    EXPECT_EQ(poly->RightEdge(), 109);
    EXPECT_EQ(poly->BottomEdge(), 54);

    const Ref<cNode> plain = NodeAt20("circle", false);
    plain->Move(-5, 7);
    EXPECT_EQ(plain->Left, -5);
    EXPECT_EQ(plain->Top, 7);
}

TEST(NodeMove, FailureOfThePolygonKeepsThePosition)
{
    const Ref<cNode> n = NodeWithBrokenPolygon();
    n->Move(100, 50);
    EXPECT_EQ(n->Left, 20);
    EXPECT_EQ(n->Top, 20);
    EXPECT_EQ(Shown(), "Error. ObjectException");
}

// --- Turning ------------------------------------------------------------------------

TEST(NodeRotate, AccumulatesTheAngleAndWrapsOnceAbove359)
{
    const Ref<cNode> n = NodeAt20("circle", false);
    n->Rotate();
    n->Rotate();
    EXPECT_EQ(n->VerticalAngle, 180);

    const Ref<cNode> m = NodeAt20("circle", false);
    m->Rotate(400);
    EXPECT_EQ(m->VerticalAngle, 40);
    m->VerticalAngle = 0;
    m->Rotate(-30);
    EXPECT_EQ(m->VerticalAngle, -30);
    m->VerticalAngle = 720;
    m->RotateNode();
    EXPECT_EQ(m->VerticalAngle, 360);
    EXPECT_EQ(m->Width, 10);
    EXPECT_EQ(m->Height, 10);
}

TEST(NodeRotate, PolygonStandsAtTheAccumulatedAngle)
{
    const PointList arrow{{0, 0}, {20, 5}, {0, 10}};
    const Ref<goPolygon> expected = MakePolygon<goPolygon>(arrow);
    expected->RotateAroundCentre(180);

    const auto n = New<cNode>("", 0.0, 0.0, 20, 10, "", MakePolygon<goPolygon>(arrow), kRed, nullptr, false);
    n->Rotate();
    n->Rotate();  // 180 in all, not 90 + 180
    EXPECT_EQ(n->VerticalAngle, 180);
    EXPECT_EQ(PointsOf(*n->thePolygon), PointsOf(*expected));
    EXPECT_EQ(n->Width, 20);
    EXPECT_EQ(n->Height, 10);
}

// A turned polygon stands where Move puts a box of its size for the point, so a
// layout that moves the point again (as every layout moves a point whose place
// changed) leaves the marker where the turn put it, to the pixel.
TEST(NodeRotate, TurnedPolygonStandsWhereMovePutsIt)
{
    struct Case {
        PointList outline;
        Integer width, height, degrees, x, y;
    };
    const Case cases[] = {
        {{{6, 0}, {12, 20}, {0, 20}}, 12, 20, 30, 100, 50},
        {{{6, 0}, {12, 20}, {0, 20}}, 12, 20, 45, 100, 50},
        {{{0, 0}, {12, 5}, {4, 21}}, 12, 21, 90, 100, 50},
        {{{0, 0}, {12, 5}, {4, 21}}, 12, 21, 135, -100, -50},
    };
    for (const Case& c : cases) {
        const auto n = New<cNode>("", 0.0, 0.0, c.width, c.height, "", MakePolygon<goPolygon>(c.outline), kRed,
                                  nullptr, false);
        n->Move(c.x, c.y);
        n->Rotate(c.degrees);
        const PointList turned = PointsOf(*n->thePolygon);
        n->Move(c.x, c.y);
        EXPECT_EQ(PointsOf(*n->thePolygon), turned) << c.degrees;
    }
}

TEST(NodeRotate, APolygonWhoseBoundsFailShowsTheTurnsMessage)
{
    const Ref<cNode> n = NodeWithBrokenPolygon();
    EXPECT_NO_THROW(n->Rotate(45));
    EXPECT_EQ(n->VerticalAngle, 45);
    EXPECT_EQ(Shown(), "Error: Exception");
}

TEST(NodeRotate, PictureTurnsByQuarterTurnsAndIsNeverBlanked)
{
    const Ref<Picture> original = MarkedPicture();
    const auto n = New<cNode>("", 0.0, 0.0, 0, 0, "", nullptr, kRed, original, false);
    const auto other = New<cNode>("", 0.0, 0.0, 0, 0, "", nullptr, kRed, original, false);

    // An angle no quarter turn reaches keeps the picture itself.
    n->Rotate(45);
    EXPECT_EQ(n->NodePict, original);

    // 90 in all: a quarter turn clockwise, the top-left corner goes to the top-right.
    n->Rotate(45);
    ASSERT_NE(n->NodePict, original);
    EXPECT_EQ(n->NodePict->Width(), 10);
    EXPECT_EQ(n->NodePict->Height(), 30);
    EXPECT_EQ(At(n->NodePict, 9, 0), kRed);
    EXPECT_EQ(n->Width, 30);  // a turn never changes the size
    EXPECT_EQ(n->Height, 10);
    // The shared picture is not changed.
    EXPECT_EQ(other->NodePict, original);
    EXPECT_EQ(At(original, 0, 0), kRed);
    EXPECT_EQ(original->Width(), 30);
    EXPECT_EQ(Shown(), "");
}

TEST(NodeRotate, PictureHalfTurnIsATurnNotAMirror)
{
    const auto once = New<cNode>("", 0.0, 0.0, 0, 0, "", nullptr, kRed, MarkedPicture(), false);
    once->Rotate(180);
    const auto twice = New<cNode>("", 0.0, 0.0, 0, 0, "", nullptr, kRed, MarkedPicture(), false);
    twice->Rotate();
    twice->Rotate();
    for (const Ref<cNode>& n : {once, twice}) {
        EXPECT_EQ(n->VerticalAngle, 180);
        ASSERT_EQ(n->NodePict->Width(), 30);
        ASSERT_EQ(n->NodePict->Height(), 10);
        EXPECT_EQ(At(n->NodePict, 29, 9), kRed);
        EXPECT_EQ(At(n->NodePict, 0, 9), kWhite);
        EXPECT_EQ(CountColor(n->NodePict, kRed, 0, 0, 30, 10), 1);
    }

    // A whole turn back to 0 needs no new picture.
    const Ref<Picture> start = MarkedPicture();
    const auto full = New<cNode>("", 0.0, 0.0, 0, 0, "", nullptr, kRed, start, false);
    full->Rotate(360);
    EXPECT_EQ(full->VerticalAngle, 0);
    EXPECT_EQ(full->NodePict, start);
}

TEST(NodeRotate, ACloneCarriesItsTurn)
{
    const auto n = New<cNode>("", 0.0, 0.0, 0, 0, "", nullptr, kRed, MarkedPicture(), false);
    n->Rotate();
    const Ref<cNode> c = n->Clone();
    ASSERT_FALSE(c.IsNil());
    c->Rotate();  // 180 in all
    EXPECT_EQ(c->NodePict->Width(), 30);
    EXPECT_EQ(At(c->NodePict, 29, 9), kRed);
}

}  // namespace node_drawing_tests
