#include "Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>
#include <QtGlobal>

#include <exception>
#include <utility>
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

// The batches open in one event loop: the texts they hold, shown when the
// outermost of them ends.
struct HeldLevel {
    int loopLevel = 0;
    int depth = 0;
    std::vector<String> held;
};

struct MessageState {
    std::shared_ptr<MessageSink> sink = std::make_shared<DefaultSink>();
    // One entry per event loop with batches open in it, the innermost loop's last.
    std::vector<HeldLevel> levels;
    // Open NothrowMessages scopes: while > 0 no exception of the sink's leaves
    // MsgBox, DebugLog or the end of a batch.
    int nothrowDepth = 0;
    // The texts being shown one at a time (a run), the next one's place, and
    // whether a run is under way.
    std::vector<String> run;
    std::size_t next = 0;
    bool showing = false;
};

MessageState& State()
{
    static MessageState state;
    return state;
}

// The sink in place now, held for the length of one call: a sink that replaces
// itself while it shows a message stays alive until it returns.
std::shared_ptr<MessageSink> Sink() { return State().sink; }

// How deeply event loops are nested on this thread (a modal box adds one).
int LoopLevel() noexcept
{
    const QThread* thread = QThread::currentThread();
    return thread ? thread->loopLevel() : 0;
}

// The batches that hold a text raised now: those of the event loop under way.
HeldLevel* HoldingLevel() noexcept
{
    auto& s = State();
    if (s.levels.empty() || s.levels.back().loopLevel != LoopLevel()) return nullptr;
    return &s.levels.back();
}

void AddOnce(std::vector<String>& texts, const String& text)
{
    for (const String& t : texts)
        if (t == text) return;
    texts.push_back(text);
}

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

// Shows the texts one at a time, in order. While a run is under way (its
// sink's box turning the event loop) they join it instead, unless shown or
// waiting there already, and this returns at once. When the sink fails on one,
// that text and every one still waiting go to the debug log (a sink that
// failed is not asked again), and the sink's exception is thrown on when
// `mayThrow`.
void Show(const std::vector<String>& texts, bool mayThrow)
{
    auto& s = State();
    if (s.showing) {
        for (const String& text : texts) AddOnce(s.run, text);
        return;
    }
    s.showing = true;
    s.run.clear();
    s.next = 0;
    for (const String& text : texts) AddOnce(s.run, text);
    struct RunEnd {
        MessageState& s;
        ~RunEnd()
        {
            s.showing = false;
            s.run.clear();
            s.next = 0;
        }
    } end{s};
    while (s.next < s.run.size()) {
        // (A copy: texts raised while it shows are added to the run.)
        const String text = s.run[s.next++];
        try {
            Sink()->ShowMessage(text);
        } catch (...) {
            LogWithoutThrowing(text);
            while (s.next < s.run.size()) LogWithoutThrowing(String(s.run[s.next++]));
            if (mayThrow) throw;
            return;
        }
    }
}

// Shows held texts from the event loop, after the event under way: as if
// raised there, by a handler of its own.
void ShowLater(std::vector<String> texts)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        Show(texts, false);
        return;
    }
    QMetaObject::invokeMethod(
        app,
        [texts = std::move(texts)] {
            const NothrowMessages quiet;
            const MessageBatch held(MessageBatch::End::Quietly);
            for (const String& text : texts) MsgBox(text);
        },
        Qt::QueuedConnection);
}

}  // namespace

void MsgBox(const String& text)
{
    if (HeldLevel* level = HoldingLevel()) {
        AddOnce(level->held, text);
        return;
    }
    Show({text}, State().nothrowDepth == 0);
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

MessageBatch::MessageBatch(End end) : end_(end), uncaught_(std::uncaught_exceptions())
{
    auto& s = State();
    // A call of the chart's inside another joins its batch without asking Qt
    // for the loop level (appends by the million open one each); only the
    // framework's boundary, where a nested loop's events arrive, asks.
    if (end == End::Show && !s.levels.empty()) {
        ++s.levels.back().depth;
        return;
    }
    if (HeldLevel* level = HoldingLevel())
        ++level->depth;
    else
        s.levels.push_back(HeldLevel{LoopLevel(), 1, {}});
}

MessageBatch::~MessageBatch() noexcept(false)
{
    auto& s = State();
    // Batches end in the reverse order of their beginning: the innermost
    // loop's are the last entry.
    if (s.levels.empty() || --s.levels.back().depth > 0) return;
    std::vector<String> held = std::move(s.levels.back().held);
    s.levels.pop_back();
    if (held.empty()) return;
    switch (end_) {
    case End::Show:
        // A batch that ends by an exception (more in flight than when it began)
        // must not throw again, nor may code under NothrowMessages.
        Show(held, s.nothrowDepth == 0 && std::uncaught_exceptions() <= uncaught_);
        return;
    case End::Quietly:
        Show(held, false);
        return;
    case End::Later:
        ShowLater(std::move(held));
        return;
    }
}

NothrowMessages::NothrowMessages() noexcept { ++State().nothrowDepth; }

NothrowMessages::~NothrowMessages() { --State().nothrowDepth; }
