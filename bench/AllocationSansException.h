// The forms of the global allocation functions that answer null instead of throwing
// (std::stable_sort takes its buffer from them), through the throwing forms that a benchmark
// replaces: included by the header that replaces them, after it, so that no block comes from
// another allocator than the one it goes back to.
#pragma once

#include <cstddef>
#include <new>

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
  operator delete(ABloc);
}
void operator delete[](void* ABloc, const std::nothrow_t&) noexcept {
  operator delete(ABloc);
}
