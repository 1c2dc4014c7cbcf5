#pragma once
// The rule of every class the installed headers declare: each public member
// function, constructors included, holds the texts raised while it runs (a
// host's override and handler included) and gives them when it has finished
// (platform/Messages.h), so that no sink runs before the member the host
// called has finished. Its body's first statement (after any NothrowMessages)
// opens the hold: a MessageBatch, a call of the chart or a curve
// (InterfaceCall), an array's WatchedCall, or, in a noexcept member, whose
// hold may not throw, an OutsideWork (or a NothrowMessages, then a batch). A
// constructor takes a hold as its first parameter, or delegates to one of its
// class that does, with the hold made as the first argument and an empty body
// of its own: the hold (a ConstructionHold, below) is made before the first
// initialiser runs and ends once the body has. The hold holds (not an
// OutsideWork(false), nor a WatchedCall of no watcher), and nothing that may
// raise a text runs outside it: not its own initialiser, a default argument,
// a parameter taken by value (its caller destroys it), a function-try-block's
// handler or a delegation's other arguments. Destructors are left out: a
// hold's end may throw the sink's exception, which a destructor may not let
// through. The holds themselves (Messages.h's MessageBatch, OutsideWork and
// NothrowMessages, ArrayWatcher.h's WatchedCall, the ConstructionHold below)
// are what the rule is made of: it does not apply to them.
//
// tests/holds/check_holds.py (a test) reads this from the code as the compiler
// does: every definition on its own, after macros, in every file that defines
// one, the hold known by its type. The exceptions, each marked where its class
// or member is declared with the reason why a hold there would cost what a
// test or a benchmark sees, or hold nothing (check_holds.py --list prints them
// all), and what the check verifies of each:
//   ORVEX_SILENT(why): a value or a tool whose members raise no text and
//     run no code of a host's: the check follows every call its members make
//     and every destructor they run (of locals, temporaries and what they
//     delete) through the definitions of both libraries, and fails where one
//     reaches MsgBox or DebugLog, a virtual member of theirs (a host may
//     override it) or a member that holds (whose texts would come inside this
//     one). A call through a pointer, a std::function or a template's
//     dependent name is not followed.
//   ORVEX_HELD_BY_WORK(why): a point's watched fields and a curve's results,
//     written and read millions of times: what they run of the chart is the
//     curve's work, whose every piece holds its own texts (an OutsideWork) and
//     is the last thing they do. The check is SILENT's, except that it stops
//     at a function whose first statement opens an OutsideWork.
//   ORVEX_PRIVATE_PART(why): a part of a curve's bookkeeping that the curve
//     keeps private, called only from the curve's members, inside their holds,
//     on its hottest paths: the check fails where a public base, field or
//     member's result of an installed class names one.
#include "Messages.h"

#include <type_traits>
#include <utility>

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

// What a member answers, kept apart from its return value until it returns:
// a member whose hold may throw at its end (MessageBatch, InterfaceCall,
// WatchedCall: the sink's exception, Messages.h rule 5) keeps the value it
// answers in a MemberAnswer declared after the hold, and returns its Give(),
// never a local of its own by name. (A local returned by name is made in
// the caller's place for the result; where a local declared before it, the
// hold, throws at its end, g++ 12 destroys that result nowhere: the point,
// curve or text answered would be leaked. A result made from an expression,
// as Give's, is destroyed as the exception leaves.) check_holds.py checks the
// rule.
template <class T>
class ORVEX_SILENT("a member's answer, a value") MemberAnswer {
public:
    T value{};
    // The value, moved out as the member returns it.
    T Give() noexcept(std::is_nothrow_move_constructible_v<T>) { return std::move(value); }
};
