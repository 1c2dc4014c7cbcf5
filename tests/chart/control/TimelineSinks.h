#pragma once
// The three sinks of the host's that the message rows run with, writing into one
// timeline with the host's own steps: a sink that records, a sink that deletes
// the chart at the first text, and a sink that reads through references the host
// keeps. Each text is written as "show: …" or "log: …", with " (on a worker)"
// when the sink is called on a thread other than the application's.
#include "MessageTestSinks.h"

#include "platform/Messages.h"

#include <QApplication>
#include <QStringList>
#include <QThread>

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

enum class SinkKind { Recording, Deleting, Reading };

inline const char* SinkName(SinkKind kind)
{
    switch (kind) {
    case SinkKind::Recording: return "a recording sink";
    case SinkKind::Deleting: return "a sink that deletes the chart";
    case SinkKind::Reading: return "a sink that reads through kept references";
    }
    return "";
}

inline constexpr SinkKind kSinkKinds[] = {SinkKind::Recording, SinkKind::Deleting, SinkKind::Reading};

// A timeline shared by the host's steps and the sink (the sink may be called on
// another thread).
class Timeline {
public:
    void Add(const QString& event)
    {
        const std::lock_guard lock(mutex_);
        events_.append(event);
    }
    QStringList Events() const
    {
        const std::lock_guard lock(mutex_);
        return events_;
    }
    void Clear()
    {
        const std::lock_guard lock(mutex_);
        events_.clear();
    }

private:
    mutable std::mutex mutex_;
    QStringList events_;
};

// Writes every text it is given into the timeline, then runs `act` (the deleting
// sink's deletion at the first text, the reading sink's reads at every text).
class TimelineSink : public MessageSink {
public:
    TimelineSink(Timeline& timeline, std::function<void()> act) : timeline_(timeline), act_(std::move(act)) {}
    void ShowMessage(const String& text) override { Given("show: " + text); }
    void WriteDebugLog(const String& text) override { Given("log: " + text); }

private:
    void Given(const QString& event)
    {
        const bool worker = QThread::currentThread() != QApplication::instance()->thread();
        timeline_.Add(worker ? event + " (on a worker)" : event);
        if (act_) act_();
    }

    Timeline& timeline_;
    std::function<void()> act_;
};

// Installs the sink of `kind` for as long as it lives: `remove` is the deleting
// sink's deletion (run once, at the first text), `read` the reading sink's reads.
class ScopedTimelineSink {
public:
    ScopedTimelineSink(SinkKind kind, Timeline& timeline, std::function<void()> remove, std::function<void()> read)
    {
        std::function<void()> act;
        if (kind == SinkKind::Deleting)
            act = [this, remove = std::move(remove)] {
                if (std::exchange(removed_, true)) return;
                remove();
            };
        else if (kind == SinkKind::Reading)
            act = std::move(read);
        previous_ = SetMessageSink(std::make_shared<TimelineSink>(timeline, std::move(act)));
    }
    ~ScopedTimelineSink() { SetMessageSink(previous_); }
    ScopedTimelineSink(const ScopedTimelineSink&) = delete;
    ScopedTimelineSink& operator=(const ScopedTimelineSink&) = delete;

    bool Removed() const { return removed_; }

private:
    bool removed_ = false;
    std::shared_ptr<MessageSink> previous_;
};
