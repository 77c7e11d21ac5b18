/*
 * Keeps the id of the main thread in one atomic, which any thread can compare with its own and the
 * main loop can swap and put back.
 */
#include "platform/processus/ThreadPrincipal.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace calvane {

namespace {
std::atomic<std::thread::id> GThreadPrincipal{std::this_thread::get_id()};
}

bool EstThreadPrincipal() {
  return std::this_thread::get_id() == GThreadPrincipal.load(std::memory_order_acquire);
}

std::thread::id DefinirThreadPrincipal(std::thread::id AThread) {
  return GThreadPrincipal.exchange(AThread, std::memory_order_acq_rel);
}

void RetablirThreadPrincipal(std::thread::id AThread, std::thread::id APrecedent) {
  // Nothing changes when another id was recorded since, so a late call does not undo a newer
  // choice.
  GThreadPrincipal.compare_exchange_strong(AThread, APrecedent, std::memory_order_acq_rel);
}

void VerifierThreadPrincipal(const char* AOperation) {
  if (EstThreadPrincipal()) return;
  std::fprintf(stderr, "%s : appel hors du thread principal\n", AOperation);
  std::abort();
}

}  // namespace calvane
