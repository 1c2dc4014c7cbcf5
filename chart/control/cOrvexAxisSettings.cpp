// Setters for a named axis: hairline, tick-label format, colour, caption text,
// fixed tick texts, and copying another axis's settings. None of them redraws;
// the host asks for ChartResized or DrawGraph itself.
#include "chart/control/InterfaceGuards.h"
#include "chart/control/cOrvex.h"

#include "chart/curves/InterfaceCall.h"

#include "chart/text/cAxis.h"
#include "chart/text/cText.h"

using namespace InterfaceGuards;

void cOrvex::AXISSetHairLine(const String& name, Boolean show, Double value)
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        if (name.isEmpty()) return;
        const Integer i = GetAxisIndexFromAxisName(name);
        if (i == -1) return;
        const Ref<cAxis> axis = Axis(i);
        axis->ShowHairLine = show;
        axis->HairLineValue = value;
    });
}

void cOrvex::AXISMajorTickFormat(const String& name, const String& format)
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        if (name.isEmpty()) return;
        const Integer i = GetAxisIndexFromAxisName(name);
        if (i != -1) Axis(i)->MajorTickFormatSpec = format;
    });
}

void cOrvex::AXISSetColour(const String& name, Color colour)
{
    const InterfaceCall call;
    Any(
        [&] {
            if (name.isEmpty()) return;
            const Integer i = GetAxisIndexFromAxisName(name);
            if (i != -1) Axis(i)->AxisColour = colour;
        },
        "Error. Exception in AXISSetColour");
}

void cOrvex::AXISChangeLabelText(const String& name, const String& text)
{
    const InterfaceCall call;
    BoundsAndNil(
        [&] {
            if (name.isEmpty()) return;
            const Integer i = GetAxisIndexFromAxisName(name);
            if (i == -1) return;
            const Ref<cText> label = Axis(i)->AXISLabelText;
            // The caption is measured on the control's own surface; its name stays.
            if (label) label->ChangeText(text, Graphics());
        },
        "Error. OutOfBoundsException in AXISChangeLabelText", "Error. nilObjectException in AXISChangeLabelText");
}

void cOrvex::AXISSetMajorTickStrings(const String& name, const Array<String>& texts)
{
    const InterfaceCall call;
    Any(
        [&] {
            const Ref<cAxis> axis = GetAXIS(name);
            if (!axis) return;
            // The list is changed in place: an axis that shares it (CloneSettings)
            // shows the same texts.
            if (!axis->MajorTickStrings) axis->MajorTickStrings = New<Array<String>>();
            Array<String>& stored = *axis->MajorTickStrings;
            // A copy, so that the axis's own list may be passed in.
            const Array<String> given = texts;
            const Integer n = given.UBound();
            if (n < 1) {
                stored.Clear();
                axis->NumberMajorTicks = 0;
                return;
            }
            axis->NumberMajorTicks = n;
            stored.Redim(n);
            // The axis labels tick 0 at its maximum end, so the caller's first text
            // (the minimum end) goes last.
            for (Integer i = 0; i <= n; ++i) stored(n - i) = given(i);
        },
        kOrvexException);
}

void cOrvex::AxisCloneSettingsFrom(const Ref<cAxis>& target, const Ref<cAxis>& source)
{
    const InterfaceCall call;
    if (!target || !source) return;
    target->CloneSettings(source);
}
