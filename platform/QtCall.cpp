#include "QtCall.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

namespace {

struct QtCalls {
    int running = 0;
    std::vector<QPointer<QObject>> inUse;  // of every running call, innermost last
    // Running calls that could not list an object they use (no memory for
    // its entry): while any runs, every object counts as in use.
    int unlisted = 0;
    std::vector<std::function<void()>> jobs;
    bool jobsPosted = false;
};

QtCalls& Calls()
{
    static QtCalls calls;
    return calls;
}

// True when `object` is `outer` or lies inside it (a child, a child's child...).
bool Inside(const QObject* object, const QObject* outer)
{
    for (; object; object = object->parent())
        if (object == outer) return true;
    return false;
}

bool InUse(const QObject* object)
{
    if (Calls().unlisted > 0) return true;
    for (const QPointer<QObject>& used : Calls().inUse)
        if (Inside(used.data(), object)) return true;
    return false;
}

void RunJobs();

// Posts the waiting jobs, once, when no call runs. (Without memory for the
// posting they wait for the end of the next call, which tries again.)
void PostJobs() noexcept
{
    QtCalls& calls = Calls();
    if (calls.jobsPosted || calls.running > 0 || calls.jobs.empty() || !QCoreApplication::instance()) return;
    try {
        QMetaObject::invokeMethod(QCoreApplication::instance(), &RunJobs, Qt::QueuedConnection);
        calls.jobsPosted = true;
    } catch (...) {
    }
}

void RunJobs()
{
    QtCalls& calls = Calls();
    calls.jobsPosted = false;
    // Run by a loop that a call turned: the jobs wait until that call returns.
    if (calls.running > 0) return;
    const std::vector<std::function<void()>> jobs = std::exchange(calls.jobs, {});
    for (const auto& job : jobs) job();
    PostJobs();  // those the jobs posted
}

}  // namespace

QtCall::QtCall(std::initializer_list<QObject*> inUse) noexcept : mark_(Calls().inUse.size())
{
    for (QObject* object : inUse) Uses(object);
    ++Calls().running;
}

QtCall::~QtCall()
{
    QtCalls& calls = Calls();
    calls.inUse.erase(calls.inUse.begin() + std::ptrdiff_t(mark_), calls.inUse.end());
    if (unlisted_) --calls.unlisted;
    --calls.running;
    PostJobs();
}

void QtCall::Uses(QObject* object) noexcept
{
    if (!object) return;
    try {
        Calls().inUse.emplace_back(object);
    } catch (...) {
        // (No memory for the entry: the call then keeps every object.)
        if (!unlisted_) ++Calls().unlisted;
        unlisted_ = true;
    }
}

bool QtCallRunning() noexcept { return Calls().running > 0; }

bool DisposeQtObject(QObject* object) noexcept
{
    if (!object) return false;
    if (!InUse(object)) {
        delete object;
        return false;
    }
    if (auto* widget = qobject_cast<QWidget*>(object)) widget->hide();
    else if (auto* action = qobject_cast<QAction*>(object)) action->setVisible(false);
    try {
        PostAfterQtCalls([doomed = QPointer<QObject>(object)] { delete doomed.data(); });
    } catch (...) {
        // Without memory to keep it waiting, the hidden object stays for good:
        // Qt's own deferred deletion could run in a loop nested inside the
        // call that uses it (see above).
    }
    return true;
}

void PostAfterQtCalls(std::function<void()> job)
{
    Calls().jobs.push_back(std::move(job));
    PostJobs();
}
