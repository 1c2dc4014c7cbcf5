#pragma once
// Basic value types of the framework layer. Every pixel coordinate and count is a
// 32-bit Integer; values are Doubles; text is a QString.
#include <QString>
#include <cstdint>

using Integer = std::int32_t;
using Int64 = std::int64_t;
using Double = double;
using Boolean = bool;
using String = QString;
