#pragma once
// The "Complex" demonstration's decaying signal, shared by its builder and its
// animation: point k lies at X = k·k / 6 and Y = 20 + k·e^(−k/50)·sin(πk/25),
// drawn as a red 5 by 5 circle.
#include "chart/objects/cNode.h"

#include "platform/Color.h"
#include "platform/Ref.h"

#include <cmath>

namespace ComplexSignal {

inline constexpr Double kPi = 3.141592653589793;

inline Double X(Integer k) { return Double(Int64(k) * Int64(k)) / 6.0; }

inline Double Y(Integer k)
{
    const Double d = k;
    return 20.0 + (d * std::exp(-d / 50.0)) * std::sin(kPi * d / 25.0);
}

inline Ref<cNode> Point(Integer k, const String& text)
{
    return New<cNode>(text, X(k), Y(k), 5, 5, QStringLiteral("circle"), Ref<goPolygon>(), RGB(255, 0, 0),
                      Ref<Picture>(), false);
}

}  // namespace ComplexSignal
