#pragma once
// A handler that changes its own event while it runs, then goes on to read the
// state it captured: the fault it looks for is an event that destroys the
// running handler when it is reassigned (AddressSanitizer reports the read).
//
// Works for every handler store (Handler, Event<Owner, Signature>, a menu item's
// handler): `Slot` is anything a handler is assigned to. HandlerProbes.h runs it
// over tables of stores.
#include <functional>
#include <vector>

enum class Turn {
    Detach,    // the handler sets its event to nullptr
    Replace,   // the handler attaches another handler in its place
    Reattach,  // the handler detaches, then attaches one like itself
};

inline const char* NameOf(Turn turn)
{
    switch (turn) {
    case Turn::Detach: return "detaches itself";
    case Turn::Replace: return "replaces itself";
    case Turn::Reattach: return "re-attaches itself";
    }
    return "?";
}

// How often each handler ran, and whether the running one still read its own
// state after the change.
struct HandlerRuns {
    int first = 0;       // the self-changing handler (and its re-attached copies)
    int second = 0;      // the handler that replaced it
    int stateRead = 0;   // reads of the captured state that found it intact
};

// Attaches to `slot` a handler of result type `Result` that changes `slot` as
// `turn` says. `alsoRun` runs after the change, inside the handler (for
// example to clear other events of the same object).
template <class Result, class Slot>
void AttachSelfChanging(Slot& slot, Turn turn, HandlerRuns& runs, std::function<void()> alsoRun = {})
{
    slot = [&slot, turn, &runs, alsoRun, state = std::vector<int>(256, 7)](auto&&...) -> Result {
        ++runs.first;
        switch (turn) {
        case Turn::Detach: slot = nullptr; break;
        case Turn::Replace:
            slot = [&runs](auto&&...) -> Result {
                ++runs.second;
                return Result();
            };
            break;
        case Turn::Reattach:
            slot = nullptr;
            AttachSelfChanging<Result>(slot, Turn::Reattach, runs, alsoRun);
            break;
        }
        if (alsoRun) alsoRun();
        if (state[100] == 7) ++runs.stateRead;
        return Result();
    };
}

// What the counts must be once the event was raised `raises` times (at least
// once each), the first raise having run the self-changing handler.
inline bool RunsAsExpected(Turn turn, const HandlerRuns& runs, int raisesAfterFirst)
{
    switch (turn) {
    case Turn::Detach: return runs.first == 1 && runs.second == 0 && runs.stateRead == 1;
    case Turn::Replace:
        return runs.first == 1 && runs.stateRead == 1 && (raisesAfterFirst == 0 || runs.second >= raisesAfterFirst);
    case Turn::Reattach: return runs.first >= 1 + raisesAfterFirst && runs.stateRead == runs.first && runs.second == 0;
    }
    return false;
}
