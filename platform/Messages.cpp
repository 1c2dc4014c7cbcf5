#include "Messages.h"

#include "HeldTexts.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDebug>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>
#include <QtGlobal>

#include <atomic>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Keeps a message whose box could not be shown (the application is quitting)
// for a moment where one can; False where there is none left.
bool KeepUnshown(const String& text);

// The default sink: a modal box when a GUI application is running, the console
// otherwise. Texts go to Qt's log whole (a NUL included), not as C strings.
class DefaultSink : public MessageSink {
public:
    void ShowMessage(const String& text) override
    {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || qEnvironmentVariableIsSet("CI")) {
            qWarning().noquote() << text;
            return;
        }
        QMessageBox box(QMessageBox::Information, QString(), text, QMessageBox::Ok);
        box.exec();
        if (!box.isVisible()) return;
        // The box's loop ended before anyone answered it, which only the
        // application's quitting does (Qt ends every loop begun after quit()
        // or exit() at once, until its own loop has returned): the text was
        // not seen.
        box.hide();
        if (!KeepUnshown(text)) WriteDebugLog(text);
    }
    void WriteDebugLog(const String& text) override { qDebug().noquote() << text; }
};

// ---- What the threads share ----------------------------------------------------

// The sink, and the texts handed to the application's thread (by its paints,
// its work outside a call, and by every other thread) that its event loop has
// not shown yet. Guarded by `mutex`; constant-initialised, so it is there
// before any other static, and never destroyed (SharedStorage), so it is there
// after every other, for the texts of a host's static objects.
struct SharedMessages {
    std::mutex mutex;
    // Nil until first needed: the default sink.
    std::shared_ptr<MessageSink> sink;
    // Handed over, in order; shown by ShowHandedTexts on the application's thread.
    std::vector<HeldText> handed;
    // A call of ShowHandedTexts is posted to the application's event loop.
    bool showPosted = false;
    // What is left is being shown as the application object is destroyed:
    // there is no later moment for a text whose box could not be shown.
    bool ending = false;
    // The program is ending (its exit or quick-exit hook has run): nothing is
    // handed to a loop any more, every text is given where its work ends.
    bool exiting = false;
    // The exit hook is registered (at the first hand-over).
    bool exitHooked = false;
};

// Holds the shared state without ever destroying it.
union SharedStorage {
    constexpr SharedStorage() : state() {}
    ~SharedStorage() {}
    SharedMessages state;
};

constinit SharedStorage g_storage;
constinit SharedMessages& g_shared = g_storage.state;

// The sink in place now, held for the length of one call: a sink that replaces
// itself while it shows a message stays alive until it returns.
std::shared_ptr<MessageSink> Sink()
{
    const std::lock_guard lock(g_shared.mutex);
    if (!g_shared.sink) g_shared.sink = std::make_shared<DefaultSink>();
    return g_shared.sink;
}

// ---- One thread's batches ------------------------------------------------------

// The batches open in one event loop: the texts they hold, shown when the
// outermost of them ends.
struct HeldLevel {
    // The loop it was opened in, and its count of open batches while another
    // level covers it (message_detail::innermost holds the count meanwhile).
    message_detail::InnermostLevel saved;
    HeldTexts held;
};

// What a thread keeps beyond its open levels: the levels themselves (kept for
// reuse, so that opening the outermost batch of a loop allocates nothing), and
// the texts being given to the sink one at a time (a run), the next one's
// place, and whether a run is under way.
struct ThreadMessages {
    std::vector<HeldLevel> levels;
    // The texts of work outside a call that wait for its outermost piece to
    // end (OutsideWork).
    HeldTexts waiting;
    std::optional<HeldTexts> run;
    std::size_t next = 0;
    bool showing = false;
};

// A thread's levels as the batches reach them: trivial and constant-initialised
// (no guard on the way), over the vector that ThreadMessages owns.
// Invariant: `levels` and `made` are that vector's data and size, the first
// `open` are open (the innermost last), and message_detail::innermost is the
// innermost level's count of open batches and loop (a covered level's are in
// its `saved`). The one level that may be open without being among them is
// the thread's outermost, while it is `unmade` (then `open` is 0): it has
// held no text, and no level was opened above it.
struct LevelStack {
    HeldLevel* levels = nullptr;
    std::uint32_t open = 0;
    std::uint32_t made = 0;
    ThreadMessages* state = nullptr;
};

}  // namespace

namespace message_detail {
thread_local constinit InnermostLevel innermost;
thread_local constinit OpenWork work [[gnu::tls_model("initial-exec")]];
}  // namespace message_detail

namespace {

thread_local constinit LevelStack t_stack;
// Set once this thread's own state is destroyed (the thread, or the program,
// is ending; later thread_local destructors may still raise texts): a state
// made from then on belongs to nobody and is released as soon as nothing of it
// is open (ReleaseIfGone).
thread_local constinit bool t_gone = false;
// The loop level of the innermost open NothrowMessages scope, -1 for none.
thread_local constinit int t_nothrowLoop = -1;
// This thread's QThread, kept: asking Qt for the current thread costs more than
// the rest of a batch. Let go of with the thread's own state: Qt may destroy
// the object before the thread's last destructors run (the main thread's
// once main has returned), and no event loop runs on a thread that ends.
thread_local constinit const QThread* t_thread = nullptr;

void GiveWhatTheThreadLeaves() noexcept;

// Ends this thread's state, and its kept QThread, with the thread. Whatever
// the thread still holds then is given first: only a program ended from
// inside a hold, a piece of work or a sink (exit() runs the calling thread's
// thread_local destructors) leaves anything.
struct ThreadMessagesOwner {
    ~ThreadMessagesOwner()
    {
        GiveWhatTheThreadLeaves();
        t_gone = true;
        delete std::exchange(t_stack.state, nullptr);
        t_stack = {};
        message_detail::innermost = {};
        t_thread = nullptr;
    }
};

// Makes sure the thread's owner is there, until the thread's own state is gone.
void OwnThreadState()
{
    if (!t_gone) {
        // (What is made after it is released by ReleaseIfGone.)
        static thread_local ThreadMessagesOwner owner;
    }
}

// This thread's state, made at the first need; nil when there is no memory for it.
ThreadMessages* ThreadState()
{
    if (t_stack.state) [[likely]]
        return t_stack.state;
    OwnThreadState();
    t_stack.state = new (std::nothrow) ThreadMessages;
    return t_stack.state;
}

// Once the thread's own state is gone: releases a state made since, when no
// level of it is open, no run is under way and no text waits for work to end.
[[gnu::noinline]] void ReleaseIfGone() noexcept
{
    ThreadMessages* state = t_stack.state;
    // (A level open, made or not, is counted in `innermost`.)
    if (!state || message_detail::innermost.depth > 0 || state->showing || message_detail::work.waiting) return;
    delete state;
    t_stack = {};
    message_detail::innermost = {};
}

// Releases, as it ends, what ReleaseIfGone releases (a test while the thread's
// own state stands).
struct ReleasedIfGone {
    ReleasedIfGone() = default;
    ReleasedIfGone(const ReleasedIfGone&) = delete;
    ReleasedIfGone& operator=(const ReleasedIfGone&) = delete;
    ~ReleasedIfGone()
    {
        if (t_gone) [[unlikely]]
            ReleaseIfGone();
    }
};

// Makes one more level; False, and nothing changed, when there is no memory
// for it (for the thread's state or for a longer list of levels).
[[gnu::noinline]] bool MakeLevel() noexcept
{
    ThreadMessages* state = ThreadState();
    if (!state) return false;
    try {
        state->levels.emplace_back();
    } catch (const std::bad_alloc&) {
        return false;
    }
    t_stack.levels = state->levels.data();
    t_stack.made = std::uint32_t(state->levels.size());
    return true;
}

// Makes a place among the thread's levels for the outermost one, open and
// only counted so far (`unmade`), as it comes to hold a text or to be covered
// by a level of a nested loop; False when there is no memory for it (it goes
// on only counted, holding nothing, as a batch without a level does).
[[gnu::noinline]] bool MakeUnmadeLevel() noexcept
{
    message_detail::InnermostLevel& in = message_detail::innermost;
    LevelStack& s = t_stack;
    assert(in.unmade && in.depth > 0 && s.open == 0);
    if (s.open == s.made && !MakeLevel()) return false;
    s.levels[s.open++].saved.loopLevel = in.loopLevel;
    in.unmade = false;
    return true;
}

[[gnu::noinline]] int FirstLoopLevel() noexcept
{
    // (Once the thread's own state is gone, it is ending: no loop is asked for.)
    if (t_gone) return 0;
    OwnThreadState();
    t_thread = QThread::currentThread();
    return t_thread ? t_thread->loopLevel() : 0;
}

inline int CurrentLoopLevel() noexcept
{
    if (const QThread* thread = t_thread) [[likely]]
        return thread->loopLevel();
    return FirstLoopLevel();
}

using message_detail::innermost;
using message_detail::work;

// Whether this thread may give texts to the sink: the application object's
// thread, or any thread while there is no application object.
bool OnApplicationThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || app->thread() == QThread::currentThread();
}

// Whether the sink's exception may be thrown on from here (rule 5).
bool MayThrow() noexcept
{
    return std::uncaught_exceptions() == 0 && t_nothrowLoop != CurrentLoopLevel();
}

// Writes a line to Qt's log without throwing, whole: the last resort.
void WriteQtLog(const String& text) noexcept
{
    try {
        qWarning().noquote() << text;
    } catch (...) {
        // Nowhere left to write it.
    }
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
    WriteQtLog(text);
}

void Give(const HeldText& text)
{
    const std::shared_ptr<MessageSink> sink = Sink();
    if (text.log)
        sink->WriteDebugLog(text.text);
    else
        sink->ShowMessage(text.text);
}

void ShowUnheld(const HeldText& text) noexcept;

// Gives the run's texts from the next one on, one at a time, in order (texts
// raised meanwhile join the run). When the sink fails on one, that text and
// every one still waiting go to the debug log (a sink that failed is not
// asked to show again; a line it failed to write goes to Qt's log), and the
// sink's exception is thrown on when `mayThrow`.
void Run(ThreadMessages& s, bool mayThrow)
{
    struct RunEnd {
        ThreadMessages& s;
        ~RunEnd()
        {
            s.showing = false;
            s.run.reset();
            s.next = 0;
        }
    } end{s};
    while (s.next < s.run->Size()) {
        // (A copy: texts raised while it shows are added to the run.)
        const HeldText text = s.run->At(s.next++);
        try {
            Give(text);
        } catch (...) {
            if (text.log)
                WriteQtLog(text.text);
            else
                LogWithoutThrowing(text.text);
            while (s.next < s.run->Size()) LogWithoutThrowing(HeldText(s.run->At(s.next++)).text);
            if (mayThrow) throw;
            return;
        }
    }
}

// Gives the texts to the sink one at a time, in order (Run). While a run is
// under way (its sink's box turning the event loop) they join it instead,
// unless given or waiting there already, and this returns at once.
void Show(HeldTexts texts, bool mayThrow)
{
    ThreadMessages* state = ThreadState();
    if (!state) [[unlikely]] {
        for (const HeldText& text : texts.Texts()) ShowUnheld(text);
        return;
    }
    ThreadMessages& s = *state;
    if (s.showing) {
        try {
            s.run->AddAll(texts);
        } catch (const std::bad_alloc&) {
            // (No memory to join the run: as Raise without memory to hold.)
            for (const HeldText& text : texts.Texts()) WriteQtLog(text.text);
        }
        return;
    }
    s.showing = true;
    s.run = std::move(texts);
    s.next = 0;
    Run(s, mayThrow);
}

// As the program ends, gives the texts without throwing, after what remains
// of a run the program ended inside (a sink that called exit): that run never
// resumes, so it goes on here, still dropping what it has given already.
void ShowAtTheEnd(HeldTexts texts)
{
    ThreadMessages* state = ThreadState();
    if (!state) [[unlikely]] {
        for (const HeldText& text : texts.Texts()) ShowUnheld(text);
        return;
    }
    ThreadMessages& s = *state;
    if (s.showing) {
        s.run->AddAll(texts);
    } else {
        s.showing = true;
        s.run = std::move(texts);
        s.next = 0;
    }
    Run(s, false);
}

// Gives the texts to the sink where the state is gone: at once, without throwing.
void ShowUnheld(const HeldText& text) noexcept
{
    try {
        Give(text);
        return;
    } catch (...) {
    }
    if (text.log)
        WriteQtLog(text.text);
    else
        LogWithoutThrowing(text.text);
}

void ShowHandedTexts();

// Run as the application object is destroyed (its post routine, registered
// as it is made): shows what is left.
void ShowHandedTextsAtDestruction()
{
    {
        const std::lock_guard lock(g_shared.mutex);
        g_shared.ending = true;
    }
    ShowHandedTexts();
    const std::lock_guard lock(g_shared.mutex);
    g_shared.ending = false;
}

// ---- The program's end ------------------------------------------------------

// Takes what this thread holds that nothing will give any more, the program
// ending from inside it (exit() or quick_exit() called inside a hold or a
// piece of work, whose ends never come): the texts of its open holds,
// innermost first (the order in which they would have ended), then those
// waiting for its work; from then on none of them is open, so what the
// thread raises later is not held for them.
HeldTexts TakeWhatThisThreadHolds()
{
    HeldTexts texts;
    if (ThreadMessages* state = t_stack.state) {
        for (std::uint32_t i = t_stack.open; i > 0; --i) {
            texts.AddAll(t_stack.levels[i - 1].held);
            t_stack.levels[i - 1].held.Clear();
        }
        texts.AddAll(state->waiting);
        state->waiting.Clear();
    }
    t_stack.open = 0;
    innermost = {};
    work = {};
    return texts;
}

void ShowTextsAtExit() noexcept;
void ShowTextsAtQuickExit() noexcept;

enum class ProgramEnd { Exit, QuickExit };

// Run as the program ends, on the thread that ends it: shows what this thread
// still holds, after what remains of a run the program ended inside, then
// what waits for a loop that will not turn again (an application object
// never destroyed, or a loop the program left from inside), each distinct
// text once; from then on nothing is handed over, and every text is given
// where its work ends. The exit hook is registered anew first, so that a
// sink that calls exit() here finds the rest shown by it (one that calls it
// in the quick-exit hook finds them shown by GiveWhatTheThreadLeaves).
void ShowAtProgramEnd(ProgramEnd end) noexcept
{
    std::vector<HeldText> handed;
    {
        const std::lock_guard lock(g_shared.mutex);
        g_shared.exiting = true;
        g_shared.ending = true;
        handed = std::exchange(g_shared.handed, {});
    }
    try {
        HeldTexts texts = TakeWhatThisThreadHolds();
        for (const HeldText& text : handed) texts.Add(text);
        if (texts.Empty() && !(t_stack.state && t_stack.state->showing)) return;
        if (end == ProgramEnd::Exit) std::atexit(&ShowTextsAtExit);
        const ReleasedIfGone release;
        ShowAtTheEnd(std::move(texts));
    } catch (...) {
        // No memory left to hold them.
    }
}

// As the thread's own state ends. Only a program ended by exit() from inside
// a hold, a piece of work or a sink on this thread (exit() runs the calling
// thread's thread_local destructors first) leaves anything open then: the
// program's end is shown there, before the state goes, and closes them (what
// the thread's later destructors raise is not held for them).
void GiveWhatTheThreadLeaves() noexcept
{
    const ThreadMessages* state = t_stack.state;
    // (A level open, made or not, is counted in `innermost`; the thread may
    // have made no state, its batches having held nothing.)
    if ((state && state->showing) || innermost.depth > 0 || work.depth > 0) ShowAtProgramEnd(ProgramEnd::Exit);
}

// The exit hook: registered with std::atexit at the first hand-over, so run
// after the destructors of every static object made since, and before those
// of every one made before (and after the calling thread's thread_local
// destructors, GiveWhatTheThreadLeaves).
void ShowTextsAtExit() noexcept { ShowAtProgramEnd(ProgramEnd::Exit); }

// The quick-exit hook: registered as the library is loaded (quick_exit runs
// no destructor, so the moment does not matter), so run after every hook the
// host registers.
void ShowTextsAtQuickExit() noexcept { ShowAtProgramEnd(ProgramEnd::QuickExit); }

[[maybe_unused]] const bool g_quickExitHooked = std::at_quick_exit(&ShowTextsAtQuickExit) == 0;

// Hands the texts to the application's thread, to be shown from its event loop
// (ShowHandedTexts), and makes sure they are shown even when the loop ends
// first: at the application's quit and at its destruction (hooked as it is
// made: WatchApplicationLoop) and, for an application object never destroyed,
// as the program ends. False when there is no application object, or the
// program is ending. Without memory to keep them, the texts are written to
// Qt's log at once (and the hand-over is done); without memory for the event
// that shows them, they wait for the next hand-over's, or for the
// application's or the program's end.
bool HandToApplication(const HeldTexts& texts) noexcept
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    bool post = false;
    bool hookExit = false;
    {
        const std::lock_guard lock(g_shared.mutex);
        if (g_shared.exiting) return false;
        try {
            // (All or none: the texts copy without throwing.)
            g_shared.handed.insert(g_shared.handed.end(), texts.Texts().begin(), texts.Texts().end());
        } catch (const std::bad_alloc&) {
            for (const HeldText& text : texts.Texts()) WriteQtLog(text.text);
            return true;
        }
        post = !std::exchange(g_shared.showPosted, true);
        hookExit = !std::exchange(g_shared.exitHooked, true);
    }
    if (hookExit) std::atexit(&ShowTextsAtExit);
    if (post) {
        try {
            QMetaObject::invokeMethod(app, &ShowHandedTexts, Qt::QueuedConnection);
        } catch (const std::bad_alloc&) {
            const std::lock_guard lock(g_shared.mutex);
            g_shared.showPosted = false;
        }
    }
    return true;
}

// No loop has turned on the application's thread since the application object
// was made, or since its loop returned (aboutToQuit): nothing handed to it now
// would be shown before the application goes, which a host that never runs
// its loop, or never deletes the object, never lets happen.
std::atomic<bool> g_loopIdle = false;

// Notes that the loop is idle until the thread's event dispatcher next wakes
// (exec(), the host's processEvents, a modal box, QTest::qWait). The
// dispatcher may first wake only once a loop's first event has been handled
// (the glib one): what runs inside a loop is told apart by the loop level
// (HandToTurningLoop).
void WatchForTheLoop(QCoreApplication* app)
{
    g_loopIdle = true;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(app->thread());
    if (!dispatcher) return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        dispatcher, &QAbstractEventDispatcher::awake, dispatcher,
        [connection] {
            g_loopIdle = false;
            QObject::disconnect(*connection);
        },
        Qt::DirectConnection);
}

// Hooked to every application object as it is made: its loop is idle until it
// first turns, and again once it has returned, until it turns again; what was
// handed to it and is still waiting is shown as it quits (after its loop is
// idle again) and as it is destroyed. (Hooked here, not at the first
// hand-over, which must not fail for want of memory.)
void WatchApplicationLoop()
{
    QCoreApplication* app = QCoreApplication::instance();
    WatchForTheLoop(app);
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [app] { WatchForTheLoop(app); });
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, &ShowHandedTexts);
    qAddPostRoutine(&ShowHandedTextsAtDestruction);
}

// Hands the texts to the application's event loop unless it is idle (has not
// turned since it was made or since it returned) and no loop is under way on
// this thread: what is handed waits for the loop to turn, and failing that is
// shown as the application quits, goes, or the program ends. False where the
// texts are to be given now instead (as without an application object).
bool HandToTurningLoop(const HeldTexts& texts) noexcept
{
    if (g_loopIdle && OnApplicationThread() && CurrentLoopLevel() == 0) return false;
    return HandToApplication(texts);
}

bool KeepUnshown(const String& text)
{
    {
        const std::lock_guard lock(g_shared.mutex);
        if (g_shared.ending) return false;
    }
    HeldTexts kept;
    kept.Add(false, text);
    return HandToApplication(kept);
}

// Shows what was handed to the application's thread, as raised here by a
// handler of its own: held by a batch (so inside a call of this loop they wait
// for it), and never thrown on into Qt.
void ShowHandedTexts()
{
    std::vector<HeldText> handed;
    {
        const std::lock_guard lock(g_shared.mutex);
        handed = std::exchange(g_shared.handed, {});
        g_shared.showPosted = false;
    }
    if (handed.empty()) return;
    const NothrowMessages quiet;
    const MessageBatch held;
    for (const HeldText& text : handed) {
        if (text.log)
            DebugLog(text.text);
        else
            MsgBox(text.text);
    }
}

// Whether a piece of work outside a call is open (in whatever loop: what a
// host's override runs inside the work is the work's).
bool InWork() noexcept { return work.depth > 0; }

// Texts of work outside a call that no batch of the loop under way holds: they
// wait for the outermost piece of work to end (OutsideWork::GiveWaiting). (So
// the loop's own showing, should it run inside the work, in a loop a host's
// override turns, hands nothing on again until the work has ended.)
void HandOnFromWork(const HeldTexts& texts) noexcept
{
    ThreadMessages* state = ThreadState();
    if (!state) [[unlikely]] {
        for (const HeldText& text : texts.Texts()) ShowUnheld(text);
        return;
    }
    // (A text there is no memory to keep goes to Qt's log at once, as Raise's.)
    for (const HeldText& text : texts.Texts()) {
        try {
            state->waiting.Add(text);
        } catch (const std::bad_alloc&) {
            WriteQtLog(text.text);
        }
    }
    work.waiting = true;
}

// A text raised now: held by the innermost level when it holds (rule 1),
// otherwise handed on as work's, or given to the sink, from the application's
// thread.
void Raise(bool log, const String& text)
{
    HeldTexts texts;
    try {
        // (The outermost level is made as it comes to hold its first text;
        // with no memory for it, the text is not held, as where no batch
        // holds.)
        if (message_detail::InnermostHolds() && (!innermost.unmade || MakeUnmadeLevel())) {
            t_stack.levels[t_stack.open - 1].held.Add(log, text);
            return;
        }
        texts.Add(log, text);
        if (InWork()) {
            HandOnFromWork(texts);
            return;
        }
        if (!OnApplicationThread() && HandToApplication(texts)) return;
    } catch (const std::bad_alloc&) {
        // No memory to keep the text until it can be given: it goes to Qt's
        // log now, and the code that raised it goes on (a report of a
        // failure for want of memory is often raised from a noexcept call).
        WriteQtLog(text);
        return;
    }
    const ReleasedIfGone release;
    Show(std::move(texts), MayThrow());
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchApplicationLoop)

namespace message_detail {
int LoopLevel() noexcept { return CurrentLoopLevel(); }
}  // namespace message_detail

void MsgBox(const String& text) { Raise(false, text); }

void DebugLog(const String& text) { Raise(true, text); }

std::shared_ptr<MessageSink> SetMessageSink(std::shared_ptr<MessageSink> sink)
{
    std::shared_ptr<MessageSink> replacement = sink ? std::move(sink) : std::make_shared<DefaultSink>();
    const std::lock_guard lock(g_shared.mutex);
    std::shared_ptr<MessageSink> old = std::exchange(g_shared.sink, std::move(replacement));
    return old ? old : std::make_shared<DefaultSink>();
}

std::shared_ptr<MessageSink> CurrentMessageSink() { return Sink(); }

namespace {

// Opens a level of batches in the loop under way, holding one batch; False
// when there is no memory for it.
bool OpenLevel() noexcept
{
    const int loopLevel = CurrentLoopLevel();
    LevelStack& s = t_stack;
    // The level this one covers keeps its count in its place among the levels.
    if (innermost.unmade && !MakeUnmadeLevel()) return false;
    if (s.open == s.made) [[unlikely]] {
        if (!MakeLevel()) return false;
    }
    // The covered level keeps its own count while this one is innermost.
    if (s.open > 0) s.levels[s.open - 1].saved.depth = innermost.depth;
    s.levels[s.open++].saved.loopLevel = loopLevel;
    innermost = {1, loopLevel, false};
    return true;
}

// Gives what the level held to the sink, or hands it on: as work's, or to the
// application's thread.
[[gnu::noinline]] void ShowHeld(HeldLevel& level, MessageBatch::End end)
{
    HeldTexts held = std::exchange(level.held, HeldTexts{});
    if (InWork()) {
        HandOnFromWork(held);
        return;
    }
    if ((end == MessageBatch::End::Later || !OnApplicationThread()) && HandToTurningLoop(held)) return;
    Show(std::move(held), end == MessageBatch::End::Show && MayThrow());
}

// Closes the innermost level, whose outermost batch ends now, and gives what
// it held as `end` says.
void CloseLevel(MessageBatch::End end)
{
    LevelStack& s = t_stack;
    if (s.open == 0) [[unlikely]]
        return;
    // Batches end in the reverse order of their beginning: every batch that
    // joined this one has ended, and this level is the innermost.
    HeldLevel& level = s.levels[--s.open];
    innermost = s.open > 0 ? s.levels[s.open - 1].saved : message_detail::InnermostLevel{};
    const ReleasedIfGone release;
    if (!level.held.Empty()) [[unlikely]]
        ShowHeld(level, end);
}

}  // namespace

void MessageBatch::Begin() noexcept { how_ = OpenLevel() ? How::Opened : How::NotOpened; }

void MessageBatch::Finish()
{
    // (The outermost batch comes here once its level was made.)
    if (how_ != How::NotOpened) CloseLevel(end_);
}

// The outermost piece of work ended with texts waiting: they are handed to the
// application's event loop; where no loop will take them (rule 2), given to
// the sink now, never throwing.
void OutsideWork::GiveWaiting() noexcept
{
    work.waiting = false;
    HeldTexts texts = std::exchange(t_stack.state->waiting, HeldTexts{});
    const ReleasedIfGone release;
    if (HandToTurningLoop(texts)) return;
    Show(std::move(texts), false);
}

NothrowMessages::NothrowMessages() noexcept : previous_(t_nothrowLoop) { t_nothrowLoop = CurrentLoopLevel(); }

NothrowMessages::~NothrowMessages() { t_nothrowLoop = previous_; }
