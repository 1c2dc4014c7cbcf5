/*
 * Gives the zoom rectangle its outline settings anew at every draw event, replacing earlier
 * values.
 */
#include "chart/control/cMarchingAntsMarquee.h"

cMarchingAntsMarquee::cMarchingAntsMarquee(Integer Left, Integer Top, Integer Width, Integer Height)
    : cGraphObject(Left, Top, Width, Height)
{
}

void cMarchingAntsMarquee::Event_Draw(Graphics&)
{
    OutLinePatternString = "1100";
    DrawOutline = true;
}
