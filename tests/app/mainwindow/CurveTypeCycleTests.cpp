// The Curve page's type popup cycled through the column types and back to
// "Cartesian" on the "Simple" demonstration, with keys on the real controls: the
// markers come back as they were before the columns, at the size the Size slider
// shows, and the column drawings make their bars as they do when chosen straight
// from "Cartesian". On "Radar Graph" the aircraft pictures come back to
// "Polar Graph" at the size they were drawn at.
#include "CurveControlsFixture.h"

#include "platform/Graphics.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace curve_type_cycle_tests {

namespace {

// The colour of the "Simple" demonstration's markers.
const Color kMarker = RGB(0, 0, 0);

using SizeList = std::vector<std::pair<Integer, Integer>>;

class CurveTypeCycleTest : public CurveControlsFixture {
protected:
    void SetUp() override
    {
        CurveControlsFixture::SetUp();
        ChooseCurve("Simple", "Untitled Curve");
        curve = CurveNamed("Untitled Curve");
        ASSERT_FALSE(curve.IsNil());
        ASSERT_EQ(window->Slider1->Value(), 5);
        // The curve's type after each change of the type popup.
        Handler<void()>& change = window->CurveTypePopupMenu->Change;
        shown = std::move(change);
        change = [this] {
            shown();
            visited.push_back(curve->CurveType);
        };
    }
    void TearDown() override
    {
        if (!window.IsNil()) window->CurveTypePopupMenu->Change = std::move(shown);
        CurveControlsFixture::TearDown();
    }
    // Page Up on the Size slider: 5 + 10.
    void SizeUp()
    {
        ShowPageOf(*window->Slider1);
        QTest::keyClick(window->Slider1->Widget(), Qt::Key_PageUp);
        ASSERT_EQ(window->Slider1->Value(), 15);
    }
    // Opens the closed popup with F4 and picks the row in its list with Home, Down
    // and Return, as a user does with the keys.
    void Pick(PopupMenu& popup, const char* row)
    {
        ShowPageOf(popup);
        auto* box = qobject_cast<QComboBox*>(popup.Widget());
        ASSERT_NE(box, nullptr);
        const int index = box->findText(row);
        ASSERT_GE(index, 0) << row;
        QTest::keyClick(box, Qt::Key_F4);
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(list->isVisible());
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_FALSE(list->isVisible());
        ASSERT_EQ(popup.Text(), row);
    }
    // Every point's width and height.
    SizeList Sizes() const
    {
        SizeList sizes;
        for (Integer i = 1; i <= curve->NodeCount(); ++i)
            sizes.emplace_back(curve->Node(i)->Width, curve->Node(i)->Height);
        return sizes;
    }
    // Pixels of the marker colour in the square of side 2 × size + 1 around each point.
    std::vector<int> InkAroundPoints(Integer size) const
    {
        std::vector<int> ink;
        for (Integer i = 1; i <= curve->NodeCount(); ++i) {
            const cNode& node = *curve->Node(i);
            ink.push_back(Count(node.Left - size, node.Top - size, 2 * size + 1, 2 * size + 1, kMarker));
        }
        return ink;
    }

    Ref<cCurve> curve;
    Handler<void()> shown;
    std::vector<Integer> visited;
};

struct Cycle {
    const char* name;
    bool sizeUp;  // the Size slider at 15 rather than the points' own 5
    std::vector<const char*> rows;
    std::vector<Integer> types;  // the curve's type after each change
};
void PrintTo(const Cycle& c, std::ostream* os) { *os << c.name; }

class CurveTypeCycleMarkersTest : public CurveTypeCycleTest, public ::testing::WithParamInterface<Cycle> {};

}  // namespace

// Square markers of the slider's size before the cycle (what a change of type
// makes of the markers); after it every point has that size again, and the
// chart's picture holds exactly as many pixels of the marker colour, in the same
// places.
TEST_P(CurveTypeCycleMarkersTest, MarkersComeBackAtTheSliderSize)
{
    const Cycle& c = GetParam();
    if (c.sizeUp) SizeUp();
    const Integer size = window->Slider1->Value();
    Pick(*window->PopupMenu1, "square");
    const SizeList sizes = Sizes();
    ASSERT_EQ(sizes, SizeList(6, {size, size}));
    const int before = CountAll(kMarker);
    const std::vector<int> around = InkAroundPoints(size);
    ASSERT_GE(around[3], size * size);

    for (const char* row : c.rows) Pick(*window->CurveTypePopupMenu, row);
    EXPECT_EQ(visited, c.types);
    EXPECT_EQ(Sizes(), sizes);
    EXPECT_EQ(CountAll(kMarker), before);
    EXPECT_EQ(InkAroundPoints(size), around);
    for (Integer i = 1; i <= curve->NodeCount(); ++i) {
        EXPECT_EQ(String(curve->Node(i)->Shape), "square");
        EXPECT_EQ(Pixel(curve->Node(i)->Left, curve->Node(i)->Top), kMarker);
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cycles, CurveTypeCycleMarkersTest,
    ::testing::Values(Cycle{"BothColumnTypes", false, {"Column", "Horizontal Column", "Cartesian"}, {3, 5, 1}},
                      Cycle{"Column", false, {"Column", "Cartesian"}, {3, 1}},
                      Cycle{"BothColumnTypesAtSize15", true, {"Column", "Horizontal Column", "Cartesian"}, {3, 5, 1}},
                      Cycle{"ColumnAtSize15", true, {"Column", "Cartesian"}, {3, 1}}),
    [](const ::testing::TestParamInfo<Cycle>& info) { return std::string(info.param.name); });

// A column type reached through the other one draws the same bars as when chosen
// straight from "Cartesian": vertical bars as wide as the slider's size, horizontal
// bars as high, each as long as the column drawing makes it.
TEST_F(CurveTypeCycleTest, ColumnsDrawTheSameBarsWhicheverTypeCameBefore)
{
    struct Case {
        const char* what;
        std::vector<const char*> rows;  // chosen in turn from "Cartesian"; the last is drawn
        bool vertical;
    };
    const Case cases[] = {
        {"column", {"Column"}, true},
        {"column after horizontal", {"Horizontal Column", "Column"}, true},
        {"horizontal", {"Horizontal Column"}, false},
        {"horizontal after column", {"Column", "Horizontal Column"}, false},
    };
    int straight[2] = {-1, -1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The demonstration made anew; loading its curve leaves the type popup on no row.
        ChooseCurve("Simple", "Untitled Curve");
        curve = CurveNamed("Untitled Curve");
        SizeUp();
        for (const char* row : c.rows) Pick(*window->CurveTypePopupMenu, row);
        const cGraphObject& region = Region();
        for (Integer i = 1; i <= curve->NodeCount(); ++i) {
            const cNode& bar = *curve->Node(i);
            EXPECT_EQ(String(bar.Shape), "Bar");
            if (c.vertical) {
                // Standing on the region's bottom, as high as the point's row is above it.
                EXPECT_EQ(bar.Width, 15);
                EXPECT_EQ(bar.Top + bar.Height, region.Top + region.Height);
            } else {
                // Running right from the region's left edge, X × the axis's scale long.
                EXPECT_EQ(bar.Height, 15);
                EXPECT_EQ(bar.Left, region.Left);
                EXPECT_EQ(bar.Width, toInt(bar.XValue * Chart().Xaxis->PixelsPerUnit));
            }
        }
        const int ink = CountAll(kMarker);
        EXPECT_GT(ink, 0);
        int& first = straight[c.vertical ? 0 : 1];
        if (first < 0)
            first = ink;
        else
            EXPECT_EQ(ink, first);
        EXPECT_TRUE(TestMessages().messages.isEmpty());
    }
}

// Points drawn as pictures ("Complex", "Growth curve": 20 by 30 pictures, the
// slider at 20): after the column types each picture has its own size again and
// each point's box is its picture's, whatever bar the point stood for.
TEST_F(CurveTypeCycleTest, PicturesKeepTheirSizeAfterTheColumnTypes)
{
    const std::vector<const char*> cycles[] = {{"Column", "Horizontal Column", "Cartesian"},
                                               {"Horizontal Column", "Cartesian"},
                                               {"Column", "Cartesian"}};
    for (const std::vector<const char*>& rows : cycles) {
        SCOPED_TRACE(rows.front() + std::string(" … ") + rows.back());
        ChooseCurve("Complex", "Growth curve");
        curve = CurveNamed("Growth curve");
        ASSERT_EQ(window->Slider1->Value(), 20);
        const SizeList sizes = Sizes();
        ASSERT_EQ(sizes, SizeList(std::size_t(curve->NodeCount()), {20, 30}));
        for (const char* row : rows) Pick(*window->CurveTypePopupMenu, row);
        EXPECT_EQ(Sizes(), sizes);
        for (Integer i = 1; i <= curve->NodeCount(); ++i) {
            const Ref<Picture> picture = curve->Node(i)->NodePict;
            ASSERT_FALSE(picture.IsNil());
            EXPECT_EQ(picture->Width(), 20);
            EXPECT_EQ(picture->Height(), 30);
        }
        EXPECT_TRUE(TestMessages().messages.isEmpty());
    }
}

namespace {

// "Radar Graph"'s aircraft as the test draws them: 32 by 32 pictures, each a
// cross of its own colour (192 pixels), the first on white (drawn see-through),
// the other two on black. The builder gives the points 10 by 10 boxes, so the
// pictures are larger than their boxes.
const Color kYellowJet = RGB(255, 128, 0);
const Color kBlueJet = RGB(48, 120, 255);
constexpr Integer kJet = 32;
constexpr int kJetPixels = 24 * 4 + 4 * 28 - 4 * 4;

Ref<Picture> Jet(Color ground, Color body)
{
    const Ref<Picture> jet = NewPicture(kJet, kJet, 32);
    Graphics& g = *jet->Graphics();
    g.SetForeColor(ground);
    g.FillRect(0, 0, kJet, kJet);
    g.SetForeColor(body);
    g.FillRect(4, 14, 24, 4);  // wings
    g.FillRect(14, 2, 4, 28);  // body
    return jet;
}

struct RadarCycle {
    const char* name;
    std::vector<const char*> rows;
    std::vector<Integer> types;  // the curve's type after each change
    Integer box;                 // each point's width and height after the cycle
};
void PrintTo(const RadarCycle& c, std::ostream* os) { *os << c.name; }

class RadarTypeCycleTest : public CurveTypeCycleTest, public ::testing::WithParamInterface<RadarCycle> {
protected:
    // The colour of point i's jet.
    static Color JetOf(Integer i) { return i == 1 ? kYellowJet : kBlueJet; }
    // Pixels of point i's jet colour in the square its picture covers when the
    // point's box is box by box.
    int JetAround(Integer i, Integer box) const
    {
        const cNode& point = *curve->Node(i);
        return Count(point.Left - box / 2, point.Top - box / 2, kJet, kJet, JetOf(i));
    }
};

}  // namespace

// The type taken through other types and back to "Polar Graph" on "Radar
// Graph": every aircraft keeps its picture, unscaled, and the chart shows as
// many pixels of each jet as before. Each point keeps its box when no column
// type came last; after a column type (where the point was a bar) the box is
// the picture's own, and the picture is drawn whole around the point.
TEST_P(RadarTypeCycleTest, AircraftKeepTheSizeTheyWereDrawnAt)
{
    const RadarCycle& c = GetParam();
    resources->pictures[178] = Jet(RGB(255, 255, 255), kYellowJet);
    resources->pictures[179] = Jet(RGB(0, 0, 0), kBlueJet);
    window->AnimateWaveCheckBox->SetValue(false);
    ChooseCurve("Radar Graph", "Attack aircraft");
    curve = CurveNamed("Attack aircraft");
    ASSERT_FALSE(curve.IsNil());
    visited.clear();  // the changes the loading of the curves raised
    ASSERT_EQ(curve->NodeCount(), 3);
    ASSERT_EQ(window->Slider1->Value(), 10);
    std::vector<Ref<Picture>> pictures;
    for (Integer i = 1; i <= 3; ++i) pictures.push_back(curve->Node(i)->NodePict);
    ASSERT_EQ(Sizes(), SizeList(3, {10, 10}));
    const Ref<Picture> before = Chart().CachePicture;
    ASSERT_EQ(CountAll(kYellowJet), kJetPixels);
    ASSERT_EQ(CountAll(kBlueJet), 2 * kJetPixels);
    for (Integer i = 1; i <= 3; ++i) ASSERT_EQ(JetAround(i, 10), kJetPixels) << i;

    for (const char* row : c.rows) Pick(*window->CurveTypePopupMenu, row);
    EXPECT_EQ(visited, c.types);
    EXPECT_EQ(Sizes(), SizeList(3, {c.box, c.box}));
    for (Integer i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const Ref<Picture>& picture = curve->Node(i)->NodePict;
        EXPECT_EQ(picture.Raw(), pictures[std::size_t(i - 1)].Raw());
        ASSERT_FALSE(picture.IsNil());
        EXPECT_EQ(picture->Width(), kJet);
        EXPECT_EQ(picture->Height(), kJet);
        EXPECT_EQ(JetAround(i, c.box), kJetPixels);
    }
    EXPECT_EQ(CountAll(kYellowJet), kJetPixels);
    EXPECT_EQ(CountAll(kBlueJet), 2 * kJetPixels);
    // With the boxes kept, the chart is drawn as before, pixel for pixel.
    if (c.box == 10) {
        EXPECT_TRUE(SamePixels(Chart().CachePicture, before));
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cycles, RadarTypeCycleTest,
    ::testing::Values(
        RadarCycle{
            "EveryRow", {"Cartesian", "Pie", "Column", "Horizontal Column", "Polar Graph"}, {1, 2, 3, 5, 6}, kJet},
        RadarCycle{"WithoutColumns", {"Cartesian", "Pie", "Polar Graph"}, {1, 2, 6}, 10},
        RadarCycle{"Column", {"Column", "Polar Graph"}, {3, 6}, kJet},
        RadarCycle{"HorizontalColumn", {"Horizontal Column", "Polar Graph"}, {5, 6}, kJet},
        RadarCycle{"ColumnsThenCartesian", {"Column", "Horizontal Column", "Cartesian", "Polar Graph"}, {3, 5, 1, 6},
                   kJet}),
    [](const ::testing::TestParamInfo<RadarCycle>& info) { return std::string(info.param.name); });

}  // namespace curve_type_cycle_tests
