#pragma once
// A class of the library that no header of the umbrella names: a host never
// holds one, so its members need no hold.
#include "Raisers.h"

class Inner {
public:
    Integer Loud() { return Shows(); }
};
