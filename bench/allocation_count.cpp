// The replacement global allocation functions: each counts, then asks malloc. The sized, aligned
// and nothrow forms all come here, so nothing the standard library allocates escapes the count.
#include "allocation_count.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so it is ready before any constructor runs: static objects of other files
// may allocate ahead of main, and those calls are counted too.
std::atomic<std::uint64_t> allocations{0};

// Returns null on failure and leaves the reaction to the caller: AllocateOrThrow turns it into an
// exception, the nothrow forms pass it on. The count goes up before memory is asked for, so a
// failed request counts as well.
void* Allocate(std::size_t size, std::size_t alignment) {
  // Relaxed order is enough because the number guards no other data; the addition itself stays
  // atomic across threads.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which the callers would take for a failure, while operator new must
  // give a real pointer even for size zero.
  if (size == 0) size = 1;
  // malloc already suits every alignment up to this one, so the 0 passed by the plain forms ends
  // here and never reaches the division below.
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  // Rounds up to a multiple of the alignment, as aligned_alloc expects: 100 bytes at alignment 64
  // give 163 / 64 * 64 = 128.
  const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
  return std::aligned_alloc(alignment, rounded);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
  if (void* memory = Allocate(size, alignment)) return memory;
  throw std::bad_alloc();
}

}  // namespace

namespace tessaro::bench {

std::uint64_t AllocationsSoFar() { return allocations.load(std::memory_order_relaxed); }

}  // namespace tessaro::bench

void* operator new(std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
// Calls Allocate directly, since an exception leaving a noexcept function would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}

// free accepts memory from malloc and aligned_alloc alike, and null too, so the size and alignment
// arguments can be ignored in every form.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(memory);
}
