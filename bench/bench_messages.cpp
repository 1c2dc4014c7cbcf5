// Holding and showing messages.
//
// DistinctTextsInOneCall: one call (a MessageBatch, as every member of the chart
// opens) raises N distinct texts, each twice, and shows them to a sink that
// only counts them when it ends: each distinct text is shown once, in the order
// first raised. The time is the whole call, the showing included; it grows in
// proportion to N (a text is looked up in a hash set beside the ordered list,
// both for the call's held texts and for the run that shows them).
#include "platform/Messages.h"

#include <benchmark/benchmark.h>

#include "BenchApplication.h"

#include <memory>
#include <vector>

namespace {

class CountingSink : public MessageSink {
public:
    void ShowMessage(const String&) override { ++shown; }
    void WriteDebugLog(const String&) override { ++logged; }
    long long shown = 0;
    long long logged = 0;
};

void DistinctTextsInOneCall(benchmark::State& state)
{
    EnsureBenchApplication();
    const auto n = int(state.range(0));
    std::vector<String> texts;
    texts.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) texts.push_back(QStringLiteral("Error. Exception in pass %1").arg(i));
    const auto sink = std::make_shared<CountingSink>();
    const std::shared_ptr<MessageSink> previous = SetMessageSink(sink);
    for (auto _ : state) {
        const MessageBatch call;
        for (const String& text : texts) MsgBox(text);
        for (const String& text : texts) MsgBox(text);
    }
    SetMessageSink(previous);
    if (sink->shown != (long long)n * (long long)state.iterations()) state.SkipWithError("a text was not shown once");
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(DistinctTextsInOneCall)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
