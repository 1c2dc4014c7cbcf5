#include "Messages.h"

#include <QMessageBox>
#include <QApplication>
#include <QtGlobal>

#include <exception>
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
    // Open NothrowMessages scopes: while > 0 no exception of the sink's leaves
    // MsgBox, DebugLog or the end of a scope.
    int nothrowDepth = 0;
    std::vector<String> queued;
};

MessageState& State()
{
    static MessageState state;
    return state;
}

// The sink in place now, held for the length of one call: a sink that replaces
// itself while it shows a message stays alive until it returns.
std::shared_ptr<MessageSink> Sink() { return State().sink; }

// Writes a text to the debug log without throwing: through the sink, or, when
// the sink fails at that too, to Qt's log.
void LogWithoutThrowing(const String& text) noexcept
{
    try {
        Sink()->WriteDebugLog(text);
        return;
    } catch (...) {
    }
    try {
        qWarning("%s", qUtf8Printable(text));
    } catch (...) {
        // Nowhere left to write it.
    }
}

// Shows the texts in order. When the sink fails on one, that text and every
// one after it go to the debug log (a sink that failed is not asked again), and
// the sink's exception is thrown on when `mayThrow`.
void ShowAll(const std::vector<String>& texts, bool mayThrow)
{
    const std::shared_ptr<MessageSink> sink = Sink();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        try {
            sink->ShowMessage(texts[i]);
        } catch (...) {
            for (std::size_t k = i; k < texts.size(); ++k) LogWithoutThrowing(texts[k]);
            if (mayThrow) throw;
            return;
        }
    }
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
    ShowAll({text}, s.nothrowDepth == 0);
}

void DebugLog(const String& text)
{
    if (State().nothrowDepth > 0)
        LogWithoutThrowing(text);
    else
        Sink()->WriteDebugLog(text);
}

std::shared_ptr<MessageSink> SetMessageSink(std::shared_ptr<MessageSink> sink)
{
    auto& s = State();
    auto old = s.sink;
    s.sink = sink ? std::move(sink) : std::make_shared<DefaultSink>();
    return old;
}

std::shared_ptr<MessageSink> CurrentMessageSink() { return State().sink; }

namespace {

// Shows the queued messages once no paint and no command holds them. A scope
// that ends by an exception (more in flight than when it began) must not throw
// again, nor may code under NothrowMessages.
void ShowHeld(int uncaughtAtStart)
{
    auto& s = State();
    if (s.paintDepth > 0 || s.batchDepth > 0) return;
    const std::vector<String> pending = std::move(s.queued);
    s.queued.clear();
    ShowAll(pending, s.nothrowDepth == 0 && std::uncaught_exceptions() <= uncaughtAtStart);
}

}  // namespace

PaintScope::PaintScope() : uncaught_(std::uncaught_exceptions()) { ++State().paintDepth; }

PaintScope::~PaintScope() noexcept(false)
{
    --State().paintDepth;
    ShowHeld(uncaught_);
}

MessageBatch::MessageBatch() : uncaught_(std::uncaught_exceptions()) { ++State().batchDepth; }

MessageBatch::~MessageBatch() noexcept(false)
{
    --State().batchDepth;
    ShowHeld(uncaught_);
}

bool IsPainting() { return State().paintDepth > 0; }

NothrowMessages::NothrowMessages() noexcept { ++State().nothrowDepth; }

NothrowMessages::~NothrowMessages() { --State().nothrowDepth; }
