// One libFuzzer target: CALVANE_CIBLE_FUZZ names its entry (EntreesFuzz.h), in
// the transport's entries when CALVANE_FUZZ_TRANSPORT is defined.

#include <cstddef>
#include <cstdint>

#ifdef CALVANE_FUZZ_TRANSPORT
#include "transport/tests/fuzz/EntreesFuzzTransport.h"
#define CALVANE_TROUVER_ENTREE ::calvane::fuzz::EntreeFuzzTransport
#else
#include "foundation/tests/fuzz/EntreesFuzz.h"
#define CALVANE_TROUVER_ENTREE ::calvane::fuzz::EntreeFuzz
#endif

#ifndef CALVANE_CIBLE_FUZZ
#error "CALVANE_CIBLE_FUZZ names the entry of this target"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  static const calvane::fuzz::TEntreeFuzz* const entree =
      CALVANE_TROUVER_ENTREE(CALVANE_CIBLE_FUZZ);
  if (!entree) __builtin_trap();
  entree->Executer({AOctets, ATaille});
  return 0;
}
