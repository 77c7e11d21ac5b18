// The heap bytes a benchmark's process holds, and their peak since it was last reset, counted
// by the allocation functions (malloc's own measure of each block): the memory a piece of
// work allocates, apart from what the allocator keeps and the pages it touches. Include it in
// one source of a benchmark only: it replaces the global allocation functions. Single-threaded
// work only.
#pragma once

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace calvane::banc {

// Counting costs a look at each block: it is turned on for a run apart from the timed ones.
inline bool GCompterTas = false;
inline int64_t GTasEnUsage = 0;
inline int64_t GPicTas = 0;

inline int64_t TasEnUsage() {
  return GTasEnUsage;
}
inline int64_t PicTas() {
  return GPicTas;
}
// The peak starts again from what is held now.
inline void RepartirPicTas() {
  GPicTas = GTasEnUsage;
}

}  // namespace calvane::banc

void* operator new(size_t ATaille) {
  void* bloc = std::malloc(ATaille == 0 ? 1 : ATaille);
  if (!bloc) throw std::bad_alloc();
  if (calvane::banc::GCompterTas) {
    calvane::banc::GTasEnUsage += static_cast<int64_t>(malloc_usable_size(bloc));
    if (calvane::banc::GTasEnUsage > calvane::banc::GPicTas)
      calvane::banc::GPicTas = calvane::banc::GTasEnUsage;
  }
  return bloc;
}
void operator delete(void* ABloc) noexcept {
  if (ABloc && calvane::banc::GCompterTas)
    calvane::banc::GTasEnUsage -= static_cast<int64_t>(malloc_usable_size(ABloc));
  std::free(ABloc);
}
void operator delete(void* ABloc, size_t) noexcept {
  operator delete(ABloc);
}
// The array forms too, so that every block goes back the way it came.
void* operator new[](size_t ATaille) {
  return operator new(ATaille);
}
void operator delete[](void* ABloc) noexcept {
  operator delete(ABloc);
}
void operator delete[](void* ABloc, size_t) noexcept {
  operator delete(ABloc);
}
// The forms without exceptions, through the ones above.
#include "bench/AllocationSansException.h"
