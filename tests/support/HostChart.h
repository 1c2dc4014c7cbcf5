#pragma once
// The host's chart that the member tables call into: on the heap, for a sink
// to delete, with curves whose statistics are owed and whose working-out shows
// texts.
//
// RaisingCurve: a curve of the host's own that takes the fast paths (its
// statistics may be owed after a removal) and whose weighted sums raise a
// message "box <name>" and a debug-log line "sums <name>".
//
// HostChart: the named curves (default "H"), each of 10 points (x = i,
// y = 2i) added by value and laid out, then DeleteNode(1): the statistics are
// owed (point k holds x = k + 1, y = 2k + 2: SumX 54, SumY 108) and the places
// due. The host keeps plain pointers to the curves; `beforeTheReplacement`
// runs next (what the host does while nothing is replaced), then the host puts
// a point of the same values into element 4 of each curve through a reference
// it took: a curve's next work finds the element replaced and works the owed
// statistics out. Delete() is the deleting sink's deletion; the destructor
// deletes the chart unless a sink did, then lets the loop show what waits.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Picture.h"

#include <QApplication>

#include <functional>
#include <initializer_list>
#include <vector>

class RaisingCurve : public cCurve {
public:
    using cCurve::cCurve;
    void CalcSumsWeighted() override
    {
        MsgBox("box " + Text);
        DebugLog("sums " + Text);
    }

protected:
    bool TakesFastPaths() const noexcept override { return true; }
};

class HostChart {
public:
    explicit HostChart(std::initializer_list<const char*> names = {"H"},
                       const std::function<void(HostChart&)>& beforeTheReplacement = {})
    {
        chart->SetSize(400, 300);
        static_cast<Canvas&>(*chart).Open();
        for (const char* name : names) {
            chart->AddCurve(New<RaisingCurve>(chart, name));
            for (Integer i = 1; i <= 10; ++i) chart->AddNode(name, Double(i), 2.0 * i);
        }
        chart->ChartResized();
        for (const char* name : names) {
            cCurve* c = chart->GetCurve(name).Raw();
            c->DeleteNode(1);
            curves.push_back(c);
        }
        if (beforeTheReplacement) beforeTheReplacement(*this);
        for (cCurve* c : curves) c->Node(4) = New<cNode>(5.0, 10.0);
    }
    virtual ~HostChart()
    {
        if (!deleted) delete chart;
        QApplication::processEvents();
    }
    HostChart(const HostChart&) = delete;
    HostChart& operator=(const HostChart&) = delete;

    void Delete()
    {
        delete chart;
        deleted = true;
    }
    Graphics& Surface() { return *picture->Graphics(); }

    cOrvex* chart = new cOrvex;
    std::vector<cCurve*> curves;
    Ref<Picture> picture = NewPicture(400, 300, 32);
    bool deleted = false;
};
