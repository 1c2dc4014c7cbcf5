#pragma once
// Qt's log, recorded while a QtLog lives: where a text goes that no memory
// can be had to keep until the sink can be given it (platform/Messages.h).
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QtLog {
public:
    QtLog() : previous_(qInstallMessageHandler(&Capture)) { Current() = &lines; }
    ~QtLog()
    {
        qInstallMessageHandler(previous_);
        Current() = nullptr;
    }
    QtLog(const QtLog&) = delete;
    QtLog& operator=(const QtLog&) = delete;

    QStringList lines;

private:
    static QStringList*& Current()
    {
        static QStringList* current = nullptr;
        return current;
    }
    static void Capture(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        if (QStringList* log = Current()) log->append(text);
    }

    QtMessageHandler previous_;
};
