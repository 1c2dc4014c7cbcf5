#pragma once
// Whether an object is of the library's own class T itself, not of a class a
// host derived from it. A few paths leave out calls of overridable members
// (a plain point's marker painted by its curve, a curve's appends kept as
// values, the chart's appends by value repeating the last one's stores); they
// are taken only for an object of the library's own class, whose members are
// known to do nothing more. Every such question is asked here, one way: a
// class's virtual answer (cNode::IsPlain, cCurve::TakesFastPaths), which a
// host's class may override, gives this one by default.
#include <typeinfo>

template <class T>
[[nodiscard]] inline bool OfOwnClass(const T& object) noexcept
{
    return typeid(object) == typeid(T);
}
