#pragma once
// Date texts that do not depend on the user's locale settings.
#include "platform/Date.h"
#include "platform/Ref.h"
#include "platform/Types.h"

// The date as day/month/year: day and month without leading zeros, the year with
// at least four digits ("5/3/2004", "1/12/0987"). A nil date gives "".
String AussieDate(const Ref<Date>& d);
