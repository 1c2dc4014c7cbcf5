#pragma once
// Patterned straight lines. A pattern is a text in which "1" stands for ink and
// any other character for a gap, one character per pixel of distance along the
// line, repeated from the start of the line to its end. The start point itself
// (distance 0) is never inked; the end point is at distance L, the line's length.
// End points may lie anywhere in the Integer range, also farther apart than an
// Integer can count: the part of the line on the surface is drawn, with the
// pattern where walking the whole line from its start would place it.
//
// The marks are drawn in the surface's current colour and pen, all in one
// DrawLines call (the pixels of one DrawLine each); neither is changed.
#include "platform/Array.h"
#include "platform/Types.h"

class Graphics;

// The runs of consecutive "1" characters of a pattern, two elements per run in
// pattern order: element 2r holds the first and 2r + 1 the last position
// (1-based) of run r + 1. A pattern without "1" gives an empty list.
Array<Integer> SetPattern(const String& pattern);

// Draws the patterned line from (x1, y1) towards (x2, y2). An empty pattern, or
// one without "1", draws nothing. A failure (such as a nil surface while a mark is
// due) shows "An exception has occurred in DotLine" and keeps what was drawn.
void DotLine(Graphics* g, Integer x1, Integer y1, Integer x2, Integer y2, const String& pattern);
inline void DotLine(Graphics& g, Integer x1, Integer y1, Integer x2, Integer y2, const String& pattern)
{
    DotLine(&g, x1, y1, x2, y2, pattern);
}
