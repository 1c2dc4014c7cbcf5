#pragma once
// The check's own cases (tests/holds/check_holds.py --expect): classes as a
// host would reach them (this header is their umbrella), whose members are
// defined in the sources of the target holds_edits (tests/CMakeLists.txt):
// each line marked "must fail: RULE" one the check must report with that
// rule, and no other; each member whose definition's line is marked "must
// pair: Class::Virtual()" a caller of exactly those virtual members in the
// pairs the same reading writes.
#include "platform/Holds.h"
#include "platform/Types.h"

// What default arguments call: one raises a text, the other nothing.
Integer ShowsForDefault();
Integer QuietForDefault();

// Destroyed, it raises a text (destructors are left out of the rule).
class Loud {
public:
    ~Loud();
};

class Edits {
public:
    Edits();
    explicit Edits(Integer width);
    Edits(Integer width, Integer height);
    Edits& operator=(const Edits&) = default;  // must fail: defaulted

    void Held();
    void PointerFirst();
    void ThroughMacro(Integer x);
    void ThroughMacro(Double x);
    void SpacedQualifier();
    void InInlFile();
    void InlHeld();
    void InOtherFolder();
    void DefinedByAnotherTarget();
    // Two overloads: one is marked silent, the other is not.
    ORVEX_SILENT("a count") Integer Count();
    Integer Count(Integer from);
    void OverloadHeld(Integer x);
    void OverloadHeld(Double x);
    ORVEX_SILENT("a value") Integer SilentButShows();
    ORVEX_SILENT("a value") Integer SilentCallsHeld();
    ORVEX_SILENT("a value") Integer SilentCallsVirtual(class Hooks& hooks);
    ORVEX_SILENT("a value") Integer SilentLocal();
    ORVEX_SILENT("a value") Integer SilentTemporary();
    ORVEX_SILENT("a value") Integer SilentPart();
    ORVEX_SILENT("a value") Integer SilentCalmLocal();
    ORVEX_SILENT("a value") Integer SilentBoundTemporary();
    ORVEX_SILENT("a value") Integer SilentStaticLocal();
    ORVEX_SILENT("a value") Integer SilentLeavesOnHeap();
    ORVEX_SILENT("a value") Integer SilentSharesNoisy();
    ORVEX_SILENT("a value") Integer SilentWatchesWeakly();
    ORVEX_SILENT("a value") Integer SilentDeletes();
    ORVEX_SILENT("a value") Integer SilentCallsForth();
    ORVEX_SILENT("a value") Integer SilentCallsBack();
    void TakesLoud(Loud loud);
    void TakesLoudByReference(const Loud& loud);
    ORVEX_HELD_BY_WORK("a field") Integer ThroughWork();
    ORVEX_HELD_BY_WORK("a field") Integer WorkButShows();
    void QuietFirst() noexcept;
    void StaticQuietFirst() noexcept;
    void ThrowingHoldInNoexcept() noexcept;
    void StaticHold();
    void WorkFirst() noexcept;
    void NotHolding();
    void HoldingWhenWide();
    void WatchingNothing();
    void Watching();
    void InitialiserShows();
    void InitialiserQuiet();
    void HoldFromFunction();
    void DefaultShows(Integer x = ShowsForDefault());
    void DefaultQuiet(Integer x = QuietForDefault());
    void HandlerShows();
    void HandlerRethrows();
    void TryWithoutHold();
    ORVEX_SILENT("a value") Integer SilentThroughTemplate();
    void PairsThroughTemplate(class Hooks& hooks);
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

// Constructors: each takes its hold first, or delegates with one.
class Constructions {
public:
    Constructions();
    Constructions(Integer width, Integer height);
    Constructions(Integer width, Integer height, Integer depth);
    explicit Constructions(Double scale);
    explicit Constructions(Boolean wide);
    Constructions(Double scale, Integer width);
    Constructions(Double scale, Double by);
    Constructions(Boolean wide, Integer width);
    Constructions(Boolean wide, Double scale);
    explicit Constructions(const String& name);
    explicit Constructions(const Loud& loud);
    Constructions(const Constructions&) = delete;

private:
    Constructions(const ConstructionHold&, Loud loud);
    explicit Constructions(const ConstructionHold&, Integer width = 0);
    Constructions(const ConstructionHold&, Double scale, Integer width = ShowsForDefault());
    Constructions(const OutsideWork&, Integer width);
    Integer width_ = 0;
};

// A value whose constructor makes a Loud part: made, not destroyed.
class ORVEX_SILENT("a value") Keeper {
public:
    Keeper();

private:
    Loud loud_;
};

// Classes of a detail namespace: a host calls the members of one all the same
// through a class it holds, which derives from it publicly (the other, a
// private base, it cannot reach).
namespace edits_detail {
struct Shouting {
    Integer Shout() { return 1; }  // must fail: hold-first
};
struct Whispering {
    Integer Whisper() { return 0; }
};
}  // namespace edits_detail

class Exposed : public edits_detail::Shouting, private edits_detail::Whispering {
public:
    Exposed() : Exposed(ConstructionHold()) {}

private:
    explicit Exposed(const ConstructionHold&) {}
};

// A constructor that makes its base with a hold: no delegation, so the hold
// has ended before the rest of the object is made.
class HeldBase {
public:
    explicit HeldBase(const ConstructionHold&) {}
};
class Derived : public HeldBase {
public:
    Derived() : HeldBase(ConstructionHold()) {}  // must fail: constructor-hold
};

// A class a host may derive from: its virtual member is the host's to override.
class Hooks {
public:
    virtual ~Hooks() = default;
    virtual Integer Hook() = 0;
};

// A part of the class's bookkeeping, which only its own members may use.
class ORVEX_PRIVATE_PART("the class's bookkeeping") Bookkeeping {
public:
    Integer kept = 0;
};

class HandsOut {
public:
    Bookkeeping& Book()  // must fail: private-part
    {
        const MessageBatch held;
        return book_;
    }

private:
    Bookkeeping book_;
};
