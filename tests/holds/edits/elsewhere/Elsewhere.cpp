// A source of the library's target in a folder of its own: read all the same.
#include "../Edits.h"
#include "../Raisers.h"

void Edits::InOtherFolder() { Shows(); }  // must fail: hold-first
