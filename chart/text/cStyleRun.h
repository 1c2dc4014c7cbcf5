#pragma once
// One run of a styled text: a piece of text with its own font, size, colour and
// style, drawn plain, raised (superscript) or lowered (subscript).
//
// Texts: every public member holds what it raises while it runs, a host's
// override included (platform/Holds.h).
#include "platform/Color.h"
#include "platform/Messages.h"
#include "platform/Types.h"

class cStyleRun {
public:
    cStyleRun();
    virtual ~cStyleRun() = default;

    Boolean Bold = false;
    Boolean Underline = false;
    String TextFont;
    Integer TextSize = 0;
    Color TextColour;
    String Text;
    Boolean Italic = false;
    // A run with both flags set is drawn raised.
    Boolean Superscript = false;
    Boolean Subscript = false;
    Integer SuperscriptTextSize = 0;
    String SuperscriptTextFont;
    // Pixels by which a lowered run's baseline lies below the line's baseline.
    Integer SubScriptOffset = 0;
    // Pixels by which a raised run's baseline lies above the line's baseline.
    Integer SuperScriptOffset = 0;
    String SubscriptTextFont;
    Integer SubscriptTextSize = 0;

private:
    // The constructor, inside the hold its public twin opens.
    explicit cStyleRun(const ConstructionHold&);
};
