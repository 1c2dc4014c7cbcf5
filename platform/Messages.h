#pragma once
// Message boxes and the system debug log go through one replaceable sink.
//
// Eight rules say when a text reaches the sink and where it goes instead.
//
// 1. Holds. Every member of the chart's programming interface (a call), every
// handler Qt raises in the framework (CallFromFramework, a paint among them),
// and every piece of the chart's work outside a call (an OutsideWork: where
// the host's plain read or write of an object reaches the chart, which says
// where it opens them) holds the texts raised while it runs: messages (MsgBox,
// shown with ShowMessage) and debug-log lines (DebugLog, written with
// WriteDebugLog), in one list in the order first raised, each distinct text
// once (a line and a message of the same words are two texts). Nothing reaches
// the sink while a hold is open: the outermost one gives them when it has
// finished, after every guard and scope of its own, so the member touches
// nothing of itself once they are shown. A text raised where no hold is open
// is a hold of its own, given at once.
//
// 2. Which hold a text joins. A call's hold joins the innermost open one when
// that was opened in the event loop under way on this thread
// (QCoreApplication::processEvents opens no new loop); otherwise it opens a
// level of its own, so a call made from a nested loop (a modal box, a host's
// QDialog::exec or QEventLoop::exec run by a handler) shows its texts when it
// has finished, in that loop, while the member whose handler runs the loop is
// suspended (a sink there may delete a chart only if no member of it is
// suspended further out). A piece of work holds whatever runs inside it, in
// any loop: a host's override, and the calls and handlers of a loop it turns,
// wait for the work.
//
// 3. Where the outermost hold gives its texts: a call's to the sink at once; a
// paint's, a piece of work's, another thread's and a box the default sink
// could not show because the application is quitting (Qt ends every loop
// begun after quit() or exit() at once) are handed to the application's event
// loop: shown by an event posted to it as the first of them is handed over
// (so after the events posted before it and before those posted after it;
// what is handed until it runs joins it), each distinct one once, and when it
// does not turn again first, as the application quits, as it is destroyed, or
// as the program ends (exit, quick_exit), whichever comes first. So a sink may
// delete the chart there. Where no loop will take them, they are given where
// the hold ends, without throwing: without an application object; on its
// thread outside any loop while none has turned since the object was made or
// since its loop returned (exec(), processEvents, a modal box or QTest::qWait
// turns one; from then on texts are handed to the loop again); and as the
// program ends (the sink and what waits are never destroyed, so a host's
// static objects reach the sink, its own or the default one, whole). Another
// thread gives them there only without an application object or as the
// program ends (rule 7). A sink given them there may read, but must not
// delete what the host's statement still uses.
//
// 4. One text at a time. While the sink shows a text (the default sink's modal
// box turns the event loop), a text raised meanwhile waits and is shown after
// it, once; one already shown or waiting in the same run is dropped (the
// events a box brings, which meet the same failure, raise no new box).
//
// 5. What a sink may do, in ShowMessage and WriteDebugLog alike: it runs as the
// host's own code once the hold has ended, and may delete the chart (a widget
// Qt is still inside goes once Qt is done with it), close a window of the
// framework, call any member of the chart or a curve (they are calls of their
// own), replace the sink (the one showing a text is kept alive until it
// returns) and show further messages (rule 4). A host's own code that the
// chart calls while it runs (a handler, an override) must not delete the chart
// whose member raised it.
//
// 6. A sink may throw. Its exception reaches the caller of whatever gave the
// text at once: MsgBox or DebugLog outside any hold, or the member whose call
// ended the hold. A text the sink failed to show, and every one still waiting,
// go to the debug log instead (a line the sink fails to write goes to Qt's
// log). The exception goes no further where it cannot: while another one is
// in flight, inside a NothrowMessages scope of the loop under way (the end of
// a handler Qt raised, the chart's noexcept members), and wherever rule 3
// hands the texts on or gives them without throwing.
//
// 7. Threads. The chart and its messages belong to the application object's
// thread; holds are kept per thread. Another thread never calls the sink while
// an application object exists, until the program ends: it hands its texts
// over (rule 3), to the very end of the thread (a host's thread_local objects
// included). Without an
// application object every thread gives its texts to the sink itself, so the
// sink must then allow being called on each. Replacing the sink is safe from
// any thread; do not destroy the application object while other threads still
// raise messages.
//
// 8. Every text reaches the sink as it was raised, whatever characters it
// holds (an embedded NUL included), and so does a line written to Qt's log in
// its place.
#include "Types.h"

#include <memory>

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const String& text) = 0;
    virtual void WriteDebugLog(const String& text) = 0;
};

// Shows a message (held while a hold is open, rules 1 and 2).
void MsgBox(const String& text);
// Writes a line to the system debug log (held likewise).
void DebugLog(const String& text);

// Replaces the sink; returns the previous one. A nil sink restores the default.
std::shared_ptr<MessageSink> SetMessageSink(std::shared_ptr<MessageSink> sink);
std::shared_ptr<MessageSink> CurrentMessageSink();

namespace message_detail {
// This thread's innermost level of batches: how many of its batches are open,
// and the event loop (its level, Qt's count of nested loops on this thread)
// they were opened in. Trivial and constant-initialised, so that reaching it
// costs no guard: a million appends open several batches each.
struct InnermostLevel {
    int depth = 0;
    int loopLevel = 0;
};
extern thread_local constinit InnermostLevel innermost;
// The event loop under way on this thread (0 outside any).
int LoopLevel() noexcept;
// The one rule: an open batch holds what is raised now only when it was opened
// in the event loop under way.
inline bool InnermostHolds() noexcept
{
    return innermost.depth > 0 && innermost.loopLevel == LoopLevel();
}
// This thread's open pieces of work outside a call (OutsideWork), and whether
// texts wait for the outermost one's end. Trivial and constant-initialised,
// as `innermost` is: a point's write opens a piece or two.
struct OpenWork {
    int depth = 0;
    bool waiting = false;
};
// (Initial-exec: each piece reaches the count at a fixed offset from the
// thread's pointer instead of working out its address first, a third of what
// a piece costs. Its 8 bytes come from the static TLS space that the C library
// keeps spare even for a library loaded later by dlopen.)
extern thread_local constinit OpenWork work [[gnu::tls_model("initial-exec")]];
}  // namespace message_detail

// The hold of one call, or of one handler Qt raised, for as long as it lives
// (rules 1 and 2). When it is the outermost of its level, its end gives the
// texts (rule 3):
// - Show: to the sink at once, throwing the sink's exception on (rule 6). So
//   such a batch is a local variable, never held by an object whose
//   destructor cannot throw (a member, a std::optional), where the throw
//   would end the program.
// - Later: handed to the application's loop (a paint that Qt raised), never
//   throwing.
// Inside a piece of work, either leaves its texts to the work.
class MessageBatch {
public:
    enum class End { Show, Later };

    explicit MessageBatch(End end = End::Show) : end_(end)
    {
        if (message_detail::InnermostHolds()) {
            ++message_detail::innermost.depth;
            joined_ = true;
            return;
        }
        Begin();
    }
    ~MessageBatch() noexcept(false)
    {
        if (joined_)
            --message_detail::innermost.depth;
        else
            Finish();
    }
    MessageBatch(const MessageBatch&) = delete;
    MessageBatch& operator=(const MessageBatch&) = delete;

private:
    void Begin();
    void Finish();

    End end_;
    bool joined_ = false;
    bool opened_ = false;  // opened a level (False only when there was no memory for one)
};

// One piece of the chart's work outside a call for as long as it lives
// (rule 1), opened where the chart says. It holds what no call's hold of the
// loop under way holds, in any loop (rule 2), and the outermost piece hands it
// to the application's loop as it ends (rule 3). Opening and ending a piece
// costs a count: a write that raises nothing pays no hold.
class OutsideWork {
public:
    // A piece, when `open` (none otherwise).
    explicit OutsideWork(bool open = true) noexcept : open_(open)
    {
        if (open_) ++message_detail::work.depth;
    }
    ~OutsideWork()
    {
        if (open_ && --message_detail::work.depth == 0 && message_detail::work.waiting) [[unlikely]]
            GiveWaiting();
    }
    OutsideWork(const OutsideWork&) = delete;
    OutsideWork& operator=(const OutsideWork&) = delete;

private:
    static void GiveWaiting() noexcept;

    bool open_;
};

// Marks code that must not throw (rule 6: a noexcept function, the framework's
// boundary) for as long as it lives, in the event loop under way: a text the
// sink fails to show there, or held ones given to it when a batch ends there,
// go to the debug log, and a debug-log line the sink fails to write goes to
// Qt's log; the sink's exception goes no further. Texts the sink shows are
// shown exactly as elsewhere. A call made from a nested loop inside the scope
// is the host's own again: its batch throws on to its caller.
class NothrowMessages {
public:
    NothrowMessages() noexcept;
    ~NothrowMessages();
    NothrowMessages(const NothrowMessages&) = delete;
    NothrowMessages& operator=(const NothrowMessages&) = delete;

private:
    int previous_;  // the loop level of the enclosing scope, -1 for none
};
