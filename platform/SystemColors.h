#pragma once
// The system's appearance colours, taken from the application palette (fixed
// shades when no GUI application is running).
#include "Color.h"

Color DarkBevelColor();   // the dark edge of a raised bevel
Color LightTingeColor();  // a light tint for bevels
Color DarkTingeColor();   // a dark tint for bevels
