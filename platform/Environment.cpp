/*
 * Answers questions about time, keys and pointer through one shared provider held in Current().
 * The free functions at the end ask whichever provider is installed at the moment of the call, so
 * a replacement takes effect at once. The default one is made on first use.
 */
#include "Environment.h"

#include "Date.h"
#include "Numeric.h"

#include <QDateTime>

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>

namespace {

class QtEnvironment : public EnvironmentProvider {
public:
    // Microseconds() counts from here, so each new QtEnvironment starts again near 0.
    QtEnvironment() { timer_.start(); }
    Int64 Microseconds() override { return timer_.nsecsElapsed() / 1000; }
    Integer DoubleClickTime() override
    {
        const int ms = QGuiApplication::instance() ? QGuiApplication::styleHints()->mouseDoubleClickInterval() : 400;
        // Milliseconds to ticks: 400 gives 400 * 60 / 1000 = 24.
        return toInt(ms * 60.0 / 1000.0);
    }
    // Qt swaps Control and Meta on macOS; the physical Control key is Meta there.
    bool ControlKey() override
    {
#ifdef Q_OS_MACOS
        return QGuiApplication::queryKeyboardModifiers() & Qt::MetaModifier;
#else
        return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
#endif
    }
    // Queries the keys held now, not those of the last event delivered.
    bool AltKey() override { return QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier; }
    bool ShiftKey() override { return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier; }
    Integer PointerX() override { return QCursor::pos().x(); }
    Integer PointerY() override { return QCursor::pos().y(); }

private:
    QElapsedTimer timer_;
};

std::shared_ptr<EnvironmentProvider>& Current()
{
    static std::shared_ptr<EnvironmentProvider> provider = std::make_shared<QtEnvironment>();
    return provider;
}

}  // namespace

Double EnvironmentProvider::CurrentTotalSeconds()
{
    // The clock is read once, so date and time agree even at midnight. The six-part Date
    // constructor below doesn't ask the environment, so the two don't call each other in a loop.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return Date(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()).TotalSeconds();
}

std::shared_ptr<EnvironmentProvider> SetEnvironmentProvider(std::shared_ptr<EnvironmentProvider> provider)
{
    auto old = Current();
    // Null installs a fresh default, so Current() is never left empty; the caller can pass the
    // returned provider back to restore it.
    Current() = provider ? std::move(provider) : std::make_shared<QtEnvironment>();
    return old;
}

EnvironmentProvider& Environment() { return *Current(); }

Int64 Microseconds() { return Environment().Microseconds(); }
// Multiplies first to keep parts of a second: 500000 microseconds give 30 ticks, where dividing
// first would give 0.
Integer Ticks() { return SaturateInt(Environment().Microseconds() * 60 / 1000000); }
Integer DoubleClickTime() { return Environment().DoubleClickTime(); }
bool AsyncControlKey() { return Environment().ControlKey(); }
bool AsyncAltKey() { return Environment().AltKey(); }
bool AsyncShiftKey() { return Environment().ShiftKey(); }
Integer PointerX() { return Environment().PointerX(); }
Integer PointerY() { return Environment().PointerY(); }
