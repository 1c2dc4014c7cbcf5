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
    for (const QPointer<QObject>& used : Calls().inUse)
        if (Inside(used.data(), object)) return true;
    return false;
}

void RunJobs();

// Posts the waiting jobs, once, when no call runs.
void PostJobs()
{
    QtCalls& calls = Calls();
    if (calls.jobsPosted || calls.running > 0 || calls.jobs.empty() || !QCoreApplication::instance()) return;
    calls.jobsPosted = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &RunJobs, Qt::QueuedConnection);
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

QtCall::QtCall(std::initializer_list<QObject*> inUse) : mark_(Calls().inUse.size())
{
    for (QObject* object : inUse) Uses(object);
    ++Calls().running;
}

QtCall::~QtCall()
{
    QtCalls& calls = Calls();
    calls.inUse.erase(calls.inUse.begin() + std::ptrdiff_t(mark_), calls.inUse.end());
    --calls.running;
    PostJobs();
}

void QtCall::Uses(QObject* object)
{
    if (object) Calls().inUse.emplace_back(object);
}

bool QtCallRunning() noexcept { return Calls().running > 0; }

bool DisposeQtObject(QObject* object)
{
    if (!object) return false;
    if (!InUse(object)) {
        delete object;
        return false;
    }
    if (auto* widget = qobject_cast<QWidget*>(object)) widget->hide();
    else if (auto* action = qobject_cast<QAction*>(object)) action->setVisible(false);
    PostAfterQtCalls([doomed = QPointer<QObject>(object)] { delete doomed.data(); });
    return true;
}

void PostAfterQtCalls(std::function<void()> job)
{
    Calls().jobs.push_back(std::move(job));
    PostJobs();
}
