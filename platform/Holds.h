#pragma once
// The rule of every class the installed headers declare: each public member
// function, constructors included, holds the texts raised while it runs (a
// host's override and handler included) and gives them when it has finished
// (platform/Messages.h), so that no sink runs before the member the host
// called has finished. Its body's first statement opens the hold: a
// MessageBatch, or a call of the chart or a curve (InterfaceCall); a noexcept
// member, whose hold may not throw, an OutsideWork. A constructor delegates to
// one of its class whose first argument is its hold (a ConstructionHold,
// below), made before the first initialiser runs and ended once the body has.
// tests/holds/check_holds.py reads the code as the compiler does and fails
// where a member opens none.
//
// The exceptions, each marked where its class or member is declared with the
// reason why a hold there would cost what a test or a benchmark sees or
// hold nothing (check_holds.py --list prints them all), and what the check
// verifies of each:
//   ORVEX_SILENT(why): a value or a tool whose members raise no text and
//     run no code of a host's: the check follows every call its members make,
//     through both libraries, and fails where one reaches MsgBox or DebugLog,
//     a virtual function (a host may override it) or a call it cannot follow
//     (a pointer, a std::function).
//   ORVEX_HELD_BY_WORK(why): a point's watched fields and a curve's results,
//     written and read millions of times: what they run of the chart is the
//     curve's work, whose every piece holds its own texts (an OutsideWork) and
//     is the last thing they do. The check fails where a call reaches a text,
//     a virtual function or a call it cannot follow other than through a
//     function that opens an OutsideWork first.
//   ORVEX_PRIVATE_PART(why): a part of a curve's bookkeeping that the curve
//     keeps private, called only from the curve's members, inside their holds,
//     on its hottest paths: the check fails where a public member, field or
//     base of an installed class hands one out.
// (Destructors are left out: a hold's end may throw the sink's exception,
// which a destructor may not let through.)
#include "Messages.h"

// The hold of a constructor, made by its delegation before anything of the
// object is: a call's (MessageBatch), whose end never throws. Once the object
// is made, an exception from the end of its delegation would leave it to
// nobody (its destructor would never run): the sink's exception goes no
// further there, and what the sink failed to show goes to the debug log, as in
// a NothrowMessages scope.
class ConstructionHold {
public:
    ConstructionHold() = default;
    ConstructionHold(const ConstructionHold&) = delete;
    ConstructionHold& operator=(const ConstructionHold&) = delete;

private:
    // (Declared first: the batch ends inside its scope.)
    NothrowMessages quiet_;
    MessageBatch held_;
};

#if defined(__clang__)
#define ORVEX_SILENT(why) [[clang::annotate("orvex-silent: " why)]]
#define ORVEX_HELD_BY_WORK(why) [[clang::annotate("orvex-held-by-work: " why)]]
#define ORVEX_PRIVATE_PART(why) [[clang::annotate("orvex-private-part: " why)]]
#else
#define ORVEX_SILENT(why)
#define ORVEX_HELD_BY_WORK(why)
#define ORVEX_PRIVATE_PART(why)
#endif
