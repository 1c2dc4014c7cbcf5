#pragma once
// A message sink that records instead of showing: no test ever opens a modal box.
#include "platform/Messages.h"

#include <QStringList>

class RecordingSink : public MessageSink {
public:
    void ShowMessage(const String& text) override { messages.append(text); }
    void WriteDebugLog(const String& text) override { debugLog.append(text); }

    QStringList messages;
    QStringList debugLog;
};

// The sink installed for the running test (fresh for every test).
RecordingSink& TestMessages();
