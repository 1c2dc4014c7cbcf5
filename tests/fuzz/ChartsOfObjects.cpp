/*
 * Records the chart each object reads, then traps if a later reading differs; the Refs in read_
 * keep hold of the objects while a chart is deleted in between.
 */
#include "ChartsOfObjects.h"

void ChartsOfObjects::Add(const Ref<cGraphObject>& object)
{
    if (object) read_.emplace_back(object, object->BaseOX.Raw());
}

void ChartsOfObjects::AddCurve(const Ref<cCurve>& curve)
{
    if (!curve) return;
    Add(curve);
    const Array<Ref<cNode>>& nodes = curve->Node;
    // Starts at 0 to take in the template, and leaves nil elements to Add, which skips them.
    for (Integer i = 0; i <= nodes.UBound(); ++i) Add(nodes(i));
}

void ChartsOfObjects::Take(const std::vector<const cOrvex*>& charts, const std::vector<Ref<cCurve>>& curves,
                           const std::vector<Ref<cNode>>& points)
{
    read_.clear();
    for (const cOrvex* chart : charts) {
        const Array<Ref<cCurve>>& all = chart->Curve;
        for (Integer i = 1; i <= all.UBound(); ++i) AddCurve(all(i));
    }
    for (const Ref<cCurve>& c : curves) AddCurve(c);
    for (const Ref<cNode>& p : points) Add(p);
}

void ChartsOfObjects::Check(const cOrvex* gone)
{
    // The deleted chart's address is only compared here, never dereferenced.
    for (const auto& [object, chart] : read_)
        if (object->BaseOX.Raw() != (chart == gone ? nullptr : chart)) __builtin_trap();
    read_.clear();
}
