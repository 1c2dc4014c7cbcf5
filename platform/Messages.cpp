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
// outermost of them ends. (The innermost loop's count of open batches is
// message_detail::innermostDepth; a loop's own is kept here while a nested
// loop's batches cover it.)
struct HeldLevel {
    int loopLevel = 0;
    int depth = 0;
    std::vector<String> held;
};

// (Every member starts constant-initialised, so that reaching the state costs
// no guard: a million appends open several batches each.)
struct MessageState {
    // Nil until first needed: the default sink.
    std::shared_ptr<MessageSink> sink;
    // The thread the messages are raised on (the program's one), kept from the
    // first batch: asking Qt for the current thread costs more than the rest of
    // a batch.
    const QThread* thread = nullptr;
    // One entry per event loop with batches open in it, the innermost loop's
    // last: the first `open` of `levels` (the others are kept for reuse, so
    // that opening the outermost batch of a loop allocates nothing).
    std::vector<HeldLevel> levels;
    std::size_t open = 0;
    HeldLevel* Innermost() noexcept { return open > 0 ? &levels[open - 1] : nullptr; }
    // Open NothrowMessages scopes: while > 0 no exception of the sink's leaves
    // MsgBox, DebugLog or the end of a batch.
    int nothrowDepth = 0;
    // The texts being shown one at a time (a run), the next one's place, and
    // whether a run is under way.
    std::vector<String> run;
    std::size_t next = 0;
    bool showing = false;
};

// (At namespace scope and constant-initialised: reaching it costs no guard.)
constinit MessageState g_state;

using message_detail::innermostDepth;

MessageState& State() { return g_state; }

// The sink in place now, held for the length of one call: a sink that replaces
// itself while it shows a message stays alive until it returns.
std::shared_ptr<MessageSink> Sink()
{
    auto& s = State();
    if (!s.sink) s.sink = std::make_shared<DefaultSink>();
    return s.sink;
}

// How deeply event loops are nested on this thread (a modal box adds one).
int LoopLevel() noexcept
{
    auto& s = State();
    if (!s.thread) s.thread = QThread::currentThread();
    return s.thread ? s.thread->loopLevel() : 0;
}

// The batches that hold a text raised now: those of the event loop under way.
HeldLevel* HoldingLevel() noexcept
{
    HeldLevel* level = State().Innermost();
    return level && level->loopLevel == LoopLevel() ? level : nullptr;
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

namespace message_detail {
int innermostDepth = 0;
}  // namespace message_detail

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
    auto old = Sink();
    State().sink = sink ? std::move(sink) : std::make_shared<DefaultSink>();
    return old;
}

std::shared_ptr<MessageSink> CurrentMessageSink() { return Sink(); }

void MessageBatch::Begin()
{
    auto& s = State();
    const int loopLevel = LoopLevel();
    // The outermost batch of the event loop under way holds; any other joins it.
    HeldLevel* covered = s.Innermost();
    if (covered && covered->loopLevel == loopLevel) {
        ++innermostDepth;
        joined_ = true;
        return;
    }
    if (covered) covered->depth = innermostDepth;
    if (s.open == s.levels.size()) [[unlikely]]
        s.levels.emplace_back();
    HeldLevel& level = s.levels[s.open++];
    level.loopLevel = loopLevel;
    level.depth = 0;
    innermostDepth = 1;
}

void MessageBatch::Finish()
{
    auto& s = State();
    // Batches end in the reverse order of their beginning: this is the
    // outermost of the innermost loop's.
    if (--innermostDepth > 0 || s.open == 0) return;
    HeldLevel& level = s.levels[--s.open];
    innermostDepth = s.open > 0 ? s.levels[s.open - 1].depth : 0;
    if (!level.held.empty()) [[unlikely]]
        ShowHeld(std::exchange(level.held, {}));
}

void MessageBatch::ShowHeld(std::vector<String> held)
{
    switch (end_) {
    case End::Show:
        // A batch that ends while an exception is in flight (its own, or one
        // being unwound past the call that holds it) must not throw again, nor
        // may code under NothrowMessages.
        Show(held, State().nothrowDepth == 0 && std::uncaught_exceptions() == 0);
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
