#pragma once
// Message boxes and the system debug log go through one replaceable sink.
//
// Held messages. A call of the chart's programming interface, and every
// handler that Qt raises in the framework (CallFromFramework), holds the texts
// raised while it runs (a MessageBatch) and gives them to the sink when it has
// finished: after every guard and scope of its own has ended, so the call
// touches nothing of itself once they are shown. Both kinds of text are held:
// messages (MsgBox, shown with ShowMessage) and debug-log lines (DebugLog,
// written with WriteDebugLog), in one list in the order first raised, each
// distinct text once (a line and a message of the same words are two texts),
// so a failure met by every pass of a loop raises one box and one log line,
// not one per pass.
//
// One rule for holding. Batches nest per event loop: a batch joins the
// innermost open batch only when that batch was opened in the event loop under
// way on this thread; otherwise it opens a level of its own, which shows its
// texts when it ends. MsgBox and DebugLog hold a text in that same innermost
// level under the same test, and give it to the sink at once where no batch of
// the loop under way is open. So a call made from a nested event loop (a modal
// box, a host's own QDialog::exec or QEventLoop::exec run by a handler raised
// during another call) shows its texts when it has finished, not when the
// outer call does, and nothing reaches the sink while a call of the loop under
// way is running. Note what this means for a host's nested loop: a call made
// there shows its texts as soon as it has finished, in that loop, while the
// outer call whose handler runs the loop is still under way, suspended in the
// handler; they are not held until the outer call ends, as a call made
// directly from the handler's own code would be. So a sink may delete a chart
// there only if no call of that chart is suspended further out (the chart
// whose handler runs the loop is not the host's to delete, see cOrvex.h).
//
// QCoreApplication::processEvents runs events without a new loop level: a
// call reached from a bare processEvents inside another call joins that call's
// batch, and its texts are held until the outer call ends; that is safe
// (nothing reaches the sink during either call), only later.
//
// A paint. A paint that Qt raised (End::Later) shows nothing from inside the
// paint: its texts are handed to the event loop and shown from there right
// after it. They are not lost when the loop ends first: what is still waiting
// is shown when the application is about to quit (quit(), exit()) and when the
// application object is destroyed. Texts handed over before the loop shows
// them are shown together, each distinct one once.
//
// One text at a time. While the sink shows a text (the default sink's modal box
// turns the event loop), a text raised meanwhile is not shown in a box inside
// the box: it waits and is shown after it, once. A text already shown or
// waiting in the same run is dropped, so the events a box itself brings (the
// pointer leaving the chart the box covers, whose redraw meets the same
// failure) raise no new box.
//
// What a sink may do, in ShowMessage and WriteDebugLog alike. A sink runs as
// the host's own code, after the call that held the text has finished with the
// chart: it may delete the chart (a widget Qt is still inside goes once Qt is
// done with it), close a window of the framework (destroyed once the outermost
// handler has returned), call any member of the chart or a curve (they are
// calls of their own: what the sink writes through references to points is
// seen by them), replace the sink (the sink showing a text is kept alive until
// it returns) and show further messages (they wait, as above). A host's own
// code that the chart calls while it runs (a handler, an override) must not
// delete the chart whose call raised it, whatever it does with the sink.
//
// A sink may throw. Its exception reaches the caller of whatever gave it the
// text: of MsgBox or DebugLog outside any batch, or of the call whose batch
// held it (the batch's end throws it on: in a nested loop, the host's code that
// made the call there). A text the sink failed to show is not lost: it and
// every text still waiting are written to the debug log instead, at once, from
// the same place (after the call; the sink may do there what it may do in
// ShowMessage), and a debug-log line the sink fails to write goes to Qt's log.
// One rule says where the exception goes no further: while an exception is in
// flight (the batch ends by it, or a destructor runs during unwinding) and
// inside a NothrowMessages scope of the loop under way (the end of a handler
// Qt raised, the chart's noexcept members), the texts go to the debug log and
// nothing is thrown. So a sink that throws while the user drags (the press, a
// drag step, the release) costs the texts, which go to the debug log, and the
// gesture goes on; and a text raised in a destructor while an exception
// unwinds never ends the program.
//
// Threads. The chart and its messages belong to the application object's
// thread (the GUI thread); the batches are kept per thread. On another thread
// a MessageBatch, MsgBox and DebugLog hold and de-duplicate as above, but
// never call the sink there: while an application object exists their texts
// are handed to its thread and shown from its event loop (as a paint's are),
// and nothing is thrown on the other thread. This holds to the thread's very
// end: the destructors of a host's thread_local objects run after the
// thread's own message state has been destroyed when they were made before
// its first batch, and what they raise is held and handed over the same way
// (a state made for them lasts as long as something of it is open). Without
// an application object every thread gives its texts to the sink itself (a
// host that raises messages on several threads without an application then
// needs a sink that may be called on each). The sink is one for the program:
// replacing it is safe from any thread. Do not destroy the application object
// while other threads still raise messages.
//
// The end of the program. The sink and the texts handed to the application's
// thread are never destroyed, so the texts a host's static objects raise as
// the program ends (after main has returned, in whatever order their
// destructors run) reach the sink in place, the host's own (kept alive since
// it was installed) or the default one (Qt's log then: no application object
// is left), whole.
//
// Work outside a call. The chart also works where no call of its programming
// interface is under way: a host writes a point's field (the point tells its
// curve, which may first work out the statistics it owes, see CurveResult.h),
// reads a point's place that the curve's last layout left due, calls a
// point's own method that does either (Move, IsWithIn, Close, …), calls the
// curve's point collection itself (cCurve::Node: a change, an element or the
// elements taken for writing, which the curve is told of), or reads or writes
// one of the curve's results. Such work holds its texts where the curve is
// told, not in each member: each place where a point, a result or the
// collection tells its curve opens a piece of work (an OutsideWork) for as
// long as the curve's part runs. What no batch of the loop under way holds
// there (a text raised, or the texts a batch ends with) waits until the
// outermost piece has ended, and is then handed to the application's event
// loop, as a paint's texts are: shown from the loop right after the current
// event, each distinct one once, and shown as the application quits or goes
// if the loop ends first; never thrown. So no sink runs inside any member of
// a point (a host's override of one included), of a result, of a place field
// or of the collection, nor between a host's read of one and its store into
// another (SumY = SumX, p1.Left = p2.Left): a sink there reads the values
// stored, and may delete the chart (what that leaves of a reference taken
// from the collection, cCurve.h says). (So a text raised by such work where
// no call is under way is not given to the sink at once, as the one rule
// above would have it, nor when the work ends: it waits for the loop.) This
// covers all the work runs: what a host's override raises there waits
// likewise, and so do the texts of a call or a handler made in an event loop
// that such an override turns (where the one rule gives a call made in a
// nested loop its texts, and the sink's exception, when it ends). Inside a
// call (or a handler of one) such work joins the call's batch, and its texts
// wait for the call. A curve point's drawing (goDraw) is such work too: what
// its parts report waits likewise.
//
// Without an application object there is no loop to hand them to: they are
// given to the sink when the outermost piece of work ends (where the curve's
// part returns, which may lie inside a host's member, or between its read and
// its store), without throwing: a text the sink fails to show goes to the
// debug log, and a line it fails to write to Qt's log. A sink there may read,
// but must not delete the curve or the points the host's statement still
// uses.
//
// The end of the application. Once quit() or exit() has been called, Qt ends
// at once every event loop begun until the application's own loop has
// returned (also in a nested loop, and for good after an exit() called outside
// the application's loop), so the default sink's modal box would close as it
// opens, unseen. Its text is kept with the application instead and shown from
// there, as a paint's are: when the application is about to quit (its loop
// has returned: boxes can be shown again) or, failing that, when it is
// destroyed; where even then no box can be shown, the text is written to the
// debug log. A sink of the host's own that runs a loop meets the same limit,
// and is the host's to handle.
//
// Every text reaches the sink as it was raised, whatever characters it holds
// (an embedded NUL included), and so does a line written to Qt's log in its
// place.
#include "Types.h"

#include <memory>

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const String& text) = 0;
    virtual void WriteDebugLog(const String& text) = 0;
};

// Shows a message (held while a batch of the loop under way is open, see above).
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

// Holds the texts of one call for as long as it lives (see above): when the
// outermost batch of its level ends, each distinct text is given to the sink
// once, in the order first raised.
//
// How the end gives them:
// - Show: at once; the end throws the sink's exception on (see above) unless
//   an exception is in flight or a NothrowMessages scope of the loop under way
//   is open. So such a batch is a local variable, never held by an object
//   whose destructor cannot throw (a member, a std::optional), where the throw
//   would end the program.
// - Later: from the event loop after the current event, not now (a paint that
//   Qt raised; see above), never throwing. Without an application object they
//   are shown at once.
// Either ends as work outside a call does while a piece of it is open (see
// OutsideWork).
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

// One piece of the chart's work outside a call (see "Work outside a call"
// above) for as long as it lives: opened where a point, a result or the point
// collection tells its curve, and by a curve point's goDraw. While a piece is
// open, a text that no batch of the loop under way holds (raised, or given by
// a batch that ends) waits, and is handed to the application's event loop
// when the outermost piece ends; without an application object it is given
// to the sink there, never throwing. Opening and ending a piece costs a
// count: a write that raises nothing pays no hold.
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

// Marks code that must not throw (a noexcept function, the framework's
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
