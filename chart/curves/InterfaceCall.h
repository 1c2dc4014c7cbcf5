#pragma once
// One call of the chart's or a curve's programming interface, for as long as
// it lives: the first local of every such member.
//
// Its messages and debug-log lines are held and given to the sink when the
// call has finished with everything of its own (platform/Messages.h): the batch is the first member, so it ends
// last, after the command and after every guard the member declares after the
// call. Showing a message may run anything (a sink, a box's event loop): the
// member touches nothing of the chart once the call has ended, which is the
// member's own end.
//
// With the turns of a chart (or of a curve without one) the call is also a
// command (CommandTurns.h): a stretch of the program with none of the host's
// code in it, which the messages, shown after it, are not part of.
//
// A member that cannot show a text (the chart's counts, NumberOfCurves and
// NumberOfAxes, which the chart's own appends call a million times) opens
// none. Inside another call a call joins its hold: a count and the loop level.
#include "chart/curves/CommandTurns.h"

#include "platform/Messages.h"

#include <optional>

class InterfaceCall {
public:
    // A call that holds its messages only. (Opening a call never throws:
    // MessageBatch.)
    InterfaceCall() noexcept = default;
    // A call that is also a command of these turns.
    explicit InterfaceCall(CommandTurns& turns) noexcept { command_.emplace(turns); }
    InterfaceCall(const InterfaceCall&) = delete;
    InterfaceCall& operator=(const InterfaceCall&) = delete;

private:
    // (Declared first: destroyed last.)
    MessageBatch messages_;
    std::optional<CommandTurns::Command> command_;
};
