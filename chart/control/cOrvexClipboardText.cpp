// The data of one curve, or of every curve with a short statistics summary, as
// plain text on the clipboard. Lines end with a carriage return alone.
#include "chart/control/InterfaceGuards.h"
#include "chart/control/cOrvex.h"

#include "chart/curves/InterfaceCall.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "platform/Clipboard.h"
#include "platform/Format.h"
#include "platform/Text.h"

#include <utility>

using namespace InterfaceGuards;

namespace {

const QChar kLineEnd(13);

// Texts of this many characters or more are refused.
constexpr qsizetype kClipboardLimit = 30000;

// X keeps its sign and fraction (a whole number shows no decimal point); Y keeps
// its sign and always shows two decimal places.
const String kXPattern = QStringLiteral("-################.################");
const String kYPattern = QStringLiteral("-################.00");

String XText(Double x) { return Format(x, kXPattern); }
String YText(Double y) { return Format(y, kYPattern); }

// Appends "x, y" and `end` piece by piece: a sum of texts would make a text for
// each partial sum, three for each point of a copy that may hold thousands.
template <class End>
void AppendPoint(String& text, Double x, Double y, const End& end)
{
    text += XText(x);
    text += QStringLiteral(", ");
    text += YText(y);
    text += end;
}

// A text that has reached the limit is refused whatever follows, so building can
// stop there.
bool OverLimit(const String& text) { return text.size() >= kClipboardLimit; }

void PutOnClipboard(const String& text)
{
    if (OverLimit(text)) {
        MsgBox("Too much text to add to clipboard");
        return;
    }
    Clipboard().SetText(text);
}

}  // namespace

void cOrvex::CurveCopyToClipboard(Integer curveIndex)
{
    const InterfaceCall call;
    Any(
        [&] {
            if (curveIndex < 1 || curveIndex > NumberOfCurves()) return;
            if (CurveNodeCount(curveIndex) < 1) return;
            const Ref<cCurve> curve = Curve(curveIndex);
            String text = curve->Text + kLineEnd;
            for (Integer n = 1; n <= curve->NodeCount() && !OverLimit(text); ++n) {
                const Ref<cNode> node = std::as_const(curve->Node)(n);
                if (!node) continue;
                AppendPoint(text, node->XValue, node->YValue, kLineEnd);
            }
            PutOnClipboard(text);
        },
        kObjectException);
}

void cOrvex::CurveCopyToClipboard(const String& name)
{
    const InterfaceCall call;
    Any([&] { CurveCopyToClipboard(GetCurveIndexFromCurveName(name)); }, kObjectException);
}

void cOrvex::CurveCopyAllToClipboard(Boolean onlyVisible)
{
    const InterfaceCall call;
    Any(
        [&] {
            String text;
            for (Integer c = 1; c <= NumberOfCurves() && !OverLimit(text); ++c) {
                const Ref<cCurve> curve = Curve(c);
                if (!curve) continue;
                if (onlyVisible && !curve->Visible) continue;
                if (!text.isEmpty()) text += kLineEnd;
                text += curve->Text + QStringLiteral(": ");
                for (Integer n = 1; n <= curve->NodeCount() && !OverLimit(text); ++n) {
                    const Ref<cNode> node = std::as_const(curve->Node)(n);
                    if (!node) continue;
                    AppendPoint(text, node->XValue, node->YValue, QStringLiteral("; "));
                }
                text += QStringLiteral(" (NodeCount=") + Str(curve->NodeCount()) + QStringLiteral(", MeanX=") +
                        Str(curve->MeanX) + QStringLiteral(", MeanY=") + Str(curve->MeanY) +
                        QStringLiteral(", MaxX=") + Str(curve->MaxXValue) + QStringLiteral(", MaxY=") +
                        Str(curve->MaxYValue) + QStringLiteral(")");
            }
            PutOnClipboard(text);
        },
        kObjectException);
}
