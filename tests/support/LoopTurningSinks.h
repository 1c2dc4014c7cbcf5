#pragma once
// Message sinks that turn the event loop while they show a message, as the
// application's modal box does: a handler that shows a text comes back to a
// world the loop has changed (posted deletions run, timers tick).
#include "RecordingSink.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <memory>

// Records each message, then runs a nested event loop for a while.
class LoopTurningSink : public RecordingSink {
public:
    void ShowMessage(const String& text) override
    {
        RecordingSink::ShowMessage(text);
        QEventLoop loop;
        QTimer::singleShot(30, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

// A modal box a handler shows itself, where it stands (as a host's own
// QMessageBox would), through the sink in place: the framework holds the texts
// a handler raises with MsgBox until the handler has returned, so a test whose
// handler must turn the loop before it returns shows its box this way.
inline void ShowBoxNow(const String& text) { CurrentMessageSink()->ShowMessage(text); }

// Installs a sink for as long as it lives; the test's recording sink comes back
// afterwards.
template <class Sink>
class ScopedSink {
public:
    ScopedSink() : previous_(SetMessageSink(sink_)) {}
    ~ScopedSink() { SetMessageSink(previous_); }
    ScopedSink(const ScopedSink&) = delete;
    ScopedSink& operator=(const ScopedSink&) = delete;

    Sink& operator*() const { return *sink_; }
    Sink* operator->() const { return sink_.get(); }

private:
    std::shared_ptr<Sink> sink_ = std::make_shared<Sink>();
    std::shared_ptr<MessageSink> previous_;
};

// For as long as it lives: the framework's own sink, which shows a modal
// QMessageBox (also where the environment variable CI is set, which would send
// the text to the console), each box answered by a timer that closes it.
class RealMessageBoxes {
public:
    RealMessageBoxes() : hadCI_(qEnvironmentVariableIsSet("CI")), ci_(qgetenv("CI")), previous_(SetMessageSink(nullptr))
    {
        qunsetenv("CI");
        answer_.setInterval(10);
        QObject::connect(&answer_, &QTimer::timeout, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) return;
            ++answered;
            if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
            else box->close();
        });
        answer_.start();
    }
    ~RealMessageBoxes()
    {
        answer_.stop();
        SetMessageSink(previous_);
        if (hadCI_) qputenv("CI", ci_);
    }
    RealMessageBoxes(const RealMessageBoxes&) = delete;
    RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;

    int answered = 0;  // boxes closed so far

private:
    bool hadCI_;
    QByteArray ci_;
    std::shared_ptr<MessageSink> previous_;
    QTimer answer_;
};
