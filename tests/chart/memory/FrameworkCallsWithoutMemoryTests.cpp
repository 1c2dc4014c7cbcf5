// The events Qt delivers to a chart (a new size that lays it out, the
// pointer's press, moves, drags, release, entry and exit) while memory runs
// out at any allocation of the chart's: no exception of the chart's may reach
// Qt (through a Qt event handler it ends the program), so each delivery
// returns, and the chart goes on: once memory is back it lays itself out and
// draws as a fresh chart of the same points does.
#include "FailingAllocations.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"

#include "platform/Canvas.h"
#include "platform/RGBSurface.h"

#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace framework_calls_without_memory_tests {

namespace {

const String kName = QStringLiteral("Data");

// A chart of `points` points appended by value that lays itself out when its
// size changes, its axes standing still.
std::unique_ptr<cOrvex> Chart(Integer points = 20)
{
    auto chart = std::make_unique<cOrvex>();
    chart->SetSize(200, 150);
    static_cast<Canvas&>(*chart).Open();
    chart->AddCurve(kName);
    for (cAxis* axis : {chart->Xaxis.Raw(), chart->Yaxis.Raw()}) {
        axis->AutoSizeMin = false;
        axis->AutoSizeMax = false;
        axis->MinValue = -10.0;
        axis->MaxValue = 110.0;
    }
    for (Integer i = 0; i < points; ++i) chart->AddNode(kName, Double(i * 5), Double((i * 37) % 101));
    chart->LayOutWhenResized = true;
    chart->ShowNodeInfo = true;
    chart->ChartResized();
    return chart;
}

using Events = std::vector<std::unique_ptr<QEvent>>;

std::unique_ptr<QEvent> Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
                              Qt::MouseButtons buttons)
{
    return std::make_unique<QMouseEvent>(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons,
                                         Qt::NoModifier);
}

// What Qt delivers, made beforehand (making an event is Qt's own work).
struct Delivery {
    const char* name;
    std::function<Events(QWidget*)> make;
};

template <class... E>
Events List(std::unique_ptr<E>... e)
{
    Events events;
    (events.push_back(std::move(e)), ...);
    return events;
}

const Delivery kDeliveries[] = {
    {"a new size", [](QWidget*) { return List(std::make_unique<QResizeEvent>(QSize(230, 170), QSize(200, 150))); }},
    {"a move over a point",
     [](QWidget* w) { return List(Mouse(w, QEvent::MouseMove, QPoint(60, 70), Qt::NoButton, Qt::NoButton)); }},
    {"a press, a drag and a release",
     [](QWidget* w) {
         return List(Mouse(w, QEvent::MouseButtonPress, QPoint(60, 60), Qt::LeftButton, Qt::LeftButton),
                     Mouse(w, QEvent::MouseMove, QPoint(90, 90), Qt::NoButton, Qt::LeftButton),
                     Mouse(w, QEvent::MouseButtonRelease, QPoint(90, 90), Qt::LeftButton, Qt::NoButton));
     }},
    {"the pointer's entry and exit",
     [](QWidget* w) {
         return List(std::make_unique<QEnterEvent>(QPointF(10, 10), QPointF(10, 10), w->mapToGlobal(QPointF(10, 10))),
                     std::make_unique<QEvent>(QEvent::Leave));
     }},
};

// The chart against a fresh one of the points it holds (those that could not
// be made for want of memory read nil: the host takes them out), both laid
// out again.
void ExpectSameAsFresh(cOrvex& chart)
{
    cCurve& c = *chart.GetCurve(kName);
    const Array<Ref<cNode>>& nodes = c.Node;
    for (Integer i = c.NodeCount(); i >= 1; --i)
        if (!nodes(i)) c.DeleteNode(i);
    const std::unique_ptr<cOrvex> fresh = Chart(0);
    for (Integer i = 1; i <= c.NodeCount(); ++i) fresh->AddNode(kName, nodes(i)->XValue, nodes(i)->YValue);
    chart.SetSize(200, 150);
    chart.ChartResized();
    fresh->ChartResized();
    const Ref<RGBSurface> a = chart.CachePicture->RGBSurface(), b = fresh->CachePicture->RGBSurface();
    for (Integer y = 0; y < chart.CachePicture->Height(); ++y)
        for (Integer x = 0; x < chart.CachePicture->Width(); ++x)
            ASSERT_TRUE(a->Pixel(x, y) == b->Pixel(x, y)) << "picture: first difference at " << x << "," << y;
}

// Each delivery with its k-th allocation failing, for every k it makes, and
// with every allocation from the k-th on failing.
TEST(FrameworkCallsWithoutMemory, NoExceptionReachesQtAndTheChartGoesOn)
{
    for (const Delivery& d : kDeliveries) {
        for (const bool all : {false, true}) {
            for (std::size_t skip = 0;; skip += skip < 64 ? 1 : skip / 16) {
                SCOPED_TRACE(std::string(d.name) + (all ? ", failing all from " : ", failing one at ") +
                             std::to_string(skip));
                const std::unique_ptr<cOrvex> chart = Chart();
                const Events events = d.make(chart->Widget());
                std::size_t failed = 0;
                bool escaped = false;
                {
                    // (Qt's own allocations succeed: Qt is not written to
                    // survive a failed one.)
                    const FailingAllocations failing(all ? FailingAllocations::kAll : 1, FailingAllocations::kAny,
                                                     skip, FailingAllocations::Where::OutsideQt);
                    try {
                        // (Straight to the widget's handler, as Qt's dispatch
                        // ends: what Qt does before is Qt's own.)
                        QObject* const widget = chart->Widget();
                        for (const std::unique_ptr<QEvent>& e : events) widget->event(e.get());
                    } catch (...) {
                        escaped = true;
                    }
                    failed = failing.Failed();
                }
                EXPECT_FALSE(escaped) << "an exception reached Qt's caller";
                TestMessages().messages.clear();
                TestMessages().debugLog.clear();
                ExpectSameAsFresh(*chart);
                if (::testing::Test::HasFailure()) return;
                if (failed == 0) break;
            }
        }
    }
}

}  // namespace

}  // namespace framework_calls_without_memory_tests
