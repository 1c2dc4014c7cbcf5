#pragma once
// Platform-internal: a key press as the framework's key text. Printable keys give
// their character; the control keys give their control character: Backspace 8,
// Tab 9 (Shift+Tab too), Return and Enter 13, Escape 27, the arrows 28 (left),
// 29 (right), 30 (up) and 31 (down), Delete 127. Other keys give "".
#include "Types.h"

class QKeyEvent;

String KeyText(const QKeyEvent& event);
