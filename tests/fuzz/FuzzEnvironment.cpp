#include "FuzzEnvironment.h"

#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "platform/Random.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

// Swallows every message: a fuzzed chart may report failures, but no box opens.
class SilentSink : public MessageSink {
public:
    void ShowMessage(const String&) override { ++shown; }
    void WriteDebugLog(const String&) override { ++logged; }
    long shown = 0;
    long logged = 0;
};

// The sink the run installed (made with the environment).
std::shared_ptr<SilentSink>& Sink()
{
    static std::shared_ptr<SilentSink> sink;
    return sink;
}

}  // namespace

void EndFuzzInput()
{
    Clipboard().SetText(String());
    Clipboard().SetPicture(nullptr);
}

void AnnounceFontChange() { Q_EMIT qGuiApp->fontDatabaseChanged(); }

long FuzzMessagesShown() { return Sink() ? Sink()->shown : 0; }

// AddressSanitizer's defaults for the fuzz targets (ASAN_OPTIONS, when set, has
// the last word):
// - each allocation and release keeps the 5 innermost frames of its stack
//   instead of 30. Walking a drawing's deep Qt stacks at every allocation cost
//   the chart target a sixth of its inputs; what is found is found as before,
//   and a report's access stack stays whole (run the input again with
//   ASAN_OPTIONS=malloc_context_size=30 for the allocation's whole stack).
// - a freed block waits in quarantine (and a use of it is reported) until
//   64 MB more have been freed after it, instead of 256 MB. That is more than
//   one input frees: over 600 inputs of a 10-minute corpus of the chart target,
//   1.1 MB at the median and 38 MB at most. A use after free within an input is
//   caught as before; the blocks handed out again are recently used ones, not
//   ones left cold by 256 MB of frees, and those 600 inputs replay in about
//   12 % less time.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=5:quarantine_size_mb=64";
}

void StartFuzzEnvironment()
{
    static int argc = 1;
    static char name[] = "orvex-fuzz";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    setenv("TZ", "UTC", 1);
    tzset();
    // Made once and kept for the whole run; libFuzzer ends the process itself.
    new QApplication(argc, argv);
    const QDir fonts("/usr/share/fonts/truetype/dejavu");
    for (const QString& file : fonts.entryList({"DejaVuSans*.ttf"}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Sink() = std::make_shared<SilentSink>();
    SetMessageSink(Sink());
    SetClipboardService(std::make_shared<MemoryClipboard>());
    SeedRnd(1);
}
