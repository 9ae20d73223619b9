// Heap allocations made by this program, counted by a replacement of the global operator new that
// every benchmark linking this library gets. Benchmarks report allocations per frame or per node
// with it, so an idle frame or a search that starts allocating shows up in the figures.
#pragma once

#include <cstdint>

namespace tessaro::bench {

// Allocations made since the program started, on every thread.
std::uint64_t AllocationsSoFar();

// Counts the allocations made while it lives.
class AllocationCount {
 public:
  AllocationCount() : start_(AllocationsSoFar()) {}
  std::uint64_t made() const { return AllocationsSoFar() - start_; }

 private:
  std::uint64_t start_;
};

}  // namespace tessaro::bench
