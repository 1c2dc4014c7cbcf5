#pragma once
// Message sinks of the chart's message tests: the default sink's real modal
// boxes answered by a timer, and a sink of the host's that acts at its first
// text.
#include "support/RecordingSink.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

// Texts in one line, for comparisons whose failure reports show the texts.
inline std::string Joined(const QStringList& texts) { return texts.join(" | ").toStdString(); }

// The default sink's modal boxes, each closed by a timer soon after it shows.
// Counts them, the most open at one time, and keeps their texts. A cascade (more
// boxes than any command can owe) is cut short: the boxes' sink is then replaced.
class BoxAnswerer {
public:
    static constexpr int kCascade = 40;

    BoxAnswerer()
    {
        // The default sink writes to the console under CI: the real box here.
        if (qEnvironmentVariableIsSet("CI")) ci_ = qgetenv("CI");
        qunsetenv("CI");
        previous_ = SetMessageSink(nullptr);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start(5);
    }
    ~BoxAnswerer()
    {
        timer_.stop();
        SetMessageSink(previous_);
        if (ci_) qputenv("CI", *ci_);
    }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    int answered = 0;
    int mostOpen = 0;
    bool cascade = false;
    QStringList texts;

private:
    void Answer()
    {
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w) && w->isVisible()) ++open;
        mostOpen = std::max(mostOpen, open);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        texts.append(box->text());
        ++answered;
        if (answered >= kCascade && !cascade) {
            cascade = true;
            SetMessageSink(std::make_shared<RecordingSink>());
        }
        box->done(QMessageBox::Ok);
    }

    QTimer timer_;
    std::shared_ptr<MessageSink> previous_;
    std::optional<QByteArray> ci_;
};

// A sink of the host's that runs `onFirst` at the first text it is shown, or
// (`atLog`) at the first line it is given for the debug log.
class ActingSink : public MessageSink {
public:
    explicit ActingSink(std::function<void()> onFirst, bool atLog = false)
        : onFirst_(std::move(onFirst)), atLog_(atLog)
    {
    }
    void ShowMessage(const String& text) override
    {
        shown.append(text);
        if (!atLog_ && shown.size() == 1 && onFirst_) onFirst_();
    }
    void WriteDebugLog(const String& text) override
    {
        debugLog.append(text);
        if (atLog_ && debugLog.size() == 1 && onFirst_) onFirst_();
    }
    QStringList shown;
    QStringList debugLog;

private:
    std::function<void()> onFirst_;
    bool atLog_;
};
