#pragma once
// A message sink that fails: ShowMessage throws SinkFailure for the first few
// texts it is given (every text when told so), and WriteDebugLog throws too when
// told so. It records every text it is given, the texts it showed and the lines
// it logged, so a test can tell where each message went.
#include "platform/Messages.h"

#include <QStringList>

#include <memory>
#include <stdexcept>

struct SinkFailure : std::runtime_error {
    SinkFailure() : std::runtime_error("SinkFailure") {}
};

class ThrowingSink : public MessageSink {
public:
    static constexpr int kEveryText = -1;

    // `failures`: how many texts fail before the sink shows them (kEveryText: all).
    explicit ThrowingSink(int failures = 1, bool logFails = false) : failures_(failures), logFails_(logFails) {}

    void ShowMessage(const String& text) override
    {
        given.append(text);
        if (failures_ != 0) {
            if (failures_ > 0) --failures_;
            throw SinkFailure();
        }
        shown.append(text);
    }
    void WriteDebugLog(const String& text) override
    {
        if (logFails_) throw SinkFailure();
        debugLog.append(text);
    }

    // Whether `text` left a trace: shown, or written to the debug log.
    bool Traced(const String& text) const { return shown.contains(text) || debugLog.contains(text); }

    QStringList given;
    QStringList shown;
    QStringList debugLog;

private:
    int failures_;
    bool logFails_;
};

// Installs a sink for as long as it lives, then puts the previous one back.
class InstalledSink {
public:
    explicit InstalledSink(std::shared_ptr<MessageSink> sink) : previous_(SetMessageSink(std::move(sink))) {}
    ~InstalledSink() { SetMessageSink(previous_); }
    InstalledSink(const InstalledSink&) = delete;
    InstalledSink& operator=(const InstalledSink&) = delete;

private:
    std::shared_ptr<MessageSink> previous_;
};
