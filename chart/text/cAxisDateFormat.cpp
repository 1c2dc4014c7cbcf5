// The date texts of an axis's tick labels, chosen by keyword.
#include "chart/text/cAxis.h"
#include "chart/text/OSVersionInformation.h"

#include "platform/Format.h"
#include "platform/Text.h"

namespace {

// Pads with a leading zero: 3 gives "03", 12 stays "12".
String TwoDigits(Integer value) { return Format(double(value), "00"); }

// March 987 with "-" gives "03-0987".
String MonthYear(const Date& d, const char* separator)
{
    return TwoDigits(d.Month()) + separator + Format(double(d.Year()), "0000");
}

}  // namespace

// The keywords are tried in turn and the first match returns. Drawing calls this for each date
// label with one Date object that it sets anew every time, so an override must not keep d for
// later.
String cAxis::ReturnFormatDate(const Ref<Date>& d, const String& spec)
{
    const MessageBatch held;
    if (d.IsNil()) return String();
    const Date& date = *d;
    if (SameText(spec, "short") || SameText(spec, "ShortDate")) return date.ShortDate();
    if (SameText(spec, "long") || SameText(spec, "LongDate")) return date.LongDate();
    if (SameText(spec, "ShortTime")) return date.ShortTime();
    if (SameText(spec, "LongTime")) return date.LongTime();
    // Not padded, unlike the year in MonthYear: 987 gives "987" here and "0987" there.
    if (SameText(spec, "Year")) return Str(date.Year());
    if (SameText(spec, "MM-YYYY")) return MonthYear(date, "-");
    if (SameText(spec, "MM/YYYY")) return MonthYear(date, "/");
    if (SameText(spec, "AussieDate")) return AussieDate(d);
    if (SameText(spec, "SQLDate")) return date.SQLDate();
    if (SameText(spec, "SQLDateTime")) return date.SQLDateTime();
    // Hours and minutes, as the keyword names them.
    if (SameText(spec, "Hour:Min")) return TwoDigits(date.Hour()) + ":" + TwoDigits(date.Minute());
    // An empty or misspelled keyword ends here, without a message.
    return date.ShortDate();
}
