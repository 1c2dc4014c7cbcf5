#pragma once
// Message boxes and the system debug log go through one replaceable sink.
//
// Held messages. A call of the chart's programming interface, and every
// handler that Qt raises in the framework (CallFromFramework), holds the
// messages raised while it runs (a MessageBatch) and shows them when it has
// finished: after every guard and scope of its own has ended, so the call
// touches nothing of itself once they are shown. Each distinct text is shown
// once, in the order first raised, so a failure met by every pass of a loop
// raises one box, not one per pass. Calls nest: the outermost batch shows what
// the inner ones held. A nested event loop (a modal dialog) starts afresh: the
// batches of the handlers it runs show their own texts when they end. A paint
// that Qt raised shows nothing from inside the paint: its texts are shown from
// the event loop right after it.
//
// One text at a time. While the sink shows a text (the default sink's modal box
// turns the event loop), a text raised meanwhile is not shown in a box inside
// the box: it waits and is shown after it, once. A text already shown or
// waiting in the same run is dropped, so the events a box itself brings (the
// pointer leaving the chart the box covers, whose redraw meets the same
// failure) raise no new box.
//
// What a sink may do. A sink runs as the host's own code, after the call that
// held the message has finished with the chart: it may delete the chart (a
// widget Qt is still inside goes once Qt is done with it), close a window of
// the framework (destroyed once the outermost handler has returned), call any
// member of the chart or a curve (they are calls of their own: what the sink
// writes through references to points is seen by them), replace the sink (the
// sink showing a text is kept alive until it returns) and show further
// messages (they wait, as above).
//
// A sink may throw. Its exception reaches the caller of whatever showed the
// message: of MsgBox, or of the call that held it (the batch's end throws it
// on). A text the sink failed to show is not lost: it and every text still
// waiting are written to the debug log instead (to Qt's log when the debug log
// fails too). Where nothing may be thrown (a batch ended by another exception,
// the end of a handler Qt raised, code under NothrowMessages) the sink's
// exception goes no further; so a sink that throws while the user drags (the
// press, a drag step, the release) costs the texts, which go to the debug log,
// and the gesture goes on.
#include "Types.h"

#include <memory>
#include <vector>

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const String& text) = 0;
    virtual void WriteDebugLog(const String& text) = 0;
};

// Shows a message (held while a batch is open, see above).
void MsgBox(const String& text);
// Writes a line to the system debug log.
void DebugLog(const String& text);

// Replaces the sink; returns the previous one. A nil sink restores the default.
std::shared_ptr<MessageSink> SetMessageSink(std::shared_ptr<MessageSink> sink);
std::shared_ptr<MessageSink> CurrentMessageSink();

// Holds the messages of one call for as long as it lives (see above): when the
// outermost batch of the event loop under way ends, each distinct text is
// shown once, in the order first raised.
//
// How the end shows them:
// - Show: the end throws the sink's exception on (see above), unless another
//   exception is in flight (the batch ends by it, or ends while one is being
//   unwound). So such a batch is a local variable, never held by an object
//   whose destructor cannot throw (a member, a std::optional), where the throw
//   would end the program.
// - Quietly: the end throws nothing (the sink's exception goes no further): at
//   the framework's boundary, and in code that must not throw.
// - Later: the texts are shown from the event loop after the current event
//   (quietly), not now: for a paint that Qt raised. Without an application
//   object they are shown quietly at once.
namespace message_detail {
// Batches open in the innermost event loop that has any (for the inline
// joining below: a million appends open several batches each).
extern int innermostDepth;
}  // namespace message_detail

class MessageBatch {
public:
    enum class End { Show, Quietly, Later };

    // A call inside another of the chart's joins its batch at once, without
    // asking Qt for the loop level; the framework's boundary, where a nested
    // loop's events arrive, asks (Begin).
    explicit MessageBatch(End end = End::Show) : end_(end)
    {
        if (end == End::Show && message_detail::innermostDepth > 0) {
            ++message_detail::innermostDepth;
            joined_ = true;
            return;
        }
        Begin();
    }
    ~MessageBatch() noexcept(false)
    {
        if (joined_)
            --message_detail::innermostDepth;
        else
            Finish();
    }
    MessageBatch(const MessageBatch&) = delete;
    MessageBatch& operator=(const MessageBatch&) = delete;

private:
    void Begin();
    void Finish();
    void ShowHeld(std::vector<String> held);

    End end_;
    bool joined_ = false;
};

// Marks code that must not throw (a noexcept function, the report of an
// exception at the framework's boundary) for as long as it lives: a message
// shown there, or held ones shown when a batch ends there, that the sink fails
// to show go to the debug log, and a debug-log line the sink fails to write
// goes to Qt's log; the sink's exception goes no further. Messages the sink
// shows are shown exactly as elsewhere.
class NothrowMessages {
public:
    NothrowMessages() noexcept;
    ~NothrowMessages();
    NothrowMessages(const NothrowMessages&) = delete;
    NothrowMessages& operator=(const NothrowMessages&) = delete;
};
