// A host's override that raises a text, reached through a public member of
// the chart or of an object it holds: the text reaches the sink once that
// member has finished, with a recording sink, a sink that reads the object,
// one that deletes the chart and everything the host keeps of it at the first
// text (nothing is touched after it: the sanitizers), and one that throws
// (its exception reaches the host's statement once the member is done).
#include "chart/control/TimelineSinks.h"

#include "support/HostStepRun.h"
#include "support/ThrowingSink.h"

#include "chart/control/cOrvex.h"
#include "chart/objects/cNode.h"
#include "chart/objects/goPolygon.h"
#include "chart/text/cAxis.h"
#include "chart/text/cText.h"

#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <utility>
#include <string>
#include <vector>

namespace host_override_hold_tests {

namespace {

// The host's chart, whose count of axes reports itself once asked.
class CountingChart : public cOrvex {
public:
    Integer NumberOfAxes() override
    {
        if (raise) MsgBox("axes counted");
        return cOrvex::NumberOfAxes();
    }
    bool raise = false;
};

// The host's axis: its defaults, and the settings it takes, report themselves.
class ReportingAxis : public cAxis {
public:
    using cAxis::cAxis;
    void goInit() override
    {
        if (raise) MsgBox("axis defaults");
        cAxis::goInit();
    }
    void CloneSettings(const Ref<cAxis>& source) override
    {
        MsgBox("settings taken");
        cAxis::CloneSettings(source);
    }
    bool raise = false;
};

// The host's caption, which reports each move.
class ReportingText : public cText {
public:
    void Move(Integer x, Integer y) override
    {
        MsgBox("title moved");
        cText::Move(x, y);
    }
};

// The host's polygon, which reports each look at its left edge.
class ReportingPolygon : public goPolygon {
public:
    Integer LeftEdge() override
    {
        if (raise) MsgBox("left edge");
        return goPolygon::LeftEdge();
    }
    bool raise = true;
};

// The host's chart, opened, with an axis of its own ("Z") whose title is a
// caption of its own, and a square polygon of its own. Delete() drops all of
// it: the chart and every handle the host keeps.
struct Host {
    Host()
    {
        chart->SetSize(400, 300);
        static_cast<Canvas&>(*chart).Open();
        axis = New<ReportingAxis>(chart);
        axis->Text = "Z";
        axis->AXISLabelText = New<ReportingText>();
        chart->AddAxis(axis);
        other = New<ReportingAxis>(chart);
        for (const auto& [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}}) polygon->AddPoint(x, y);
        QApplication::processEvents();
        axis->raise = true;
        chart->raise = true;
    }
    ~Host()
    {
        if (!deleted) Delete();
        QApplication::processEvents();
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    void Delete()
    {
        delete chart;
        axis = nullptr;
        other = nullptr;
        polygon = nullptr;
        node = nullptr;
        deleted = true;
    }

    CountingChart* chart = new CountingChart;
    Ref<ReportingAxis> axis, other;
    Ref<ReportingPolygon> polygon = New<ReportingPolygon>();
    Ref<cNode> node;
    String got;
    bool deleted = false;
};

struct Case {
    const char* name;
    std::function<void(Host&)> step;
    // What the reading sink reads at each text, and what it must find there:
    // the member's whole effect.
    std::function<QString(Host&)> read;
    QStringList texts;
    QString readThere;
    // A constructor: its hold ends once the object is made, where the sink's
    // exception would leave the object to nobody, so it goes no further (the
    // text goes to the debug log), and the host gets the object.
    bool constructs = false;
};

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases{
        {"cAxis::Reset, the host's goInit", [](Host& h) { h.axis->Reset(); },
         [](Host& h) { return QString("ticks %1").arg(h.axis->NumberMajorTicks); }, {"show: axis defaults"}, "ticks 2"},
        {"cOrvex::AXISGetText, the host's NumberOfAxes", [](Host& h) { h.got = h.chart->AXISGetText(1); },
         [](Host& h) { return "first axis " + std::as_const(h.chart->Axis)(1)->Text; }, {"show: axes counted"},
         "first axis X"},
        {"cAxis::CentreAxisText, the host's title Move", [](Host& h) { h.axis->CentreAxisText(); },
         [](Host& h) { return QString("title at %1").arg(Integer(h.axis->AXISLabelText->Left)); },
         {"show: title moved"}, "title at 0"},
        {"cOrvex::AxisCloneSettingsFrom, the target's CloneSettings",
         [](Host& h) { h.chart->AxisCloneSettingsFrom(h.other, h.axis); },
         [](Host& h) { return QString("ticks %1").arg(h.other->NumberMajorTicks); }, {"show: settings taken"},
         "ticks 2"},
        {"goPolygon::MoveTo, the host's LeftEdge", [](Host& h) { h.polygon->MoveTo(20, 20); },
         [](Host& h) { return QString("x1 %1").arg(h.polygon->Points(1)); }, {"show: left edge"}, "x1 20"},
        {"goPolygon::RotateAroundCentre, the host's LeftEdge", [](Host& h) { h.polygon->RotateAroundCentre(90); },
         [](Host& h) { return QString("x1 %1").arg(h.polygon->Points(1)); }, {"show: left edge"}, "x1 10"},
        {"cNode::cNode, the host polygon's LeftEdge",
         [](Host& h) {
             h.node = New<cNode>("n", 1.0, 2.0, 10, 10, "square", h.polygon, Color(0), nullptr, false);
         },
         [](Host& h) { return QString("node %1").arg(h.node.IsNil() ? "not yet" : "made"); }, {"show: left edge"},
         "node not yet", true},
    };
    return cases;
}

TEST(HostOverrideHold, TheOverridesTextComesOnceTheMemberTheHostCalledHasFinished)
{
    for (const Case& c : Cases()) {
        for (const SinkKind kind : kSinkKinds) {
            SCOPED_TRACE(std::string(c.name) + ", " + SinkName(kind));
            Host h;
            const HostStepTimeline run =
                RunHostStep(h, kind, HostStep<Host>{.step = c.step, .read = c.read});
            QStringList expected;
            for (const QString& text : c.texts) {
                expected.append(text);
                if (kind == SinkKind::Reading) expected.append("read: " + c.readThere);
            }
            expected.append({"returned", "events processed"});
            EXPECT_EQ(run.events.join(" | ").toStdString(), expected.join(" | ").toStdString());
            EXPECT_EQ(run.removed, kind == SinkKind::Deleting);
        }
    }
}

TEST(HostOverrideHold, AThrowingSinksExceptionReachesTheHostOnceTheMemberHasFinished)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Host h;
        const auto sink = std::make_shared<ThrowingSink>(ThrowingSink::kEveryText);
        bool caught = false;
        {
            const InstalledSink scoped(sink);
            try {
                c.step(h);
            } catch (const SinkFailure&) {
                caught = true;
            }
        }
        EXPECT_EQ(caught, !c.constructs);
        // The sink was given the override's text only (no "Error." of a
        // member's own catch), and the member's effect is whole.
        QStringList given;
        for (const QString& text : c.texts) given.append(text.mid(text.indexOf(' ') + 1));
        EXPECT_EQ(sink->given.join(" | ").toStdString(), given.join(" | ").toStdString());
        EXPECT_EQ(c.read(h).toStdString(), c.constructs ? std::string("node made") : c.readThere.toStdString());
        if (c.constructs) {
            EXPECT_EQ(sink->debugLog.join(" | ").toStdString(), given.join(" | ").toStdString());
        }
    }
}

}  // namespace

}  // namespace host_override_hold_tests
