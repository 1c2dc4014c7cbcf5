#include "chart/control/cOrvex.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cGraphObject.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

cOrvex::cOrvex()
{
    GraphRegion = New<cGraphObject>(0, 0, 0, 0);
    GraphRegion->HasBackgroundColor = true;
    GraphRegion->goForeColor = RGB(255, 255, 255);
    Curve.Append(nullptr);
}

// Out of line so that the members' element types are complete here.
cOrvex::~cOrvex() = default;

Boolean cOrvex::FIreLegendDrawEvent(::Graphics& g, const Ref<cLegend>& legend)
{
    if (!DrawLegend) return false;
    return DrawLegend(g, legend);
}

Ref<::Graphics> cOrvex::Graphics()
{
    if (surface_.IsNil()) surface_ = NewPicture(1, 1, 32);
    return surface_->Graphics();
}
