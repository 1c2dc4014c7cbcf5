#pragma once
// Message boxes and the system debug log go through one replaceable sink.
// While a paint or one of the chart's commands (a layout, a recomputation of
// the statistics) is under way, messages are queued and each distinct text is
// shown once afterwards, so a failure met by every pass of a loop can never
// raise a cascade of modal boxes.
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
// ends, the queued messages are shown, each distinct text once.
class PaintScope {
public:
    PaintScope();
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
};

bool IsPainting();

// Holds the messages of one command for as long as it lives, as a paint does:
// when the outermost scope (of either kind) ends, each distinct text is shown
// once, in the order first raised.
class MessageBatch {
public:
    MessageBatch();
    ~MessageBatch();
    MessageBatch(const MessageBatch&) = delete;
    MessageBatch& operator=(const MessageBatch&) = delete;
};
