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

// Every point drawn as a picture takes its picture's size as its box again. A
// size given to a picture scales it by that size over the point's width, and a
// column drawing leaves its bar's box in the point: without this, a picture that
// a horizontal bar as long as 300 pixels stood for would shrink to a few pixels.
void GivePicturesTheirBoxes(cCurve& curve)
{
    // Read, not handed out for writing; each point reports its own writes.
    const Array<Ref<cNode>>& points = curve.Node;
    for (Integer i = 1; i <= std::min(curve.NodeCount(), points.UBound()); ++i) {
        const Ref<cNode>& point = points(i);
        if (point.IsNil()) continue;
        const Ref<Picture> picture = point->NodePict;
        if (picture.IsNil()) continue;
        point->Width = picture->Width();
        point->Height = picture->Height();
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
            // anew at each drawing.
            if (changed) curve->ChangeShapeAllNodes(QStringLiteral("square"), nullptr);
            curve->CurveType = type;
            if (changed) {
                GivePicturesTheirBoxes(*curve);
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
