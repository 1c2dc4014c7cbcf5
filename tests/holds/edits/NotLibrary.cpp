// A source of another target (a host's program, not the library): not read.
#include "Edits.h"
#include "Raisers.h"

void Edits::DefinedByAnotherTarget() { Shows(); }
