#pragma once
// Message boxes and the system debug log go through one replaceable sink.
// While a paint or one of the chart's commands (a layout, a recomputation of
// the statistics) is under way, messages are queued and each distinct text is
// shown once afterwards, so a failure met by every pass of a loop can never
// raise a cascade of modal boxes.
//
// A sink may throw. Its exception reaches the caller of whatever showed the
// message: of MsgBox, or of the command or paint that held it (the scope's end
// throws it on). A text the sink failed to show is not lost: it and every held
// text after it are written to the debug log instead (to Qt's log when the
// debug log fails too). Where nothing may be thrown (a scope ended by another
// exception, code under NothrowMessages) the sink's exception goes no further.
#include "Types.h"

#include <memory>

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const String& text) = 0;
    virtual void WriteDebugLog(const String& text) = 0;
};

// Shows a message (queued while painting).
void MsgBox(const String& text);
// Writes a line to the system debug log.
void DebugLog(const String& text);

// Replaces the sink; returns the previous one. A nil sink restores the default.
std::shared_ptr<MessageSink> SetMessageSink(std::shared_ptr<MessageSink> sink);
std::shared_ptr<MessageSink> CurrentMessageSink();

// Marks a paint in progress for as long as it lives. When the outermost scope
// ends, the queued messages are shown, each distinct text once. The end may
// throw the sink's exception (see above), unless the scope ends by another
// exception; so a scope is a local variable, never held by an object whose
// destructor cannot throw (a member, a std::optional), where the throw would
// end the program.
class PaintScope {
public:
    PaintScope();
    ~PaintScope() noexcept(false);
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

private:
    int uncaught_;  // exceptions in flight when the scope began
};

bool IsPainting();

// Holds the messages of one command for as long as it lives, as a paint does:
// when the outermost scope (of either kind) ends, each distinct text is shown
// once, in the order first raised. Its end throws as a paint scope's does.
class MessageBatch {
public:
    MessageBatch();
    ~MessageBatch() noexcept(false);
    MessageBatch(const MessageBatch&) = delete;
    MessageBatch& operator=(const MessageBatch&) = delete;

private:
    int uncaught_;  // exceptions in flight when the scope began
};

// Marks code that must not throw (a noexcept function, the report of an
// exception at the framework's boundary) for as long as it lives: a message
// shown there, or a held one shown when a scope ends there, that the sink fails
// to show goes to the debug log, and a debug-log line the sink fails to write
// goes to Qt's log; the sink's exception goes no further. Messages the sink
// shows are shown exactly as elsewhere.
class NothrowMessages {
public:
    NothrowMessages() noexcept;
    ~NothrowMessages();
    NothrowMessages(const NothrowMessages&) = delete;
    NothrowMessages& operator=(const NothrowMessages&) = delete;
};
