#pragma once
// The check's own cases (tests/holds/check_holds.py --expect): a class as a
// host would reach it, whose members are defined in Edits.cpp and Edits.inl,
// each line marked "must fail" one the check must report, and no other.
#include "platform/Holds.h"
#include "platform/Types.h"

class Edits {
public:
    Edits();
    explicit Edits(Integer width);
    Edits(Integer width, Integer height);

    void Held();
    void PointerFirst();
    void ThroughMacro(Integer x);
    void ThroughMacro(Double x);
    void SpacedQualifier();
    void InInlFile();
    void InlHeld();
    // Two overloads: one is marked silent, the other is not.
    ORVEX_SILENT("a count") Integer Count();
    Integer Count(Integer from);
    void OverloadHeld(Integer x);
    void OverloadHeld(Double x);
    ORVEX_SILENT("a value") Integer SilentButShows();
    ORVEX_SILENT("a value") Integer SilentCallsHeld();
    ORVEX_HELD_BY_WORK("a field") Integer ThroughWork();
    void QuietFirst() noexcept;
    void ThrowingHoldInNoexcept() noexcept;
    void StaticHold();
    void WorkFirst() noexcept;
    // A value answered after a hold that may throw: returned by name, or
    // from a MemberAnswer.
    String NamedAnswer();
    String KeptAnswer();
    String QuietAnswer();
    Integer PlainAnswer();

private:
    explicit Edits(const ConstructionHold&, Integer width = 0);
    Integer width_ = 0;
};

// A part of the class's bookkeeping, which only its own members may use.
class ORVEX_PRIVATE_PART("the class's bookkeeping") Bookkeeping {
public:
    Integer kept = 0;
};

class HandsOut {
public:
    Bookkeeping& Book() { return book_; }  // must fail

private:
    Bookkeeping book_;
};
