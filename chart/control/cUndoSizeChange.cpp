/*
 * Fills an undo record twice from the same four values, as exact ranges and as box fields.
 */
#include "chart/control/cUndoSizeChange.h"

#include "platform/Numeric.h"

cUndoSizeChange::cUndoSizeChange(Integer Left, Integer Top, Integer Width, Integer Height)
    : XMinValue(Left), YMaxValue(Top), XMaxValue(Width), YMinValue(Height)
{
    // The parameters hide the fields, so without this-> each would be assigned to itself.
    this->Left = Left;
    this->Top = Top;
    this->Width = Width;
    this->Height = Height;
}

cUndoSizeChange::cUndoSizeChange(Double xMin, Double yMax, Double xMax, Double yMin)
    : XMinValue(xMin), YMaxValue(yMax), XMaxValue(xMax), YMinValue(yMin)
{
    Left = toInt(xMin);
    Top = toInt(yMax);
    Width = toInt(xMax);
    Height = toInt(yMin);
}
