#pragma once
// A colour swatch: three stacked bands (red, green, blue), each a ramp of its
// channel with a grey marker at the picked column and the channel's value. A
// click or drag at column X < 127 sets the band under the pointer to X (the
// channel to 2·X) and reports the colour through `changed`.
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Handler.h"

#include <array>

class ColorC : public Canvas {
public:
    // c[1], c[2], c[3]: the picked columns of the red, green and blue bands.
    std::array<Integer, 4> c{0, 0, 0, 0};
    // The colour last reported: RGB(2·c(1), 2·c(2), 2·c(3)).
    Color scolor = Colors::Black;

    Handler<void(Color)> changed;

    // Repaints band i (1, 2 or 3) on the control's own surface; outside a paint
    // the band reaches the screen as drawn, the rest of the swatch untouched.
    void re(Integer i);

    void Event_Paint(::Graphics& g) override;
    Boolean Event_MouseDown(Integer x, Integer y) override;
    void Event_MouseDrag(Integer x, Integer y) override;

private:
    void Pick(Integer x, Integer y);
    Integer BandHeight() const;
};
