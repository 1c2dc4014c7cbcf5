#pragma once
// The bytes the program holds allocated, as its allocator counts them: the
// sanitizer's allocator in the sanitized builds (the bytes asked for), else
// malloc's own count (with its blocks' headers). Growth between two readings
// is what was allocated in between and not freed.
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ORVEX_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ORVEX_SANITIZER_ALLOCATOR 1
#endif
#endif

#ifdef ORVEX_SANITIZER_ALLOCATOR
// The sanitizers' runtime (its header ships with clang, not with every gcc).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

inline std::size_t AllocatedBytes()
{
#ifdef ORVEX_SANITIZER_ALLOCATOR
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}
