// One libFuzzer target: CALVANE_CIBLE_FUZZ names its entry (EntreesFuzz.h, or
// EntreesFuzzScolaires.h with CALVANE_FUZZ_SCOLAIRE).

#include <cstddef>
#include <cstdint>

#ifdef CALVANE_FUZZ_SCOLAIRE
#include "schooldata/tests/fuzz/EntreesFuzzScolaires.h"
namespace entrees = calvane::fuzz::scolaire;
#else
#include "foundation/tests/fuzz/EntreesFuzz.h"
namespace entrees = calvane::fuzz;
#endif

#ifndef CALVANE_CIBLE_FUZZ
#error "CALVANE_CIBLE_FUZZ names the entry of this target"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  // Looked up once, on the first input, and kept for all the following ones.
  static const calvane::fuzz::TEntreeFuzz* const entree = entrees::EntreeFuzz(CALVANE_CIBLE_FUZZ);
  // A name without an entry stops the target at once, where returning would let it run on without
  // testing anything.
  if (!entree) __builtin_trap();
  entree->Executer({AOctets, ATaille});
  return 0;
}
