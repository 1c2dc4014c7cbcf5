#include "Messages.h"

#include <QMessageBox>
#include <QApplication>
#include <QtGlobal>

#include <vector>

namespace {

// The default sink: a modal box when a GUI application is running, the console otherwise.
class DefaultSink : public MessageSink {
public:
    void ShowMessage(const String& text) override
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) && !qEnvironmentVariableIsSet("CI"))
            QMessageBox::information(nullptr, QString(), text);
        else
            qWarning("%s", qUtf8Printable(text));
    }
    void WriteDebugLog(const String& text) override { qDebug("%s", qUtf8Printable(text)); }
};

struct MessageState {
    std::shared_ptr<MessageSink> sink = std::make_shared<DefaultSink>();
    int paintDepth = 0;
    int batchDepth = 0;
    std::vector<String> queued;
};

MessageState& State()
{
    static MessageState state;
    return state;
}

}  // namespace

void MsgBox(const String& text)
{
    auto& s = State();
    if (s.paintDepth > 0 || s.batchDepth > 0) {
        for (const auto& q : s.queued)
            if (q == text) return;
        s.queued.push_back(text);
        return;
    }
    s.sink->ShowMessage(text);
}

void DebugLog(const String& text) { State().sink->WriteDebugLog(text); }

std::shared_ptr<MessageSink> SetMessageSink(std::shared_ptr<MessageSink> sink)
{
    auto& s = State();
    auto old = s.sink;
    s.sink = sink ? std::move(sink) : std::make_shared<DefaultSink>();
    return old;
}

std::shared_ptr<MessageSink> CurrentMessageSink() { return State().sink; }

namespace {

// Shows the queued messages once no paint and no command holds them.
void ShowHeld()
{
    auto& s = State();
    if (s.paintDepth > 0 || s.batchDepth > 0) return;
    auto pending = std::move(s.queued);
    s.queued.clear();
    for (const auto& text : pending) s.sink->ShowMessage(text);
}

}  // namespace

PaintScope::PaintScope() { ++State().paintDepth; }

PaintScope::~PaintScope()
{
    --State().paintDepth;
    ShowHeld();
}

MessageBatch::MessageBatch() { ++State().batchDepth; }

MessageBatch::~MessageBatch()
{
    --State().batchDepth;
    ShowHeld();
}

bool IsPainting() { return State().paintDepth > 0; }
