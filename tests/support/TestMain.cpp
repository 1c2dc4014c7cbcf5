// The test programs' entry point: an offscreen QApplication whose loop has
// turned, with the DejaVu fonts registered, a fixed time zone and locale, a
// recording message sink and a seeded random generator and an in-memory
// clipboard for every test.
#include "RecordingSink.h"

#include "platform/Clipboard.h"
#include "platform/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLocale>

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

std::shared_ptr<RecordingSink> g_sink;

class PerTestSetup : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        g_sink = std::make_shared<RecordingSink>();
        SetMessageSink(g_sink);
        SetClipboardService(std::make_shared<MemoryClipboard>());
        SeedRnd(20261214);
    }
};

void RegisterFonts()
{
    const QDir dir("/usr/share/fonts/truetype/dejavu");
    for (const QString& file : dir.entryList({"DejaVuSans*.ttf"}, QDir::Files))
        QFontDatabase::addApplicationFont(dir.filePath(file));
}

bool IsListing(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) return true;
    return false;
}

}  // namespace

RecordingSink& TestMessages() { return *g_sink; }

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    setenv("TZ", "UTC", 1);
    tzset();
    ::testing::InitGoogleMock(&argc, argv);
    if (IsListing(argc, argv)) return RUN_ALL_TESTS();

    QApplication app(argc, argv);
    // The loop turns once before any test, as a host's has by the time the
    // user acts: the tests are steps of a running program, whose paints' and
    // work's texts are handed to the loop. (Before a loop has turned they
    // would reach the sink where the work ends: test_chart_lifetime.)
    QApplication::processEvents();
    RegisterFonts();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    g_sink = std::make_shared<RecordingSink>();
    SetMessageSink(g_sink);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PerTestSetup);
    const int result = RUN_ALL_TESTS();
    // (Texts a test left for the event loop reach the recording sink, not the
    // default one's boxes as the application goes.)
    QApplication::processEvents();
    SetMessageSink(nullptr);
    g_sink.reset();
    return result;
}
