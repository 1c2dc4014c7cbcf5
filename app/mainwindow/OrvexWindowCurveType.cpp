// The Curve page's graph-type popup, the pie's three settings ("Pie Show
// Labels", "Pie Show %", "Scale") and the hidden depth and tilt fields with their
// arrows. Every store finds the curve afresh by the text of CurvePopupMenu; a
// text that names no curve stores nothing.
#include "app/mainwindow/OrvexWindow.h"

#include "chart/control/InterfaceGuards.h"
#include "chart/curves/cCurve.h"

#include "platform/Numeric.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct ScaleRow {
    const char* text;
    double fraction;
};

const std::array<ScaleRow, 4> kScaleRows{{{"100%", 1}, {"75%", 0.75}, {"50%", 0.5}, {"25%", 0.25}}};

// The curve that the popup's text names; nil for an empty text or a name that
// no curve has.
Ref<cCurve> NamedCurve(cOrvex& chart, const PopupMenu& popup)
{
    const String name = popup.Text();
    return name.isEmpty() ? Ref<cCurve>() : chart.GetCurve(name);
}

// A point drawn as a picture, taken off its picture while the curve's markers
// are sized, with the picture and the box it gets back afterwards.
struct PicturePoint {
    Ref<cNode> point;
    Ref<Picture> picture;
    Integer width;
    Integer height;
};

// Takes every picture off the curve's points and returns what each point gets
// back (GiveBack). A change of type is no change of size: a picture is drawn at
// its own size around its point, and the marker size given to the curve would
// scale it by that size over the point's width ("Radar Graph"'s 32-pixel
// aircraft, in 10-pixel boxes, would shrink to 10 pixels). Taken off, the
// pictures are left alone by that size, which the points' boxes take for the
// moment.
//
// Each point gets back the box it was drawn in, with one exception: after a
// column drawing (the curve's type before the change is a column type) the box
// is the bar's that the drawing left in the point, as thick as the Size control
// made it and as long as the point's value. There the point was drawn as that
// bar and its picture not at all; the picture, which the column drawing leaves
// as it is, holds the one size the point was drawn at as a picture. So the point
// takes its picture's size as its box, as the chart's sizing of a picture does.
// Kept, a bar's box would draw the picture away from its point and, on the
// other column type, make a bar as thick as the first one was long.
std::vector<PicturePoint> TakePicturesOff(cCurve& curve, Boolean barBoxes)
{
    std::vector<PicturePoint> taken;
    // Read, not handed out for writing; each point reports its own writes.
    const Array<Ref<cNode>>& points = curve.Node;
    for (Integer i = 1; i <= std::min(curve.NodeCount(), points.UBound()); ++i) {
        const Ref<cNode>& point = points(i);
        if (point.IsNil()) continue;
        const Ref<Picture> picture = point->NodePict;
        if (picture.IsNil()) continue;
        if (barBoxes)
            taken.push_back({point, picture, picture->Width(), picture->Height()});
        else
            taken.push_back({point, picture, point->Width, point->Height});
        point->NodePict = nullptr;
    }
    return taken;
}

void GiveBack(const std::vector<PicturePoint>& taken)
{
    for (const PicturePoint& p : taken) {
        p.point->NodePict = p.picture;
        p.point->Width = p.width;
        p.point->Height = p.height;
    }
}

// A field's number moved by a step; setting the text raises the field's own
// handler, which stores the value.
void Step(EditField& field, double step) { field.SetText(Str(Val(field.Text()) + step)); }

}  // namespace

void OrvexWindow::CurveTypePopupMenu_Open()
{
    if (OrvexCanvas->IgnoreChange) return;
    InterfaceGuards::Any(
        [&] {
            const cOrvex& chart = *OrvexCanvas;
            const std::array<std::pair<const char*, Integer>, 5> rows{{{"Cartesian", chart.k2DCartesian},
                                                                       {"Pie", chart.k2DPie},
                                                                       {"Column", chart.k2DColumn},
                                                                       {"Horizontal Column", chart.k2DColumnHorizontal},
                                                                       {"Polar Graph", chart.k2DPolar}}};
            for (const auto& [text, code] : rows) {
                CurveTypePopupMenu->AddRow(text);
                CurveTypePopupMenu->SetRowTag(CurveTypePopupMenu->ListCount() - 1, Str(code));
            }
        },
        "Error. Exception");
}

void OrvexWindow::CurveTypePopupMenu_Change()
{
    if (OrvexCanvas->IgnoreChange) return;
    InterfaceGuards::Any(
        [&] {
            // The pie controls follow the chosen row, before any curve is looked up.
            const Boolean pie = SameText(CurveTypePopupMenu->Text(), QStringLiteral("Pie"));
            PieShowLabelsCheckBox->SetEnabled(pie);
            PieShowPercLabelsCheckBox->SetEnabled(pie);
            PieScalePopupMenu->SetEnabled(pie);
            const Integer row = CurveTypePopupMenu->ListIndex();
            if (row == -1 || CurvePopupMenu->ListIndex() == -1) return;
            const Integer index = OrvexCanvas->GetCurveIndexFromCurveName(CurvePopupMenu->Text());
            if (index < 1 || index > OrvexCanvas->NumberOfCurves()) return;
            const Ref<cCurve> curve = OrvexCanvas->Curve(index);
            if (curve.IsNil()) return;
            const Integer type = toInt(Val(CurveTypePopupMenu->RowTag(row)));
            const Boolean changed = type != curve->CurveType;
            // A new type starts from plain square markers, at the size the Size
            // slider shows. A column drawing leaves each point holding its bar's
            // box, which would otherwise stay on as the marker (or as the
            // thickness of the other kind of bar). The size is given after the
            // type: on a vertical column curve it is the bars' width only, as
            // the slider's is there; every bar's length is its drawing's, set
            // anew at each drawing. Points drawn as pictures keep their pictures
            // at the size they were drawn at (TakePicturesOff).
            if (changed) curve->ChangeShapeAllNodes(QStringLiteral("square"), nullptr);
            const Boolean fromColumns =
                curve->CurveType == OrvexCanvas->k2DColumn || curve->CurveType == OrvexCanvas->k2DColumnHorizontal;
            curve->CurveType = type;
            if (changed) {
                // (Given back however the sizing ends: a sink may throw from
                // the message it shows.)
                struct PicturesBack {
                    std::vector<PicturePoint> pictures;
                    ~PicturesBack()
                    {
                        try {
                            GiveBack(pictures);
                        } catch (...) {
                            // (Only a failure to make a point's look: the
                            // point keeps its square.)
                        }
                    }
                } back{TakePicturesOff(*curve, fromColumns)};
                curve->ChangeSizeAllNodes(Slider1->Value(), Slider1->Value());
            }
            OrvexCanvas->ChartResized();
        },
        "Error. An exception has occured");
}

void OrvexWindow::PieShowLabelsCheckBox_Action()
{
    if (OrvexCanvas->IgnoreChange) return;
    const Ref<cCurve> curve = NamedCurve(*OrvexCanvas, *CurvePopupMenu);
    if (!curve.IsNil()) curve->ShowNodeLabels = PieShowLabelsCheckBox->Value();
    OrvexCanvas->DrawGraph();
}

void OrvexWindow::PieShowPercLabelsCheckBox_Action()
{
    if (OrvexCanvas->IgnoreChange) return;
    const Ref<cCurve> curve = NamedCurve(*OrvexCanvas, *CurvePopupMenu);
    if (!curve.IsNil()) curve->PieShowPercentages = PieShowPercLabelsCheckBox->Value();
    OrvexCanvas->DrawGraph();
}

void OrvexWindow::PieScalePopupMenu_Open()
{
    for (const ScaleRow& row : kScaleRows) {
        PieScalePopupMenu->AddRow(row.text);
        PieScalePopupMenu->SetRowTag(PieScalePopupMenu->ListCount() - 1, row.fraction);
    }
}

void OrvexWindow::PieScalePopupMenu_Change()
{
    const Integer row = PieScalePopupMenu->ListIndex();
    if (OrvexCanvas->IgnoreChange || row < 0) return;
    const Ref<cCurve> curve = NamedCurve(*OrvexCanvas, *CurvePopupMenu);
    if (!curve.IsNil()) curve->PieScale = Val(PieScalePopupMenu->RowTag(row));
    // A pie's slices are shaped when the chart is laid out, so a new scale needs
    // a layout to show; a repaint alone would keep the old slices.
    OrvexCanvas->ChartResized();
}

// The depth and tilt fields store under the loading guard too (the loader's
// value goes back into the curve); only the redraw waits for the guard.
void OrvexWindow::DepthEditField_TextChange()
{
    const Ref<cCurve> curve = NamedCurve(*OrvexCanvas, *CurvePopupMenu);
    if (!curve.IsNil()) curve->DepthOffSet = toInt(Val(DepthEditField->Text()));
    if (!OrvexCanvas->IgnoreChange) OrvexCanvas->DrawGraph();
}

void OrvexWindow::DepthLittleArrows_Up() { Step(*DepthEditField, 1.0); }
void OrvexWindow::DepthLittleArrows_Down() { Step(*DepthEditField, -1.0); }

// Typed input stays within 0 to 1; text set by code (the arrows) is not bound.
void OrvexWindow::TiltScaleEditField_Open()
{
    TiltScaleEditField->IsIntegerOnly = false;
    TiltScaleEditField->maxDouble = 1.0;
    TiltScaleEditField->minDouble = 0.0;
}

void OrvexWindow::TiltScaleEditField_TextChange()
{
    const Ref<cCurve> curve = NamedCurve(*OrvexCanvas, *CurvePopupMenu);
    if (!curve.IsNil()) curve->PieTiltScale = Val(TiltScaleEditField->Text());
    if (!OrvexCanvas->IgnoreChange) OrvexCanvas->DrawGraph();
}

void OrvexWindow::TiltLittleArrows_Up() { Step(*TiltScaleEditField, 0.1); }
void OrvexWindow::TiltLittleArrows_Down() { Step(*TiltScaleEditField, -0.1); }
