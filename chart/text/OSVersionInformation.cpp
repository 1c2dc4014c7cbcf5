/*
 * Joins unpadded day and month with slashes; only the year passes through Format.
 */
#include "chart/text/OSVersionInformation.h"

#include "platform/Format.h"
#include "platform/Text.h"

String AussieDate(const Ref<Date>& d)
{
    if (d.IsNil()) return String();
    return Str(d->Day()) + "/" + Str(d->Month()) + "/" + Format(double(d->Year()), "0000");
}
