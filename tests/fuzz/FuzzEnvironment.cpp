#include "FuzzEnvironment.h"

#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "platform/Random.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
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

}  // namespace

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
    SetMessageSink(std::make_shared<SilentSink>());
    SetClipboardService(std::make_shared<MemoryClipboard>());
    SeedRnd(1);
}
