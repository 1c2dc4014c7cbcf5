// Texts raised by the chart's work that runs outside any call of its
// programming interface: the host writes a point's value (which settles the
// statistics the point's curve owes), reads a point's place that a layout left
// due, changes or takes the curve's point collection, or reads or writes one of
// the curve's results. No text reaches the sink inside the host's steps: they
// are shown from the event loop after them, with the written values in place,
// so a sink reads the fresh values, or deletes the chart. Every row runs with
// the three sinks of TimelineSinks.h and asserts the whole timeline of texts
// and host steps.
#include "TimelineSinks.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <array>
#include <functional>
#include <utility>

namespace work_outside_a_call_message_tests {

namespace {

const QString kLine = QStringLiteral("Weighted sums worked out");
const QString kLogged = "log: " + kLine;

// A curve of the host's own that takes the fast paths (its statistics may be
// owed after a removal) and whose weighted sums write a debug-log line.
class LoggingCurve : public cCurve {
public:
    using cCurve::cCurve;
    void CalcSumsWeighted() override { DebugLog(kLine); }

protected:
    bool TakesFastPaths() const noexcept override { return true; }
};

// The host's chart, on the heap for a sink to delete: curve "H" of ten points
// (x = y = i) added by value and laid out, then DeleteNode(1), which leaves the
// statistics owed (point k now holds y = k + 1). The host keeps references to
// points 1 … 9 (read without taking the collection for writing) and a plain
// pointer to the curve, which goes with the chart.
//
// Not the member tables' HostChart (support/HostChart.h): that chart puts a
// point into element 4 of its curve as it is made, so the host's next work
// finds the element replaced and settles the owed statistics at once, where
// these rows count the writes and reads that leave them owed until the fifth,
// or until a collection call; its points hold y = 2i, which gives other
// sums than the ones read here; and its curve's working-out shows two texts
// (a box and a line) where these rows' timelines have the one logged line.
struct LoggingHostChart {
    LoggingHostChart()
    {
        chart->SetSize(400, 300);
        static_cast<Canvas&>(*chart).Open();
        chart->AddCurve(New<LoggingCurve>(chart, "H"));
        curve = chart->GetCurve("H").Raw();
        for (Integer i = 1; i <= 10; ++i) chart->AddNode("H", Double(i), Double(i));
        chart->ChartResized();
        curve->DeleteNode(1);
        for (Integer k = 1; k <= 9; ++k) p[std::size_t(k)] = std::as_const(curve->Node)(k);
    }
    ~LoggingHostChart()
    {
        if (!deleted) delete chart;
        QApplication::processEvents();
    }
    LoggingHostChart(const LoggingHostChart&) = delete;
    LoggingHostChart& operator=(const LoggingHostChart&) = delete;

    void Delete()
    {
        delete chart;
        deleted = true;
    }

    cOrvex* chart = new cOrvex;
    cCurve* curve = nullptr;
    std::array<Ref<cNode>, 10> p;
    bool deleted = false;
};

// One row: what the host does (writing its steps into the timeline, and
// stopping once the chart is deleted), what the reading sink reads, and the
// timeline expected with the recording sink, up to the events processed after
// the host's steps. The deleting sink's timeline is the same without the reads;
// the reading sink's has its reads right after each text.
struct Row {
    const char* name;
    std::function<void(LoggingHostChart&, Timeline&)> act;
    std::function<QString(LoggingHostChart&)> read;
    QStringList expected;  // with the recording sink
    QString readThere;     // what the reading sink reads at the text
};

void RunRow(const Row& row)
{
    for (const SinkKind kind : kSinkKinds) {
        SCOPED_TRACE(SinkName(kind));
        LoggingHostChart h;
        Timeline timeline;
        {
            const ScopedTimelineSink sink(
                kind, timeline, [&] { h.Delete(); }, [&] { timeline.Add("read: " + row.read(h)); });
            row.act(h, timeline);
            QApplication::processEvents();
            timeline.Add("events processed");
            EXPECT_EQ(sink.Removed(), kind == SinkKind::Deleting);
        }
        QStringList expected = row.expected;
        expected.append("events processed");
        if (kind == SinkKind::Reading)
            for (qsizetype k = expected.size(); k-- > 0;)
                if (expected[k].startsWith("log: ") || expected[k].startsWith("show: "))
                    expected.insert(k + 1, "read: " + row.readThere);
        EXPECT_EQ(Joined(timeline.Events()), Joined(expected));
    }
}

QString Points1And5(LoggingHostChart& h)
{
    return QString("point 1 Y=%1, point 5 Y=%2").arg(Double(h.p[1]->YValue)).arg(Double(h.p[5]->YValue));
}

// The host writes points' values while the statistics are owed: the first four
// writes keep them owed (each point's value before it is kept), the fifth
// settles them, with the four old values put back while the passes run. Its
// line reaches the sink from the event loop, after the host's steps: point 1
// reads 101.
TEST(WorkOutsideACall, APointsWriteThatSettlesTheStatisticsShowsItsTextsFromTheLoop)
{
    const Row rows[] = {
        {"Y of points 1 ... 5 written through kept references",
         [](LoggingHostChart& h, Timeline& t) {
             for (std::size_t k = 1; k <= 5 && !h.deleted; ++k) {
                 h.p[k]->YValue = 101.0;
                 t.Add(QString("wrote %1").arg(k));
             }
         },
         Points1And5,
         {"wrote 1", "wrote 2", "wrote 3", "wrote 4", "wrote 5", kLogged},
         "point 1 Y=101, point 5 Y=101"},
        {"Y of points 1 ... 4 written through the collection, then a ninth element taken",
         [](LoggingHostChart& h, Timeline& t) {
             for (Integer k = 1; k <= 4; ++k) {
                 h.curve->Node(k)->YValue = 101.0;
                 t.Add(QString("wrote %1").arg(k));
             }
             for (Integer k = 5; k <= 9 && !h.deleted; ++k) {
                 (void)h.curve->Node(k);
                 t.Add(QString("took %1").arg(k));
             }
         },
         Points1And5,
         {"wrote 1", "wrote 2", "wrote 3", "wrote 4", "took 5", "took 6", "took 7", "took 8", "took 9", kLogged},
         "point 1 Y=101, point 5 Y=6"},
        {"an error limit written, then Y of points 1 ... 5",
         [](LoggingHostChart& h, Timeline& t) {
             h.p[2]->YErrorUpperLimit = 0.5;
             t.Add("wrote a limit");
             for (std::size_t k = 1; k <= 5 && !h.deleted; ++k) {
                 h.p[k]->YValue = 101.0;
                 t.Add(QString("wrote %1").arg(k));
             }
         },
         Points1And5,
         {"wrote a limit", "wrote 1", "wrote 2", "wrote 3", "wrote 4", "wrote 5", kLogged},
         "point 1 Y=101, point 5 Y=101"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RunRow(row);
    }
}

// The host reads or writes a result while the statistics are owed: the result
// is settled, read or written, and the line is given from the event loop after
// the host's step; the read value is the settled one (points 2 ... 10 of the
// first ten: 54), the written one is what the sink reads.
TEST(WorkOutsideACall, AResultReadOrWrittenShowsItsTextsFromTheLoop)
{
    const auto sumY = [](LoggingHostChart& h) { return QString("SumY=%1").arg(Double(h.curve->SumY)); };
    const Row rows[] = {
        {"SumY read",
         [](LoggingHostChart& h, Timeline& t) {
             const Double s = h.curve->SumY;
             t.Add(QString("read SumY %1").arg(s));
         },
         sumY,
         {"read SumY 54", kLogged},
         "SumY=54"},
        {"SumY written",
         [](LoggingHostChart& h, Timeline& t) {
             h.curve->SumY = 7.0;
             t.Add("wrote SumY");
         },
         sumY,
         {"wrote SumY", kLogged},
         "SumY=7"},
        {"SumY added to",
         [](LoggingHostChart& h, Timeline& t) {
             h.curve->SumY += 1.0;
             t.Add("added to SumY");
         },
         sumY,
         {"added to SumY", kLogged},
         "SumY=55"},
        {"MeanY copied",
         [](LoggingHostChart& h, Timeline& t) {
             const auto mean = h.curve->MeanY;
             t.Add(QString("copied MeanY %1").arg(Double(mean)));
         },
         sumY,
         {"copied MeanY 6", kLogged},
         "SumY=54"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RunRow(row);
    }
}

// The host changes the curve's point collection with the collection's own calls
// or takes it for writing while the statistics are owed: the change settles
// them first (from the points before it), and the line is given from the event
// loop after the host's step: the change is in place.
TEST(WorkOutsideACall, TheCollectionsCallsShowTheirTextsFromTheLoop)
{
    const auto count = [](LoggingHostChart& h) { return QString("count %1").arg(std::as_const(h.curve->Node).Count()); };
    const Row rows[] = {
        {"Append",
         [](LoggingHostChart& h, Timeline& t) {
             h.curve->Node.Append(New<cNode>(11.0, 11.0));
             t.Add("appended");
         },
         count,
         {"appended", kLogged},
         "count 11"},
        {"Remove",
         [](LoggingHostChart& h, Timeline& t) {
             h.curve->Node.Remove(3);
             t.Add("removed");
         },
         count,
         {"removed", kLogged},
         "count 9"},
        {"Insert",
         [](LoggingHostChart& h, Timeline& t) {
             h.curve->Node.Insert(2, New<cNode>(1.5, 1.5));
             t.Add("inserted");
         },
         count,
         {"inserted", kLogged},
         "count 11"},
        {"Redim",
         [](LoggingHostChart& h, Timeline& t) {
             h.curve->Node.Redim(5);
             t.Add("redimensioned");
         },
         count,
         {"redimensioned", kLogged},
         "count 6"},
        {"begin (iterators taken for writing)",
         [](LoggingHostChart& h, Timeline& t) {
             (void)h.curve->Node.begin();
             t.Add("took iterators");
         },
         count,
         {"took iterators", kLogged},
         "count 10"},
        {"Vector (the vector taken for writing)",
         [](LoggingHostChart& h, Timeline& t) {
             (void)h.curve->Node.Vector();
             t.Add("took the vector");
         },
         count,
         {"took the vector", kLogged},
         "count 10"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RunRow(row);
    }
}

// The layout left the places due; the host replaced an element it took for
// writing, then reads or writes a point's place, or moves the point: the first
// read writes the places due, which first looks at the replaced element (a
// hand-out of the whole collection, which settles the owed statistics). The
// line is given from the event loop after the read, the write or the move of
// the field, the place in the point; the point's Move, a method, gives it at
// its end, as a call does.
TEST(WorkOutsideACall, APlaceReadThatWritesThePlacesDueShowsItsTextsFromTheLoop)
{
    const auto left = [](LoggingHostChart& h) { return QString("point 1 Left=%1").arg(Integer(h.p[1]->Left)); };
    LoggingHostChart fresh;
    const Integer placed = fresh.p[1]->Left;
    const Row rows[] = {
        {"Left read",
         [](LoggingHostChart& h, Timeline& t) {
             h.curve->Node(4) = New<cNode>(5.0, 500.0);
             t.Add("replaced 4");
             const Integer x = h.p[1]->Left;
             t.Add(QString("read Left %1").arg(x));
         },
         left,
         {"replaced 4", QString("read Left %1").arg(placed), kLogged},
         QString("point 1 Left=%1").arg(placed)},
        {"Left written",
         [](LoggingHostChart& h, Timeline& t) {
             h.curve->Node(4) = New<cNode>(5.0, 500.0);
             t.Add("replaced 4");
             h.p[1]->Left = 3;
             t.Add("wrote Left");
         },
         left,
         {"replaced 4", "wrote Left", kLogged},
         "point 1 Left=3"},
        {"Left moved by 3",
         [](LoggingHostChart& h, Timeline& t) {
             h.curve->Node(4) = New<cNode>(5.0, 500.0);
             t.Add("replaced 4");
             h.p[1]->Left += 3;
             t.Add("moved Left");
         },
         left,
         {"replaced 4", "moved Left", kLogged},
         QString("point 1 Left=%1").arg(placed + 3)},
        {"the point's Move",
         [](LoggingHostChart& h, Timeline& t) {
             h.curve->Node(4) = New<cNode>(5.0, 500.0);
             t.Add("replaced 4");
             h.p[1]->Move(5, 7);
             t.Add("moved the point");
         },
         [](LoggingHostChart& h) { return QString("point 1 at %1, %2").arg(Integer(h.p[1]->Left)).arg(Integer(h.p[1]->Top)); },
         {"replaced 4", kLogged, "moved the point"},
         "point 1 at 5, 7"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RunRow(row);
    }
}

}  // namespace

}  // namespace work_outside_a_call_message_tests
