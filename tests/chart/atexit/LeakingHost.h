#pragma once
// The pieces of LeakedApplication's hosts: a host object holding a curve of
// no chart whose statistics are owed and five points it kept; its destructor
// (or Write) writes the points, and the fifth write works the statistics out,
// which raises a message and a debug-log line named after the host.
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "platform/Messages.h"

#include <QString>

#include <array>
#include <cstdio>
#include <utility>

inline void Say(const QString& line)
{
    std::fputs(qPrintable(line + "\n"), stdout);
    std::fflush(stdout);
}

// A curve of the host's own that takes the fast paths (its statistics may be
// owed after a removal) and whose weighted sums raise a message and a
// debug-log line.
class RaisingCurve : public cCurve {
public:
    void CalcSumsWeighted() override
    {
        MsgBox("box " + Text);
        DebugLog("sums " + Text);
    }

protected:
    bool TakesFastPaths() const noexcept override { return true; }
};

// Ten points (x = i, y = 2i), the first removed: the statistics are owed. The
// host keeps points 1 to 5 and writes them when told, or as it is destroyed.
class LeakingHost {
public:
    explicit LeakingHost(const char* name) : name_(name)
    {
        curve_->Text = name;
        curve_->autoCalculateStats = false;
        for (Integer i = 1; i <= 10; ++i) curve_->AddNode(New<cNode>(Double(i), 2.0 * i));
        curve_->DeleteNode(1);
        for (Integer k = 1; k <= 5; ++k) points_[std::size_t(k)] = std::as_const(curve_->Node)(k);
    }
    ~LeakingHost() { Write(); }
    LeakingHost(const LeakingHost&) = delete;
    LeakingHost& operator=(const LeakingHost&) = delete;

    // Writes the five points once; says what it did.
    void Write()
    {
        if (std::exchange(written_, true)) return;
        Say(QString("%1: writing").arg(name_));
        for (std::size_t k = 1; k <= 5; ++k) {
            points_[k]->YValue = 101.0;
            Say(QString("%1: wrote point %2").arg(name_).arg(k));
        }
        Say(QString("%1: SumY %2").arg(name_).arg(Double(curve_->SumY)));
    }

private:
    const char* name_;
    Ref<cCurve> curve_ = New<RaisingCurve>();
    std::array<Ref<cNode>, 6> points_;
    bool written_ = false;
};
