#pragma once
// A result a curve works out from its points (a sum, a mean, an extreme, the
// least-squares line), held as a public field that hosts read and write.
//
// Removing a curve's first point shifts every point's place in the sums that
// start from point 1, so the results must be worked out again from all points:
// at a million points, a stream that drops a thousand points per redraw would
// pay a thousand full passes. Instead the curve may owe its results: it notes
// that they are due (and the settings they depend on) and works them out when
// one of them is first read or written, or before anything they depend on can
// change (a point's value, the point collection). The values are then exactly
// those the removal would have given at once.
//
// Working owed results out may raise texts: a read or a write of a result
// that works them out holds them until it is over (an OutsideWork,
// platform/Holds.h) and hands them to the event loop, which shows them once
// the host's statement is over; inside a member of the chart they wait for
// its end. Where no loop will take them (no application object, or before the
// application's loop has first turned or after it has returned), they reach
// the sink as the read or the write ends: with the value read or stored, so
// the sink may delete the curve, but before the host's statement goes on
// (between the read of one result and the store into another, SumY = SumX).
#include "platform/Holds.h"
#include "platform/Messages.h"

class cCurve;

struct CurveResultsDebt;

// A part of the curve's results is due, or the elements the curve watches are
// to be looked at: one piece of the curve's work outside a call. Defined with
// the curve's statistics.
void SettleCurveResults(cCurve& curve, const CurveResultsDebt& part) noexcept;

// Whether the curve owes a part of its results, and the curve. The results come
// in two parts that are worked out apart: the sums and what follows from them,
// and the data extremes (which a redraw reads, and which a removal at the front
// can often keep exact at once). One per part, shared by its result fields.
struct CurveResultsDebt {
    cCurve* curve = nullptr;
    // The part: the extremes (True) or the sums.
    bool extremes = false;
    bool owed = false;
    // The settings the owed results are worked out with (as they stood when the
    // results fell due).
    bool visible = false;
    bool errorBars = false;
    // Set while the curve watches elements it handed out for writing (nil for
    // none): the curve looks at them before a result is read or written, so
    // that a point put into an element is seen at once.
    const bool* watching = nullptr;
};

template <class T>
class CurveResult {
public:
    ORVEX_SILENT("the curve's own result fields are made with it") CurveResult(CurveResultsDebt* debt, T v) noexcept
        : debt_(debt), v_(v)
    {
    }
    // A copy (auto v = curve.SumX) is a plain detached value.
    CurveResult(const CurveResult& other) : CurveResult(OutsideWork(other.Due()), other) {}
    CurveResult& operator=(const CurveResult& other)
    {
        const OutsideWork work(Due() || other.Due());
        return *this = T(other);
    }

    CurveResult& operator=(const T& v)
    {
        const OutsideWork work(Due());
        if (Due()) [[unlikely]]
            return SettledUpdate([&v](const T&) { return v; });
        v_ = v;
        return *this;
    }
    operator T() const
    {
        const OutsideWork work(Due());
        if (Due()) [[unlikely]]
            return SettledValue();
        return v_;
    }
    T Value() const
    {
        const OutsideWork work(Due());
        return T(*this);
    }

    CurveResult& operator+=(const T& d)
    {
        const OutsideWork work(Due());
        if (Due()) [[unlikely]]
            return SettledUpdate([&d](const T& v) { return T(v + d); });
        v_ = T(v_ + d);
        return *this;
    }
    CurveResult& operator-=(const T& d)
    {
        const OutsideWork work(Due());
        if (Due()) [[unlikely]]
            return SettledUpdate([&d](const T& v) { return T(v - d); });
        v_ = T(v_ - d);
        return *this;
    }

    // The value as it stands, due or not: for the curve's own computations.
    ORVEX_SILENT("the curve's own sums add into it, once for every point") T& Stored() noexcept { return v_; }

private:
    // The copy, inside the piece of work its public twin opens.
    CurveResult(const OutsideWork&, const CurveResult& other) : debt_(nullptr), v_(T(other)) {}

    // Whether reading or writing the value first works owed results out.
    bool Due() const noexcept { return debt_ && (debt_->owed || (debt_->watching && *debt_->watching)); }
    // The read and the write that work owed results out first (out of line:
    // the others stay a test and a copy).
    [[gnu::noinline]] T SettledValue() const
    {
        SettleCurveResults(*debt_->curve, *debt_);
        return v_;
    }
    template <class Next>
    [[gnu::noinline]] CurveResult& SettledUpdate(Next next)
    {
        SettleCurveResults(*debt_->curve, *debt_);
        v_ = next(v_);
        return *this;
    }

    // Nil for a detached copy.
    CurveResultsDebt* debt_;
    T v_;
};
