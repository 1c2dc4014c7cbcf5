// A source the compiler cannot read: the check says where.
#include "Edits.h"

Integer Unreadable() { return undeclared_name; }  // must fail: parses
