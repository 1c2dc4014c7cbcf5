#pragma once
// A hyperlink label: one line of text drawn right-aligned, black or in the
// window's colours as the pointer moves over it and presses it, with the link
// cursor while the pointer is over it; Action when the button is released over it.
// The window sets the text, font and colours in its handler of Open.
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Event.h"

class CNetLink : public Canvas {
public:
    String Text;
    String Font;
    // The text size, also the y of the text's baseline.
    Integer Size = 0;
    Boolean Underline = false;
    Boolean Bold = false;
    Color LinkColor = Colors::Black;
    Color ClickedLinkColor = Colors::Black;
    Color OverLinkColor = Colors::Black;
    // The picture drawn last (nil before the first drawing).
    Ref<Picture> Buffer;
    Integer Transparence = 0;

    // Events for the containing window; `Open` is the event, not the opening.
    ::Event<CNetLink, void()> Open;
    ::Event<CNetLink, void()> Action;

    // Draws the text on a new white picture of the control's size (the depth of
    // the screen that shows the window), ending at the right edge with its
    // baseline at y = size, makes it transparent and draws it on the control,
    // where it shows as drawn.
    void DrawLink(const String& text, const String& font, Integer size, Color color, Boolean bold,
                  Boolean underline);

    void Event_Open() override;
    void Event_Paint(::Graphics& g) override;
    void Event_MouseEnter() override;
    void Event_MouseExit() override;
    Boolean Event_MouseDown(Integer x, Integer y) override;
    void Event_MouseUp(Integer x, Integer y) override;

private:
    // DrawLink with the label's own text settings and the colour.
    void DrawIn(Color color);
};
