#pragma once
// The turns of a chart (or of a curve without one): stretches of the program
// in which none of the host's code runs. A turn is one call of the chart's or
// a curve's programming interface (a command), from its start to its end,
// less the event handlers of the host that it raises: each of those starts a
// new turn, and so does the command's own rest after it.
//
// A curve to whose elements references may be loose (PointWatch: more were
// taken for writing than it watches) must look at every element before it
// relies on its points, since the host may have written through any of them
// since. Within one turn the host cannot have, so one look stands for the
// rest of the turn: a command pays at most one look, however many passes over
// the curve it makes. A host's own override of a virtual member of the chart
// or a curve (CalcSums, DrawPie, NumberOfCurves, …) is called by the command
// and runs inside its turn: what it writes through references it keeps is
// seen by the next command, not by the one it runs in. The messages a command
// holds are shown after it, outside its turn.
//
// | holds                            | moves on when                                           |
// |----------------------------------|---------------------------------------------------------|
// | depth: the commands under way    | a command starts (+1) or ends (−1); a handler of the    |
// | (nested calls count as one)      | host's runs with none under way (its own calls are      |
// |                                  | outermost commands again)                               |
// | turn: a number of the turn under | the outermost command starts or ends; a handler of the  |
// | way while depth > 0              | host's starts or returns                                |
// | token: these turns' identity, as | never: made at the first ask and kept while anyone      |
// | long as anyone holds it          | holds it (turns made where deleted ones lived differ)   |
#include "platform/Holds.h"

#include <cstdint>
#include <memory>

class ORVEX_SILENT("the turns of a chart's commands, counted") CommandTurns {
public:
    CommandTurns() = default;
    CommandTurns(const CommandTurns&) = delete;
    CommandTurns& operator=(const CommandTurns&) = delete;

    // A command is under way, so the turn's number stands for a stretch with
    // none of the host's code in it.
    bool InCommand() const noexcept { return depth_ > 0; }
    std::uint64_t Turn() const noexcept { return turn_; }
    // These turns, among all others: what names a turn holds the token with
    // the turn's number, so that turns made at the address of deleted ones
    // (whose numbers start again) are never taken for them. Empty when no
    // memory was left to make it (then no turn is named at all).
    std::shared_ptr<const char> Token() noexcept
    {
        if (!token_) {
            try {
                token_ = std::make_shared<const char>('t');
            } catch (...) {
            }
        }
        return token_;
    }

    // One command, for as long as it lives.
    class Command {
    public:
        explicit Command(CommandTurns& turns) noexcept : turns_(turns)
        {
            if (turns_.depth_++ == 0) ++turns_.turn_;
        }
        ~Command()
        {
            if (--turns_.depth_ == 0) ++turns_.turn_;
        }
        Command(const Command&) = delete;
        Command& operator=(const Command&) = delete;

    private:
        CommandTurns& turns_;
    };

    // A handler of the host's runs (an event the command raises), for as long
    // as it lives: the commands under way are set aside, so that the calls it
    // makes count as commands of their own.
    class HostCode {
    public:
        explicit HostCode(CommandTurns& turns) noexcept : turns_(turns), depth_(turns.depth_)
        {
            turns_.depth_ = 0;
            ++turns_.turn_;
        }
        ~HostCode()
        {
            turns_.depth_ = depth_;
            ++turns_.turn_;
        }
        HostCode(const HostCode&) = delete;
        HostCode& operator=(const HostCode&) = delete;

    private:
        CommandTurns& turns_;
        int depth_;
    };

private:
    int depth_ = 0;
    std::uint64_t turn_ = 0;
    std::shared_ptr<const char> token_;
};
