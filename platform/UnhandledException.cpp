#include "UnhandledException.h"

#include "Messages.h"

#include <typeinfo>

String ExceptionName(const std::exception_ptr& e)
{
    if (!e) return QStringLiteral("exception");
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return QString::fromUtf8(ex.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

void ReportUnhandledException(const std::exception_ptr& e)
{
    // Nobody is left to catch what the sink throws here: a report it fails to
    // show goes to the debug log.
    const NothrowMessages boundary;
    MsgBox(QStringLiteral("Unhandled exception: ") + ExceptionName(e));
}
