#pragma once
// Message boxes and the system debug log go through one replaceable sink.
//
// A text is a message (MsgBox, shown with the sink's ShowMessage) or a
// debug-log line (DebugLog, written with WriteDebugLog); a message and a line
// of the same words are two texts. Each reaches the sink as it was raised,
// whatever characters it holds (an embedded NUL included), and so does a line
// written to Qt's log in its place. The default sink shows a modal box in a
// GUI application (without one, or with CI set, it writes to Qt's log); a box
// Qt ends unseen because the application is quitting (Qt ends every loop
// begun after quit() or exit() at once) is handed to the loop (rule 2), and
// written to the debug log where no later moment is left.
//
// Six rules say when a text reaches the sink and where it goes instead.
//
// 1. Holds. A hold keeps the texts raised while it is open, in the order
// first raised, each distinct text once; none reaches the sink meanwhile.
// Three things hold: every call of the chart's programming interface, every
// handler Qt raises in the framework (CallFromFramework; a paint is one), and
// every piece of the chart's work outside a call (OutsideWork: where the
// host's plain read or write of an object reaches the chart, which says where
// it opens them). A hold opened while another is open joins it, except a
// call's or a handler's opened in an event loop nested inside (a modal box, a
// host's QDialog::exec or QEventLoop::exec; processEvents nests none): that
// one is a hold of its own, whose texts come when it ends, while the member
// whose handler turns the loop is suspended (a sink there may delete a chart
// only if no member of it is suspended further out). A piece of work holds
// whatever runs inside it, in any loop. A text raised where no hold is open
// is a call of its own.
//
// 2. Where the texts go. The outermost hold gives them when it has finished,
// after every guard and scope of its own, so its member touches nothing of
// itself once they are shown: a call's, and a handler's other than a paint's,
// to the sink at once; a paint's, a piece of work's and, while there is an
// application object, every one of another thread to the application's event
// loop. The loop shows them by an event posted to it as the first of them is
// handed over (so after the events posted before it and before those posted
// after it; what is handed until it runs joins it), or at the latest as the
// application or the program ends (its loop's return, the application
// object's destruction, main's return, exit() or quick_exit(); not _Exit() or
// abort()). A sink may delete the chart there. Where no loop will take them,
// they are given in place, where their hold ends, never throwing:
// - without an application object;
// - on the application's thread, outside any loop, while its loop is idle:
//   from the making of the application object until its loop first turns
//   (exec(), processEvents, a modal box or QTest::qWait turns it), which is
//   where most hosts build their charts, and again from its loop's return
//   until it turns again;
// - once the program is ending. Then what the ending thread still holds is
//   shown too (the holds that exit() or quick_exit() was called inside, and
//   the rest of a run whose sink ended the program); the sink and what waits
//   are never destroyed, so a host's static objects reach the sink, its own
//   or the default one, whole.
//
// A text that no memory can be had to keep until then is written to Qt's
// log at once: raising a text never fails for want of memory.
//
// 3. One text at a time. While the sink is given a text (the default sink's
// box turns the event loop), a text raised meanwhile on that thread waits and
// is given after it; one already given or waiting in the same run is dropped
// (the events a box brings, which meet the same failure, raise no new box).
//
// 4. What a sink may do, in ShowMessage and WriteDebugLog alike: it runs as
// the host's own code and may delete the chart (a widget Qt is still inside
// goes once Qt is done with it), close a window of the framework, call any
// member of the chart or a curve (each a call of its own), replace the sink
// (the one giving a text is kept alive until it returns) and raise further
// texts (rule 3). Given texts in place (rule 2), it may read, but must not
// delete what the host's statement still uses. A host's own code that the
// chart calls while it runs (a handler, an override) must not delete the
// chart whose member called it.
//
// 5. A sink may throw. Its exception reaches the caller of whatever gave the
// text at once: MsgBox or DebugLog outside any hold, or the member whose call
// ended the hold. The text it failed at, and every one still waiting, go to
// the debug log instead (a line the sink fails to write goes to Qt's log).
// The exception goes no further where it cannot: while another one is in
// flight, inside a NothrowMessages scope of the loop under way (the end of a
// handler Qt raised, the chart's noexcept members), and wherever texts are
// handed to the loop or given in place (rule 2).
//
// 6. Threads. The chart and its messages belong to the application object's
// thread; holds are kept per thread. While an application object exists,
// another thread never calls the sink until the program ends: it hands its
// texts over (rule 2), to the very end of the thread (a host's thread_local
// objects included). Without one, every thread gives its texts to the sink
// itself, so the sink must then allow being called on each. Replacing the
// sink is safe from any thread; do not destroy the application object while
// other threads still raise texts.
#include "Types.h"

#include <memory>

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const String& text) = 0;
    virtual void WriteDebugLog(const String& text) = 0;
};

// Shows a message (held while a hold is open, rule 1).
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
//
// The level of the thread's outermost batch is only counted here (`unmade`)
// until it needs a place to keep texts: the first text raised in it, or a
// level opened above it by a loop nested inside. A host's loop of calls opens
// and ends one such level a call, and most of them never hold a text.
struct InnermostLevel {
    int depth = 0;
    int loopLevel = 0;
    bool unmade = false;
};
extern thread_local constinit InnermostLevel innermost;
// The event loop under way on this thread (0 outside any).
int LoopLevel() noexcept;
// Rule 1's joining: an open batch holds what is raised now only when it was
// opened in the event loop under way.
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
// (rule 1). When it is the outermost of its level, its end gives the texts
// (rule 2):
// - Show: to the sink at once, throwing the sink's exception on (rule 5). So
//   such a batch is a local variable, never held by an object whose
//   destructor cannot throw (a member, a std::optional), where the throw
//   would end the program.
// - Later: handed to the application's loop (a paint that Qt raised), never
//   throwing.
// Inside a piece of work, either leaves its texts to the work.
class MessageBatch {
public:
    enum class End { Show, Later };

    // (Never throws: without memory for a level of its own, a batch of a
    // nested loop opens none, How::NotOpened.)
    explicit MessageBatch(End end = End::Show) noexcept : end_(end)
    {
        message_detail::InnermostLevel& in = message_detail::innermost;
        if (in.depth == 0) [[likely]] {
            // No batch is open on this thread: this one's level is counted
            // only (made by the first text raised in it, if any).
            in = {1, message_detail::LoopLevel(), true};
            how_ = How::Outermost;
            return;
        }
        if (in.loopLevel == message_detail::LoopLevel()) {
            ++in.depth;
            how_ = How::Joined;
            return;
        }
        Begin();
    }
    ~MessageBatch() noexcept(false)
    {
        message_detail::InnermostLevel& in = message_detail::innermost;
        if (how_ == How::Joined) {
            --in.depth;
            return;
        }
        // (Batches end in the reverse order of their beginning: the level
        // innermost now is this batch's own.)
        if (how_ == How::Outermost && in.unmade) [[likely]] {
            in = {};
            return;
        }
        Finish();
    }
    MessageBatch(const MessageBatch&) = delete;
    MessageBatch& operator=(const MessageBatch&) = delete;

private:
    // How the batch holds: joined to the innermost level; the thread's
    // outermost, its level made only if needed; the first of a loop nested
    // inside others, with a level of its own (Opened) or, when there was no
    // memory for one, none.
    enum class How : unsigned char { Joined, Outermost, Opened, NotOpened };

    void Begin() noexcept;
    void Finish();

    End end_;
    How how_ = How::NotOpened;
};

// One piece of the chart's work outside a call for as long as it lives
// (rule 1), opened where the chart says. It holds what no call's hold of the
// loop under way holds, in any loop, and the outermost piece hands it to the
// application's loop as it ends (rule 2). Opening and ending a piece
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

// Marks code that must not throw (rule 5: a noexcept function, the framework's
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
