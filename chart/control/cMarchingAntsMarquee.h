#pragma once
// The rubber-band rectangle of the zoom gesture: a plain graph object whose box
// is the rectangle in the chart's pixels. It lives in the chart's DragGraphObject
// while the button is down, is drawn last (on top of the chart) and has no fill,
// so the chart stays visible inside it.
#include "chart/objects/cGraphObject.h"

class cMarchingAntsMarquee : public cGraphObject {
public:
    // The graph object's constructor: the box as given, the goInit defaults.
    cMarchingAntsMarquee(Integer Left, Integer Top, Integer Width, Integer Height);

    // Marks the marquee as outlined with the "1100" pattern, so that goDraw draws
    // its outline (solid, in DrawOutlineColour, only when both sides are at least
    // 1). Draws nothing itself.
    void Event_Draw(Graphics& g) override;
};
