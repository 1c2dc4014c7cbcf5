#pragma once
// The framework's date: a moment counted in TotalSeconds, seconds since
// 1904-01-01 00:00:00 local time, with its calendar components and text forms.
//
// The seconds are wall-clock seconds: every day has 86400 of them and the local
// time zone is consulted only to read the current time, so a date built from its
// components reads back the same components whatever the zone and its daylight
// saving (no local time is skipped or doubled). The calendar is the Gregorian one.
//
// Components that are set out of their range roll over into the next larger one
// (month 13 is January of the next year, day 0 the last day of the month before,
// hour 24 the next day). The roll-over happens when the date is next read, so that
// day, month and year can be set one after another without the first being
// disturbed by the month the date held before (day 31 set on a date in February,
// then month 1, gives 31 January).
//
// Components and text forms cover 1 January of year 1 to the end of year 999999;
// seconds outside that span read as its nearest end. Setting TotalSeconds to
// not-a-number stores 0, and an infinity the nearest end of the span, so no
// non-finite value is ever converted to an Integer. Components are whole: a fraction
// of a second in TotalSeconds is not part of Second, and is dropped when a
// component is set.
#include "Holds.h"
#include "Messages.h"
#include "Types.h"

class ORVEX_SILENT("a date value, worked out from its own fields") Date {
public:
    // The current local date and time, to the second, from the system's clock.
    Date();
    // The given local date and time, rolled over as the component setters do.
    Date(Integer year, Integer month, Integer day, Integer hour = 0, Integer minute = 0, Integer second = 0);

    double TotalSeconds() const;
    void SetTotalSeconds(double seconds);

    Integer Year() const;
    Integer Month() const;
    Integer Day() const;
    Integer Hour() const;
    Integer Minute() const;
    Integer Second() const;
    Integer DayOfWeek() const;  // 1 = Sunday … 7 = Saturday
    Integer DayOfYear() const;  // 1 = 1 January

    void SetYear(Integer value);
    void SetMonth(Integer value);
    void SetDay(Integer value);
    void SetHour(Integer value);
    void SetMinute(Integer value);
    void SetSecond(Integer value);

    // The short and long date and time texts of the default locale.
    String ShortDate() const;
    String LongDate() const;
    String ShortTime() const;
    String LongTime() const;
    // "YYYY-MM-DD" and "YYYY-MM-DD HH:MM:SS" (24-hour clock; the year has at least
    // four digits).
    String SQLDate() const;
    String SQLDateTime() const;

private:
    // The current date's constructor, inside the hold its public twin opens
    // (the environment's clock is a replaceable service: a host's own).
    explicit Date(const ConstructionHold&);

    struct Fields {
        Integer year = 1904, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };
    Fields Components() const;
    void SetComponent(Integer Fields::*field, Integer value);
    void Resolve() const;

    // Either seconds_ holds the moment, or (pending_) the components set since it
    // was last read, not yet rolled over.
    mutable double seconds_ = 0.0;
    mutable Fields pending_;
    mutable bool hasPending_ = false;
};
