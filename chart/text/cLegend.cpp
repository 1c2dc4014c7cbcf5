#include "chart/text/cLegend.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "platform/BackgroundTask.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"

#include <exception>

cLegend::cLegend(cOrvex* chart) : cLegend(ConstructionHold(), chart) {}

cLegend::cLegend(const ConstructionHold&, cOrvex* chart) : cText(NoTextDefaults{})
{
    try {
        if (!chart) {
            MsgBox("Error building Legend");
            return;
        }
        goInit();
        Text = "";
        centreTextVertically = true;
        centreTextHorizontally = true;
        TextFont = "System";
        TextSize = 0;
        TextColour = RGB(0, 0, 0);
        TextUnderLine = false;
        Height = 30;
        Width = 30;
        DrawOutline = true;
        ShowNode = true;
        BaseOX = chart;
        Event_Open();
    } catch (const std::exception&) {
        MsgBox("An exception has occurred");
    }
}

void cLegend::Event_Open()
{
    const MessageBatch held;
}

void cLegend::Event_TextDraw(Graphics& g)
{
    // The rows call the curves (a last point's clone may work owed statistics
    // out): their texts wait until the drawing has finished with the chart.
    const MessageBatch held;
    if (BaseOX.IsNil()) return;
    try {
        auto self = weak_from_this().lock();
        if (BaseOX->FIreLegendDrawEvent(g, Ref<cLegend>(self))) return;
        if (!Text.isEmpty()) return;
        DrawRows(g);
    } catch (const std::exception&) {
        // Covers the platform's nil-object, out-of-bounds and runtime exceptions.
        // The rows drawn so far stay; Height is not updated.
        MsgBox("An exception has occurred");
    }
}

void cLegend::DrawRows(Graphics& g)
{
    auto applyNameStyle = [&] {
        g.SetTextFont(TextFont);
        g.SetTextSize(TextSize);
        g.SetForeColor(TextColour);
        g.SetUnderline(TextUnderLine);
    };
    // The host's handler may have changed the surface; rows are measured in the
    // legend's own font.
    applyNameStyle();
    const Integer th = g.TextHeight();

    cOrvex& chart = *BaseOX;
    const Integer pieType = chart.k2DPie;
    const Integer n = chart.Curve.UBound();
    Integer k = 0;
    Integer y = Top;
    for (Integer i = 1; i <= n; ++i) {
        const Ref<cCurve> c = chart.Curve(i);
        if (c && c->Visible) {
            k = AddSat(k, 1);
            y = SaturateInt(Int64(Top) + Int64(k) * th);
            const String name = c->Text;

            // A curve that reports a failure in cloning (nil, after its own
            // message) gets the colour square instead.
            Ref<cNode> node;
            if (ShowNode && c->CurveType != pieType && c->NodeCount() >= 1) node = c->CloneLastNode();

            if (node) {
                node->Move(AddSat(Left, 6), SubSat(y, 3));
                node->resized(6, 6);
                if (node->NodePict)
                    node->Move(SubSat(node->Left, DivInt(node->Width, 2)), SubSat(node->Top, DivInt(node->Height, 2)));
                node->goDraw(g);
                applyNameStyle();
                g.DrawString(name, SaturateInt(Int64(Left) + node->Width + 12), y);
                const Integer w = toInt(g.StringWidth(name) + node->Width + 5.0);
                if (Width < w) Width = AddSat(w, 12);
            } else {
                g.SetForeColor(c->goForeColor);
                const Integer s = toInt(th / 2.0);
                g.FillRect(Left, SaturateInt(Int64(y) - th + 6), s, s);
                applyNameStyle();
                g.DrawString(name, toInt(Left + th / 2.0 + 2.0), y);
                const Integer w = toInt(g.StringWidth(name));
                if (Width < w) Width = AddSat(w, 12);
            }
        }
        BackgroundTask();
    }
    Height = SaturateInt(Int64(y) - Top + 2);
}
