/*
 * Replaces the program's global allocation operators with ones that can be told to fail. Each
 * operator new form passes its size, alignment and return address to Allocate, which asks Fails
 * for a verdict before it turns to malloc or aligned_alloc. Fails decides from a thread-local
 * record that a FailingAllocations object fills when constructed and clears when destroyed, so
 * other threads are unaffected.
 */
#include "FailingAllocations.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <new>

namespace {

struct Failing {
    bool armed = false;
    std::size_t size = 0;
    std::size_t skip = 0;
    bool outsideQt = false;
    std::size_t left = 0;
    std::size_t failed = 0;
    std::size_t asked = 0;
    std::size_t firstSize = 0;
};

// Constant-initialized and trivially destructible, so reaching it from inside operator new runs no
// set-up code that could itself allocate.
thread_local Failing failing;

// Whether the code at `caller` lies in one of Qt's libraries.
bool InQt(const void* caller) noexcept
{
    Dl_info info;
    // A null caller, or an address dladdr cannot place, counts as outside Qt and may therefore
    // fail.
    return caller && dladdr(caller, &info) != 0 && info.dli_fname && std::strstr(info.dli_fname, "libQt6");
}

// Whether this allocation, asked for by the code at `caller`, fails.
bool Fails(std::size_t size, const void* caller) noexcept
{
    Failing& f = failing;
    // Noted ahead of the size and Qt filters, so even a request that is exempt from failing sets
    // it.
    if (f.armed && f.firstSize == 0) f.firstSize = size;
    if (!f.armed || (f.size != FailingAllocations::kAny && f.size != size)) return false;
    // Exempt requests return before the counters, so they neither count as asked nor use up the
    // skip.
    if (f.outsideQt && InQt(caller)) return false;
    ++f.asked;
    // With skip 2 and left 1, requests one and two succeed, the third fails, and the fourth
    // succeeds because left is 0.
    if (f.skip > 0) {
        --f.skip;
        return false;
    }
    if (f.left == 0) return false;
    --f.left;
    ++f.failed;
    return true;
}

void* Allocate(std::size_t size, std::size_t alignment, const void* caller) noexcept
{
    if (Fails(size, caller)) return nullptr;
    // malloc(0) may return null, which AllocateOrThrow would take for a failure.
    if (size == 0) size = 1;
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    // Rounds the size up to a multiple of the alignment, as aligned_alloc expects: 40 bytes at
    // alignment 32 become 64.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment, const void* caller)
{
    void* p = Allocate(size, alignment, caller);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

FailingAllocations::FailingAllocations(std::size_t count, std::size_t size, std::size_t skip, Where where) noexcept
{
    failing = Failing{true, size, skip, where == Where::OutsideQt, count, 0, 0, 0};
}

// Clears the counts too, so they must be read while the object lives.
FailingAllocations::~FailingAllocations() { failing = Failing{}; }

std::size_t FailingAllocations::Failed() const noexcept { return failing.failed; }
std::size_t FailingAllocations::Asked() const noexcept { return failing.asked; }
std::size_t FailingAllocations::FirstSize() const noexcept { return failing.firstSize; }

// (Each passes on the address of the code that asked.)
void* operator new(std::size_t size) { return AllocateOrThrow(size, 0, __builtin_return_address(0)); }
// The address is taken in the operator itself; inside a helper it could name this program's code
// and hide a Qt caller.
void* operator new[](std::size_t size) { return AllocateOrThrow(size, 0, __builtin_return_address(0)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size, 0, __builtin_return_address(0));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size, 0, __builtin_return_address(0));
}
void* operator new(std::size_t size, std::align_val_t a)
{
    return AllocateOrThrow(size, std::size_t(a), __builtin_return_address(0));
}
void* operator new[](std::size_t size, std::align_val_t a)
{
    return AllocateOrThrow(size, std::size_t(a), __builtin_return_address(0));
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return Allocate(size, std::size_t(a), __builtin_return_address(0));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return Allocate(size, std::size_t(a), __builtin_return_address(0));
}
// free suits blocks from both malloc and aligned_alloc, so every form ignores size and alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
