#pragma once
// The chart each object reads (BaseOX), taken before a chart is deleted and
// checked after it: a chart's end touches only its own, so every object reads
// what it read before (the chart that added it last, the one the host wrote),
// but those that read the deleted chart, which read nil now. Any other is a
// finding (the target traps).
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include <utility>
#include <vector>

class ChartsOfObjects {
public:
    // Each curve of these charts and the curves given, with their points
    // (the template included), and the points given.
    void Take(const std::vector<const cOrvex*>& charts, const std::vector<Ref<cCurve>>& curves,
              const std::vector<Ref<cNode>>& points);
    // After `gone` (the chart's address) was deleted; lets go of what it took.
    void Check(const cOrvex* gone);

private:
    void Add(const Ref<cGraphObject>& object);
    void AddCurve(const Ref<cCurve>& curve);

    std::vector<std::pair<Ref<cGraphObject>, const cOrvex*>> read_;
};
