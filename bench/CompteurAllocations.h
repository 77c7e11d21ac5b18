// Counts every allocation of the benchmark's process, for the counters of
// allocations after a warm-up. Include it in one source of a benchmark only:
// it replaces the global allocation functions.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace calvane::banc {

inline std::atomic<int64_t> GAllocations{0};

}  // namespace calvane::banc

void* operator new(size_t ATaille) {
  ++calvane::banc::GAllocations;
  void* bloc = std::malloc(ATaille == 0 ? 1 : ATaille);
  if (!bloc) throw std::bad_alloc();
  return bloc;
}
void operator delete(void* ABloc) noexcept {
  std::free(ABloc);
}
void operator delete(void* ABloc, size_t) noexcept {
  std::free(ABloc);
}
// The array forms too, so that every block goes back the way it came.
void* operator new[](size_t ATaille) {
  return operator new(ATaille);
}
void operator delete[](void* ABloc) noexcept {
  std::free(ABloc);
}
void operator delete[](void* ABloc, size_t) noexcept {
  std::free(ABloc);
}
// The forms without exceptions, through the ones above.
#include "bench/AllocationSansException.h"
