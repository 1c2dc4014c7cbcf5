#pragma once
// The side-by-side rendering workload shared by orvex-render and the peer renderer:
// the command line, the data set, the clock and the timing of redraws, so that both
// programs measure exactly the same thing.
//
// Data: for i = 0 … N−1, x = i and
//   y = 50 + 40·sin(i·6.283 / max(1, N div 7)) + ((s >> 16) mod 1000) / 100,
// where s is an unsigned 32-bit value starting at 12345 that becomes
// s·1103515245 + 12345 before each point.
//
// Modes: "static" redraws the unchanged chart; "pan" moves the X range right by
// kPanStep of its width before each redraw (every point moves on the screen);
// "stream" appends the next kStreamPoints points of the series (i = N, N+1, …)
// and deletes the first kStreamPoints before each redraw. In "pan" and "stream"
// a redraw's time includes that change.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace workload {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

constexpr double kPanStep = 0.01;
constexpr int kStreamPoints = 1000;

struct Arguments {
    std::string kind;  // "line" or "scatter"
    int n = 0;
    std::string mode = "static";  // "static", "pan" or "stream"

    long long repeat = 0;
    const char* out = nullptr;  // the PNG to write, or nullptr
};

inline bool ParseCount(const char* text, long long low, long long high, long long& value)
{
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && value >= low && value <= high;
}

// Reads "KIND N REPEAT [MODE [OUT.png]]"; prints the usage and returns false when they are off.
inline bool ParseArguments(int argc, char** argv, const char* program, Arguments& args)
{
    long long count = 0;
    bool ok = argc >= 4 && argc <= 6;
    if (ok) {
        args.kind = argv[1];
        if (argc >= 5) args.mode = argv[4];
        ok = (args.kind == "line" || args.kind == "scatter") && ParseCount(argv[2], 0, 100000000, count) &&
             ParseCount(argv[3], 0, 1000000, args.repeat) &&
             (args.mode == "static" || args.mode == "pan" || args.mode == "stream");
    }
    if (!ok) {
        std::fprintf(stderr, "usage: %s line|scatter N REPEAT [static|pan|stream [OUT.png]]\n", program);
        return false;
    }
    args.n = int(count);
    args.out = argc == 6 ? argv[5] : nullptr;
    return true;
}

// The points of the data set, one after the other.
class DataSet {
public:
    explicit DataSet(int n) : period_(double(std::max(1, n / 7))) {}
    double Y(int i)
    {
        s_ = s_ * 1103515245u + 12345u;
        return 50.0 + 40.0 * std::sin(double(i) * 6.283 / period_) + double((s_ >> 16) % 1000u) / 100.0;
    }

private:
    std::uint32_t s_ = 12345u;
    double period_;
};

// Bytes of heap in use (malloc's own count, chunk overhead included); the growth
// over the build divided by N is the bytes per point.
inline double HeapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd);
}

struct Timings {
    double first = 0.0;
    double median = 0.0;
};

// Times the first redraw and then the median of `repeat` more (the first when none).
template <class Redraw>
Timings TimeRedraws(long long repeat, Redraw redraw)
{
    const auto once = [&redraw] {
        const Clock::time_point start = Clock::now();
        redraw();
        return MillisecondsSince(start);
    };
    Timings t;
    t.first = once();
    std::vector<double> times;
    times.reserve(std::size_t(std::max(0LL, repeat)));
    for (long long r = 0; r < repeat; ++r) times.push_back(once());
    t.median = t.first;
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        const std::size_t mid = times.size() / 2;
        t.median = times.size() % 2 ? times[mid] : (times[mid - 1] + times[mid]) / 2.0;
    }
    return t;
}

}  // namespace workload
