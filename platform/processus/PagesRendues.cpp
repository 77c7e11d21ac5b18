#include "platform/processus/PagesRendues.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace calvane {

const char* RendrePagesEntieres(const char* ADebut, const char* AFin) {
  static const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto debut = reinterpret_cast<uintptr_t>(ADebut);
  const auto fin = reinterpret_cast<uintptr_t>(AFin);
  const uintptr_t premiere = (debut + page - 1) / page * page;
  const uintptr_t derniere = fin / page * page;
  if (fin <= debut || derniere <= premiere) return ADebut;
  // A refusal leaves the pages held, which only costs the memory it would have spared.
  if (madvise(reinterpret_cast<void*>(premiere), derniere - premiere, MADV_DONTNEED) != 0)
    return ADebut;
  return ADebut + (derniere - debut);
}

}  // namespace calvane
