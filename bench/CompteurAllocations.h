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
// The forms that answer null instead of throwing (std::stable_sort takes its buffer from them), so
// that no block comes from another allocator than the one it goes back to.
void* operator new(size_t ATaille, const std::nothrow_t&) noexcept {
  try {
    return operator new(ATaille);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](size_t ATaille, const std::nothrow_t& ASansException) noexcept {
  return operator new(ATaille, ASansException);
}
void operator delete(void* ABloc, const std::nothrow_t&) noexcept {
  std::free(ABloc);
}
void operator delete[](void* ABloc, const std::nothrow_t&) noexcept {
  std::free(ABloc);
}
