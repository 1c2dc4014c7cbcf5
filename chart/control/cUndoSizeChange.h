#pragma once
// One entry of the chart's zoom undo stack: the ranges of the chart's X and Y
// axes as they were before one zoom. The record is never drawn, moved or
// hit-tested.
//
// The box fields hold the ranges as whole numbers (Left: X minimum, Top: Y
// maximum, Width: X maximum, Height: Y minimum), as the record has always shown
// them. The exact ranges are kept beside them, and an undo restores those: a
// zoom of 2.5 … 2.7 undone gives 2.5 … 2.7 back, not 3 … 3.
#include "chart/objects/cGraphObject.h"

class cUndoSizeChange : public cGraphObject {
public:
    // Stores the four values, in order, in Left, Top, Width and Height and sets
    // the exact ranges to the same whole numbers; nothing else (no goInit).
    cUndoSizeChange(Integer Left, Integer Top, Integer Width, Integer Height);
    // The record of the exact ranges; the box fields get their whole-number forms
    // (toInt).
    cUndoSizeChange(Double xMin, Double yMax, Double xMax, Double yMin);

    // The exact ranges before the zoom.
    Double XMinValue = 0.0;
    Double YMaxValue = 0.0;
    Double XMaxValue = 0.0;
    Double YMinValue = 0.0;
};
