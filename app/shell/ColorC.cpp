/*
 * Paints three colour ramps and turns pointer positions into a colour. Presses and drags both go
 * through Pick, which stores the column in c, has re repaint that band, and then reports the
 * colour made from all three columns.
 */
#include "app/shell/ColorC.h"

#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

Integer ColorC::BandHeight() const { return toInt(Double(Height()) / 3.0); }

void ColorC::re(Integer i)
{
    if (i < 1 || i > 3) return;
    const Ref<::Graphics> g = Graphics();
    const Integer h = BandHeight();
    const Integer first = h * (i - 1);
    // The last band takes the rows left by the rounding: at height 100 the bands are 33 high and
    // cover 0 to 32, 33 to 65 and 66 to 100.
    const Integer last = i == 3 ? Height() : h * i - 1;
    for (Integer k = 1; k <= 128; ++k) {
        const Integer v = 2 * (k - 1);
        g->SetForeColor(i == 1 ? RGB(v, 0, 0) : (i == 2 ? RGB(0, v, 0) : RGB(0, 0, v)));
        g->DrawLine(k, first, k, last);
    }
    g->SetForeColor(RGB(200, 200, 200));
    g->DrawLine(c[i], first, c[i], last);
    g->DrawLine(AddSat(c[i], 1), first, AddSat(c[i], 1), last);
    if (c[i] < 0) c[i] = 0;
    g->SetForeColor(RGB(0, 0, 0));
    const String text = Str(Integer(2 * c[i]));
    const Integer x = toInt(Double(Width()) - g->StringWidth(text) - 10.0);
    const Integer y = i == 1 ? g->TextAscent() - 2 : (i == 2 ? toInt(Double(Height()) / 2.0 + 4.0) : Height() - 2);
    g->DrawString(text, x, y);
}

void ColorC::Event_Paint(::Graphics&)
{
    re(1);
    re(2);
    re(3);
}

void ColorC::Pick(Integer x, Integer y)
{
    // The largest column is thus 126, giving a channel of 252.
    if (x >= 127) return;
    const Integer h = BandHeight();
    const Int64 y64 = y;
    const Integer band = y64 < h ? 1 : (y64 < 2 * Int64(h) ? 2 : (y64 < 3 * Int64(h) ? 3 : 0));
    if (band != 0) {
        c[band] = x;
        // Must come before the colour is built, because re raises a negative column to 0: a drag
        // to x = -5 reports 0 for the channel, not -10.
        re(band);
    }
    scolor = RGB(2 * Int64(c[1]), 2 * Int64(c[2]), 2 * Int64(c[3]));
    changed(scolor);
}

Boolean ColorC::Event_MouseDown(Integer x, Integer y)
{
    Pick(x, y);
    return true;
}

void ColorC::Event_MouseDrag(Integer x, Integer y) { Pick(x, y); }
