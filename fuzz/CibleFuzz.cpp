// One libFuzzer target: CALVANE_CIBLE_FUZZ names its entry (EntreesFuzz.h).

#include <cstddef>
#include <cstdint>

#ifdef CALVANE_FUZZ_HTTP
#include "http/tests/fuzz/EntreesFuzzHttp.h"
#define CALVANE_ENTREE_FUZZ calvane::fuzz::EntreeFuzzHttp
#else
#include "foundation/tests/fuzz/EntreesFuzz.h"
#define CALVANE_ENTREE_FUZZ calvane::fuzz::EntreeFuzz
#endif

#ifndef CALVANE_CIBLE_FUZZ
#error "CALVANE_CIBLE_FUZZ names the entry of this target"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  static const calvane::fuzz::TEntreeFuzz* const entree = CALVANE_ENTREE_FUZZ(CALVANE_CIBLE_FUZZ);
  if (!entree) __builtin_trap();
  entree->Executer({AOctets, ATaille});
  return 0;
}
