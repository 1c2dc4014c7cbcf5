#include "cStyleRun.h"

#include "platform/Numeric.h"

// The raised and lowered sizes, fonts and offsets are derived once, from the
// plain size and font set here; changing TextSize or TextFont later leaves them.
cStyleRun::cStyleRun() : cStyleRun(ConstructionHold()) {}

cStyleRun::cStyleRun(const ConstructionHold&)
{
    Bold = false;
    Italic = false;
    Underline = false;
    TextSize = 12;
    TextFont = QStringLiteral("System");
    TextColour = RGB(0, 0, 0);

    Superscript = false;
    SuperscriptTextSize = TextSize - 2;
    SuperscriptTextFont = TextFont;
    SuperScriptOffset = DivInt(TextSize, 2) + 1;

    Subscript = false;
    SubscriptTextSize = TextSize - 2;
    SubscriptTextFont = TextFont;
    SubScriptOffset = DivInt(TextSize, 2) + 1;

    Text = QString();
}
