// One libFuzzer target: CALVANE_CIBLE_FUZZ names its entry, found by
// CALVANE_TROUVER_ENTREE, which CALVANE_ENTETE_FUZZ declares (one per layer).

#include <cstddef>
#include <cstdint>

#if !defined(CALVANE_CIBLE_FUZZ) || !defined(CALVANE_ENTETE_FUZZ) || \
    !defined(CALVANE_TROUVER_ENTREE)
#error "fuzz/CMakeLists.txt names the entry, its header and its lookup"
#endif

#include CALVANE_ENTETE_FUZZ

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  static const calvane::fuzz::TEntreeFuzz* const entree =
      CALVANE_TROUVER_ENTREE(CALVANE_CIBLE_FUZZ);
  if (!entree) __builtin_trap();
  entree->Executer({AOctets, ATaille});
  return 0;
}
