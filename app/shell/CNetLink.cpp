/*
 * Draws a text link and redraws it whole, through DrawIn and DrawLink, whenever the pointer
 * enters, leaves, presses or releases; only the colour differs. No hover or pressed state is
 * stored, so a repaint uses LinkColor wherever the pointer is.
 */
#include "app/shell/CNetLink.h"

#include "app/shell/ResourceAccessors.h"

#include "chart/objects/RotateModules.h"

#include "platform/Exceptions.h"
#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "platform/Screen.h"
#include "platform/Window.h"

void CNetLink::DrawLink(const String& text, const String& font, Integer size, Color color, Boolean bold,
                        Boolean underline)
{
    const Integer depth = Screen(OrvexGetWindowScreenNumber(ParentWindow())).Depth();
    Buffer = NewPicture(Width(), Height(), depth);
    const Ref<::Graphics> g = Buffer->Graphics();  // NilObjectException when no picture could be made
    g->SetForeColor(color);
    g->SetTextFont(font);
    g->SetTextSize(size);
    g->SetBold(bold);
    g->SetUnderline(underline);
    // Right alignment: a text 80 wide in a control 120 wide starts at x = 40. A text wider than
    // the control gets a negative start and loses its beginning.
    g->DrawString(text, toInt(Double(Width()) - g->StringWidth(text)), size);
    Buffer->SetTransparent(1);
    Graphics()->DrawPicture(Buffer, 0, 0);
}

void CNetLink::DrawIn(Color color) { DrawLink(Text, Font, Size, color, Bold, Underline); }

void CNetLink::Event_Open() { Open.Raise(); }

void CNetLink::Event_Paint(::Graphics&) { DrawIn(LinkColor); }

void CNetLink::Event_MouseEnter()
{
    SetMouseCursor(WebCursor());
    DrawIn(OverLinkColor);
}

void CNetLink::Event_MouseExit()
{
    SetMouseCursor(MouseCursor::Arrow());
    DrawIn(LinkColor);
}

Boolean CNetLink::Event_MouseDown(Integer, Integer)
{
    DrawIn(ClickedLinkColor);
    return true;
}

void CNetLink::Event_MouseUp(Integer x, Integer y)
{
    DrawIn(LinkColor);
    // A release outside the control restores the colour without raising Action, so a press can be
    // cancelled by dragging away.
    if (x > 0 && x <= Width() && y > 0 && y <= Height()) Action.Raise();
}
