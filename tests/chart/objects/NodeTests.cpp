// The data point's fields and life cycle: the two constructors, Clone, Close and
// Destructor.
#include "PolygonTestHelpers.h"

#include "chart/control/cOrvex.h"
#include "chart/objects/cNode.h"
#include "platform/Picture.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

namespace node_tests {

namespace {

const Color kRed = RGB(255, 0, 0);
const Color kBlue = RGB(0, 0, 255);

// A 20 × 10 box outline at (0, 0).
Ref<goPolygon> Box20x10() { return MakePolygon<goPolygon>({{0, 0}, {20, 0}, {20, 10}, {0, 10}}); }

// A marker polygon whose sizing or copying fails, as a broken polygon would.
class FailingPolygon : public goPolygon {
public:
    void Resize(Double, Double) override { throw OutOfBoundsException(); }
    Ref<goPolygon> ClonePoly() override { throw NilObjectException(); }
};

// The messages shown so far, one per line.
std::string Shown() { return TestMessages().messages.join("\n").toStdString(); }

Ref<cNode> PlainNode() { return New<cNode>("p", 1.5, 2.5, 6, 8, "square", nullptr, kRed, nullptr, false); }

// The values most points never set (Z, the pie share, the weighted work values,
// the date) take no room until one is set, and read as zero until then.
TEST(NodeRareValues, ReadZeroUntilSetAndAreKeptApartOnlyOnceSet)
{
    const Ref<cNode> n = New<cNode>(1.0, 2.0);
    EXPECT_EQ(n->rare_.Get(), nullptr);
    EXPECT_EQ(Double(n->ZValue), 0.0);
    EXPECT_TRUE(n->DateX.IsNil());
    // Writing zero, as the constructors and Close do, keeps them out.
    n->piePercentage = 0.0;
    n->DateX = nullptr;
    EXPECT_EQ(n->rare_.Get(), nullptr);

    n->ZValue = 3.5;
    n->xScaledDistance += 2.0;
    const Ref<Date> d = New<Date>(2020, 5, 17);
    n->DateX = d;
    ASSERT_NE(n->rare_.Get(), nullptr);
    EXPECT_EQ(Double(n->ZValue), 3.5);
    EXPECT_EQ(Double(n->xScaledDistance), 2.0);
    EXPECT_EQ(n->DateX.Raw(), d.Raw());
    EXPECT_EQ(n->DateX->Year(), 2020);
    // Each field is its own: the others still read zero.
    EXPECT_EQ(Double(n->ZError), 0.0);
    EXPECT_EQ(Double(n->yValueWeighted), 0.0);

    // Another point's values are its own.
    const Ref<cNode> m = New<cNode>(0.0, 0.0);
    m->ZValue = n->ZValue;
    n->ZValue = 1.0;
    EXPECT_EQ(Double(m->ZValue), 3.5);
}

}  // namespace

TEST(NodeConstruction, FullConstructorSetsItsFieldsAndLeavesTheRestAtCreationValues)
{
    const Ref<cNode> n = PlainNode();
    EXPECT_EQ(n->Text, "p");
    EXPECT_EQ(n->XValue, 1.5);
    EXPECT_EQ(n->YValue, 2.5);
    EXPECT_EQ(n->Width, 6);
    EXPECT_EQ(n->Height, 8);
    EXPECT_EQ(n->Shape, "square");
    EXPECT_EQ(n->goForeColor, kRed);
    EXPECT_FALSE(n->Transparent);
    EXPECT_EQ(n->ErrorBarCapWidth, -1);
    EXPECT_EQ(n->PenSize, 1);
    EXPECT_EQ(n->Left, 0);
    EXPECT_EQ(n->Top, 0);
    EXPECT_TRUE(n->BaseOX.IsNil());
    EXPECT_TRUE(n->thePolygon.IsNil());
    EXPECT_TRUE(n->NodePict.IsNil());
    EXPECT_TRUE(n->DateX.IsNil());
    EXPECT_FALSE(n->Highlight);
    EXPECT_FALSE(n->ShowErrorBars);
    EXPECT_EQ(n->ZValue, 0.0);
    EXPECT_EQ(n->ZError, 0.0);
    EXPECT_EQ(n->piePercentage, 0.0);
    EXPECT_EQ(n->XErrorLowerLimit + n->XErrorUpperLimit + n->YErrorLowerLimit + n->YErrorUpperLimit, 0.0);
    EXPECT_EQ(n->yErrorInverseSquare + n->yValueWeighted + n->XvalueWeighted + n->xWeightedDistance +
                  n->xScaledDistance,
              0.0);
    // The base's display defaults.
    EXPECT_TRUE(n->Visible);
    EXPECT_EQ(n->VerticalAngle, 0);
    EXPECT_FALSE(n->HasShadow);
    EXPECT_EQ(n->ShadowDistance, 5);
    EXPECT_EQ(Shown(), "");
}

TEST(NodeConstruction, ShortConstructorMakesABlack2x2CapitalCircle)
{
    const Ref<cNode> n = New<cNode>(3.0, -4.0);
    EXPECT_EQ(n->Text, "");
    EXPECT_EQ(n->XValue, 3.0);
    EXPECT_EQ(n->YValue, -4.0);
    EXPECT_EQ(n->Shape, "Circle");
    EXPECT_EQ(n->goForeColor, RGB(0, 0, 0));
    EXPECT_EQ(n->Width, 2);
    EXPECT_EQ(n->Height, 2);
    EXPECT_FALSE(n->Transparent);
    EXPECT_FALSE(n->Highlight);
    EXPECT_EQ(n->ErrorBarCapWidth, -1);
    EXPECT_EQ(n->PenSize, 1);
    EXPECT_TRUE(n->thePolygon.IsNil());
    EXPECT_TRUE(n->NodePict.IsNil());
    EXPECT_TRUE(n->BaseOX.IsNil());
}

TEST(NodeConstruction, PictureGivesItsSizeAndIsMadeTransparentWhateverTheArgumentSays)
{
    const Ref<Picture> p = NewPicture(7, 3, 32);
    const auto n = New<cNode>("", 0.0, 0.0, 50, 50, "circle", nullptr, kRed, p, false);
    EXPECT_EQ(n->NodePict, p);
    EXPECT_EQ(n->Width, 7);
    EXPECT_EQ(n->Height, 3);
    EXPECT_FALSE(n->Transparent);
    EXPECT_EQ(p->Transparent(), 1);
}

TEST(NodeConstruction, PolygonIsKeptSizedToTheArgumentsAndGivesItsBoundingBox)
{
    // Already 20 × 10: a size of exactly the box leaves the points alone, and the
    // point's size is the box's span (20, not 21).
    const Ref<goPolygon> same = Box20x10();
    const auto n = New<cNode>("", 0.0, 0.0, 20, 10, "circle", same, kRed, nullptr, false);
    EXPECT_EQ(n->thePolygon, same);
    EXPECT_EQ(PointsOf(*same), (PointList{{0, 0}, {20, 0}, {20, 10}, {0, 10}}));
    EXPECT_EQ(n->Width, 20);
    EXPECT_EQ(n->Height, 10);

    // With a picture as well: the polygon is sized to the arguments, not the picture.
    const Ref<goPolygon> grown = Box20x10();
    const auto m = New<cNode>("", 0.0, 0.0, 40, 20, "circle", grown, kRed, NewPicture(7, 3, 32), false);
    EXPECT_EQ(m->thePolygon, grown);
    EXPECT_EQ(grown->RightEdge() - grown->LeftEdge(), 40);
    EXPECT_EQ(grown->BottomEdge() - grown->TopEdge(), 20);
    EXPECT_EQ(m->Width, 40);
    EXPECT_EQ(m->Height, 20);

    // The same object: a later change of the polygon is the point's marker.
    grown->MoveBy(5, 0);
    EXPECT_EQ(m->thePolygon->LeftEdge(), grown->LeftEdge());
}

TEST(NodeConstruction, FailureShowsItsMessageAndKeepsWhatWasSet)
{
    const auto n = New<cNode>("t", 1.0, 2.0, 9, 4, "circle", New<FailingPolygon>(), kRed, nullptr, false);
    EXPECT_EQ(Shown(), "Error. ObjectException in cNode constructor");
    EXPECT_EQ(n->Text, "t");
    EXPECT_EQ(n->ErrorBarCapWidth, -1);
    EXPECT_EQ(n->Width, 9);  // the polygon's box never replaced it
    EXPECT_FALSE(n->thePolygon.IsNil());
}

TEST(NodeClone, CopiesTheSettingsAndSharesPictureDateAndChart)
{
    cOrvex chart;
    const Ref<Picture> pict = NewPicture(6, 4, 32);
    const auto n = New<cNode>("label", 1.0, 2.0, 5, 5, "ring", nullptr, kRed, pict, true);
    n->Width = 11;  // changed after construction: the copy keeps 11, not the picture's 6
    n->Height = 13;
    n->Left = 40;
    n->Top = 50;
    n->BaseOX = &chart;
    n->DateX = New<Date>(2020, 5, 17);
    n->ZValue = 3.0;
    n->ZError = 9.0;
    n->yValueWeighted = 9.0;
    n->XErrorLowerLimit = 1.0;
    n->XErrorUpperLimit = 2.0;
    n->YErrorLowerLimit = 3.0;
    n->YErrorUpperLimit = 4.0;
    n->ErrorBarCapWidth = 5;
    n->Highlight = true;
    n->ShowErrorBars = true;
    n->piePercentage = 12.5;
    n->PenSize = 3;
    n->VerticalAngle = 30;
    n->DrawOutline = true;
    n->DrawOutlineColour = kBlue;
    n->OutLinePatternString = "1100";
    n->IsDraggable = true;
    n->TextFont = "Serif";
    n->TextSize = 17;
    n->SteepnessFactor = 120;
    n->HasShadow = true;
    n->ShadowDistance = 9;

    const Ref<cNode> c = n->Clone();
    ASSERT_FALSE(c.IsNil());
    EXPECT_NE(c.Raw(), n.Raw());
    EXPECT_EQ(c->Text, "label");
    EXPECT_EQ(c->Shape, "ring");
    EXPECT_TRUE(c->Transparent);
    EXPECT_EQ(c->goForeColor, kRed);
    EXPECT_EQ(c->Width, 11);
    EXPECT_EQ(c->Height, 13);
    EXPECT_EQ(c->Left, 40);
    EXPECT_EQ(c->Top, 50);
    EXPECT_EQ(c->NodePict, pict);
    EXPECT_EQ(c->DateX, n->DateX);
    EXPECT_EQ(c->BaseOX.Raw(), &chart);
    EXPECT_EQ(c->ZValue, 3.0);
    EXPECT_EQ(c->XErrorLowerLimit, 1.0);
    EXPECT_EQ(c->XErrorUpperLimit, 2.0);
    EXPECT_EQ(c->YErrorLowerLimit, 3.0);
    EXPECT_EQ(c->YErrorUpperLimit, 4.0);
    EXPECT_EQ(c->ErrorBarCapWidth, 5);
    EXPECT_TRUE(c->Highlight);
    EXPECT_TRUE(c->ShowErrorBars);
    EXPECT_EQ(c->piePercentage, 12.5);
    EXPECT_EQ(c->PenSize, 3);
    EXPECT_EQ(c->VerticalAngle, 30);
    EXPECT_TRUE(c->DrawOutline);
    EXPECT_EQ(c->DrawOutlineColour, kBlue);
    EXPECT_EQ(c->OutLinePatternString, "1100");
    EXPECT_TRUE(c->IsDraggable);
    EXPECT_EQ(c->TextFont, "Serif");
    EXPECT_EQ(c->TextSize, 17);
    EXPECT_EQ(c->SteepnessFactor, 120);
    // Not copied: shadow settings, ZError and the weighted work values.
    EXPECT_FALSE(c->HasShadow);
    EXPECT_EQ(c->ShadowDistance, 5);
    EXPECT_EQ(c->ZError, 0.0);
    EXPECT_EQ(c->yValueWeighted, 0.0);
}

TEST(NodeClone, LeavesTheSourceAndWhatItSharesUntouched)
{
    // The point's size no longer matches its polygon's box: copying must not resize
    // the source's polygon (the legend copies points on every redraw).
    const Ref<goPolygon> poly = Box20x10();
    const auto n = New<cNode>("", 0.0, 0.0, 20, 10, "", poly, kRed, nullptr, false);
    n->Width = 40;
    n->Height = 30;

    const Ref<cNode> c = n->Clone();
    ASSERT_FALSE(c.IsNil());
    EXPECT_EQ(PointsOf(*poly), (PointList{{0, 0}, {20, 0}, {20, 10}, {0, 10}}));
    EXPECT_EQ(n->thePolygon, poly);
    // The copy has a polygon of its own, sized to the source's size.
    ASSERT_FALSE(c->thePolygon.IsNil());
    EXPECT_NE(c->thePolygon, poly);
    EXPECT_EQ(c->thePolygon->RightEdge() - c->thePolygon->LeftEdge(), 40);
    EXPECT_EQ(c->thePolygon->BottomEdge() - c->thePolygon->TopEdge(), 30);
    c->thePolygon->MoveBy(100, 0);
    EXPECT_EQ(poly->LeftEdge(), 0);

    // The shared picture's mode stays as the source's drawing left it.
    const Ref<Picture> pict = NewPicture(4, 4, 32);
    const auto p = New<cNode>("", 0.0, 0.0, 4, 4, "", nullptr, kRed, pict, false);
    pict->SetTransparent(0);
    ASSERT_FALSE(p->Clone().IsNil());
    EXPECT_EQ(pict->Transparent(), 0);
    EXPECT_EQ(Shown(), "");
}

TEST(NodeClone, FailureGivesNilAndOneMessage)
{
    const auto n = New<cNode>("", 0.0, 0.0, 4, 4, "", nullptr, kRed, nullptr, false);
    n->thePolygon = New<FailingPolygon>();
    EXPECT_TRUE(n->Clone().IsNil());
    EXPECT_EQ(Shown(), "Error. ObjectException");
}

TEST(NodeClose, EmptiesThePointButKeepsPositionPenChartAndValuesItDoesNotOwn)
{
    cOrvex chart;
    const auto n = New<cNode>("x", 1.0, 2.0, 20, 10, "circle", Box20x10(), kRed, NewPicture(3, 3, 32), false);
    n->BaseOX = &chart;
    n->Left = 7;
    n->Top = 8;
    n->PenSize = 4;
    n->ZValue = 6.0;
    n->DateX = New<Date>(2021, 1, 2);
    n->BackGroundPicture = NewPicture(2, 2, 32);
    n->Highlight = true;
    n->ShowErrorBars = true;
    n->XErrorUpperLimit = 1.0;
    n->piePercentage = 3.0;
    n->VerticalAngle = 90;
    n->goForeColor = kBlue;

    n->Close();
    EXPECT_TRUE(n->Transparent);
    EXPECT_EQ(n->Shape, "");
    EXPECT_EQ(n->Text, "");
    EXPECT_EQ(n->Width, 0);
    EXPECT_EQ(n->Height, 0);
    EXPECT_EQ(n->ErrorBarCapWidth, -1);
    EXPECT_EQ(n->XValue, 0.0);
    EXPECT_EQ(n->YValue, 0.0);
    EXPECT_TRUE(n->thePolygon.IsNil());
    EXPECT_TRUE(n->NodePict.IsNil());
    EXPECT_TRUE(n->BackGroundPicture.IsNil());
    EXPECT_FALSE(n->Highlight);
    EXPECT_FALSE(n->ShowErrorBars);
    EXPECT_EQ(n->XErrorUpperLimit, 0.0);
    EXPECT_EQ(n->piePercentage, 0.0);
    EXPECT_EQ(n->VerticalAngle, 0);                   // goInit
    EXPECT_EQ(n->goForeColor, RGB(255, 255, 255));  // goInit
    // Kept.
    EXPECT_EQ(n->PenSize, 4);
    EXPECT_EQ(n->BaseOX.Raw(), &chart);
    EXPECT_EQ(n->Left, 7);
    EXPECT_EQ(n->Top, 8);
    EXPECT_EQ(n->ZValue, 6.0);
    EXPECT_FALSE(n->DateX.IsNil());
}

TEST(NodeClose, DestructorReleasesPolygonChartAndBackgroundPicture)
{
    cOrvex chart;
    const auto n = New<cNode>("", 0.0, 0.0, 20, 10, "", Box20x10(), kRed, nullptr, false);
    n->BaseOX = &chart;
    n->BackGroundPicture = NewPicture(2, 2, 32);
    n->Destructor();
    EXPECT_TRUE(n->thePolygon.IsNil());
    EXPECT_TRUE(n->BaseOX.IsNil());
    EXPECT_TRUE(n->BackGroundPicture.IsNil());
}

}  // namespace node_tests
