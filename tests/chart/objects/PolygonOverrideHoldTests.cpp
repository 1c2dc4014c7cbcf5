// Every public member of the polygon, on a host's polygon whose overrides of
// the members the others call (its point count, edges, centre, neighbours,
// swaps and slopes) each raise a text naming themselves: the texts come once
// the member the host called has finished, each once, and a sink that drops
// the host's only handle to the polygon at the first text (so the polygon is
// gone while the member is still on the stack) gives the same timeline with
// nothing touched afterwards (the sanitizers).
#include "chart/control/TimelineSinks.h"

#include "support/HostStepRun.h"

#include "chart/objects/goPolygon.h"

#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace polygon_override_hold_tests {

namespace {

class ReportingPolygon : public goPolygon {
public:
    Integer NumberOfPoints() override { return Said("NumberOfPoints", goPolygon::NumberOfPoints()); }
    Integer XCenter() override { return Said("XCenter", goPolygon::XCenter()); }
    Integer YCenter() override { return Said("YCenter", goPolygon::YCenter()); }
    Integer RightEdge() override { return Said("RightEdge", goPolygon::RightEdge()); }
    Integer LeftEdge() override { return Said("LeftEdge", goPolygon::LeftEdge()); }
    Integer BottomEdge() override { return Said("BottomEdge", goPolygon::BottomEdge()); }
    Integer TopEdge() override { return Said("TopEdge", goPolygon::TopEdge()); }
    Double Ascent(Integer i) override { return Said("Ascent", goPolygon::Ascent(i)); }
    Double HypoAscent(Integer i) override { return Said("HypoAscent", goPolygon::HypoAscent(i)); }
    Integer NextPointAfter(Integer i) override { return Said("NextPointAfter", goPolygon::NextPointAfter(i)); }
    Integer PointBefore(Integer i) override { return Said("PointBefore", goPolygon::PointBefore(i)); }
    void SwapPoints(Integer i, Integer j) override
    {
        Said("SwapPoints", 0);
        goPolygon::SwapPoints(i, j);
    }
    bool raise = false;

private:
    template <class T>
    T Said(const char* name, T value)
    {
        if (raise) MsgBox(name);
        return value;
    }
};

// The host's square polygon (and a triangle to merge with), its overrides
// raising from the row's step on. Delete() drops the host's handles.
struct Host {
    Host()
    {
        for (const auto& [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}}) p->AddPoint(x, y);
        for (const auto& [x, y] : {std::pair{5, 5}, {20, 5}, {12, 20}}) other->AddPoint(x, y);
        p->raise = true;
    }
    void Delete() { p = nullptr; }

    Ref<ReportingPolygon> p = New<ReportingPolygon>();
    Ref<goPolygon> other = New<goPolygon>();
};

using Step = std::function<void(Host&)>;
#define STEP(...) []([[maybe_unused]] Host& h) { __VA_ARGS__; }

// Every public member of Polygon and goPolygon but the constructors and
// assignment (their polygon is not yet, or not only, the host's); a member
// the host overrides is called as the polygon's own (the host's override
// around it is the host's code, which the sink runs after).
const std::vector<std::pair<std::string, Step>>& Rows()
{
    static const std::vector<std::pair<std::string, Step>> rows{
        {"NumberOfPoints", STEP(h.p->goPolygon::NumberOfPoints())},
        {"XCenter", STEP(h.p->goPolygon::XCenter())},
        {"YCenter", STEP(h.p->goPolygon::YCenter())},
        {"RightEdge", STEP(h.p->goPolygon::RightEdge())},
        {"LeftEdge", STEP(h.p->goPolygon::LeftEdge())},
        {"BottomEdge", STEP(h.p->goPolygon::BottomEdge())},
        {"TopEdge", STEP(h.p->goPolygon::TopEdge())},
        {"Ascent", STEP(h.p->goPolygon::Ascent(1))},
        {"AddPoint", STEP(h.p->AddPoint(3, 4))},
        {"RemovePoint", STEP(h.p->RemovePoint(2))},
        {"InsertPoint", STEP(h.p->InsertPoint(2, 3, 4))},
        {"HypoAscent", STEP(h.p->goPolygon::HypoAscent(1))},
        {"Copy", STEP(h.p->Copy())},
        {"NextPointAfter", STEP(h.p->goPolygon::NextPointAfter(1))},
        {"PointBefore", STEP(h.p->goPolygon::PointBefore(1))},
        {"SwapPoints", STEP(h.p->goPolygon::SwapPoints(1, 2))},
        {"StepPointsAway", STEP(h.p->StepPointsAway(1, 2))},
        {"IterateBackward", STEP(h.p->IterateBackward())},
        {"IterateForward", STEP(h.p->IterateForward())},
        {"MoveBy", STEP(h.p->MoveBy(3, 4))},
        {"FlipHorizontal", STEP(h.p->FlipHorizontal())},
        {"FlipVertical", STEP(h.p->FlipVertical())},
        {"Scale", STEP(h.p->Scale(150, 50))},
        {"Skew", STEP(h.p->Skew(10, 20))},
        {"Carve", STEP(h.p->Carve(2))},
        {"LinesIntersect", STEP(h.p->LinesIntersect())},
        {"ShiftLine", STEP(h.p->ShiftLine(1, 2))},
        {"GetIntersection", STEP(h.p->GetIntersection())},
        {"IsWithin", STEP(h.p->IsWithin(5, 5))},
        {"IteratePoints", STEP(h.p->IteratePoints(2))},
        {"FlipRange", STEP(h.p->FlipRange(1, 3))},
        {"MergeWith", STEP(h.p->MergeWith(h.other))},
        {"MoveTo", STEP(h.p->MoveTo(20, 20))},
        {"ReturnDisplacedPolygon", STEP(h.p->ReturnDisplacedPolygon(3, 4))},
        {"ClonePoly", STEP(h.p->ClonePoly())},
        {"RotateAroundCentre", STEP(h.p->RotateAroundCentre(90))},
        {"RotateAround", STEP(h.p->RotateAround(5, 5, 90))},
        {"Resize", STEP(h.p->Resize(20, 30))},
        {"ScaleByFactor", STEP(h.p->ScaleByFactor(2))},
    };
    return rows;
}

TEST(PolygonOverrideHold, EveryMembersOverridesTextsComeOnceItHasFinishedAndTheSinkMayDropThePolygon)
{
    QStringList quiet;
    for (const auto& [name, step] : Rows()) {
        SCOPED_TRACE(name);
        Host recordingHost;
        const HostStepTimeline recorded =
            RunHostStep(recordingHost, SinkKind::Recording, HostStep<Host>{.step = step, .thrown = ThrownStep::Written});
        const QStringList texts = recorded.events.filter(QRegularExpression("^show: "));
        QStringList expected = texts;
        expected.append({"returned", "events processed"});
        EXPECT_EQ(recorded.events.join(" | ").toStdString(), expected.join(" | ").toStdString());
        QStringList distinct = texts;
        EXPECT_EQ(distinct.removeDuplicates(), 0);
        if (texts.isEmpty()) quiet.append(QString::fromStdString(name));
        Host deletingHost;
        const HostStepTimeline deleting =
            RunHostStep(deletingHost, SinkKind::Deleting, HostStep<Host>{.step = step, .thrown = ThrownStep::Written});
        EXPECT_EQ(deleting.events.join(" | ").toStdString(), recorded.events.join(" | ").toStdString());
        EXPECT_EQ(deleting.removed, !texts.isEmpty());
    }
    // (The overrides are reached: by all but the members that call none.)
    EXPECT_EQ(quiet.join(" ").toStdString(), "NumberOfPoints Copy LinesIntersect ShiftLine GetIntersection ClonePoly");
}

}  // namespace

}  // namespace polygon_override_hold_tests
