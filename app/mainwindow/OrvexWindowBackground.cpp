// The Graph page's background controls: which area a colour goes to, the colour
// swatch that picks it, and the steepness of the plot region's gradient. None of
// them is loaded from the chart; each writes straight into it and repaints.
#include "app/mainwindow/OrvexWindow.h"

#include "chart/control/InterfaceGuards.h"
#include "chart/objects/cGraphObject.h"

#include "platform/Text.h"

void OrvexWindow::PopupMenu2_Change()
{
    if (OrvexCanvas->IgnoreChange) return;
    // The swatch is of use only once an area is chosen.
    BackgroundColourCanvas->SetEnabled(PopupMenu2->ListIndex() != -1);
}

void OrvexWindow::BackgroundColourCanvas_changed(Color colour)
{
    cOrvex& chart = *OrvexCanvas;
    if (chart.IgnoreChange) return;
    const String area = PopupMenu2->Text();
    if (SameText(area, QStringLiteral("Inner Plot Area")))
        chart.GraphRegion->goForeColor = colour;
    else if (SameText(area, QStringLiteral("Outer Rim")))
        chart.BackGroundColour = colour;
    chart.DrawGraph();
}

// The guard skips only the store: the chart is repainted either way. The value
// is stored as the slider gives it; the gradient's drawing keeps each line's
// channel within its range however steep the factor.
void OrvexWindow::Slider2_ValueChanged()
{
    InterfaceGuards::BoundsAndNil([&] {
        cOrvex& chart = *OrvexCanvas;
        if (!chart.IgnoreChange) chart.GraphRegion->SteepnessFactor = Slider2->Value();
        chart.DrawGraph();
    });
}
