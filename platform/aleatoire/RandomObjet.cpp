/*
 * Keeps one seed for the whole process, behind a mutex, and advances it by one multiplication per
 * draw. Exclusions are handled by drawing again until an allowed number comes up.
 */
#include "platform/aleatoire/RandomObjet.h"

#include <time.h>

#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {

uint32_t GraineHorloge() {
  timespec maintenant{};
  clock_gettime(CLOCK_MONOTONIC, &maintenant);
  const uint64_t nanosecondes = static_cast<uint64_t>(maintenant.tv_sec) * 1000000000u +
                                static_cast<uint64_t>(maintenant.tv_nsec);
  // Keeps the low 32 bits, which wrap about every 4.3 seconds.
  return static_cast<uint32_t>(nanosecondes);
}

struct TGenerateur {
  std::mutex Verrou;
  uint32_t Graine = GraineHorloge();
};

// A local static is built on first use, and the language makes that safe between threads.
TGenerateur& Generateur() {
  static TGenerateur generateur;
  return generateur;
}

}  // namespace

void TRandomObjet::Initialiser(uint32_t AGraine) {
  TGenerateur& generateur = Generateur();
  const std::lock_guard verrou(generateur.Verrou);
  generateur.Graine = AGraine;
}

uint32_t TRandomObjet::Suivant(uint32_t APlage) {
  TGenerateur& generateur = Generateur();
  const std::lock_guard verrou(generateur.Verrou);
  generateur.Graine = generateur.Graine * 134775813u + 1u;
  // The 64-bit product keeps the result below APlage: seed 1 becomes 134775814, and over 100 that
  // draws 3.
  return static_cast<uint32_t>((static_cast<uint64_t>(generateur.Graine) * APlage) >> 32);
}

uint32_t TRandomObjet::GetCardinal(uint32_t AMaxElement, std::span<const uint32_t> AInterdits) {
  const std::unordered_set<uint32_t> interdits(AInterdits.begin(), AInterdits.end());
  // A range of 0 always draws 1, as the generator gives 0 over an empty range.
  const uint64_t possibles = std::max<uint64_t>(AMaxElement, 1);
  // Counts distinct exclusions inside the range: with a maximum of 3, {2, 2, 9} counts as one.
  const auto exclus = static_cast<uint64_t>(
      std::count_if(interdits.begin(), interdits.end(),
                    [&](uint32_t ANombre) { return ANombre >= 1 && ANombre <= possibles; }));
  if (exclus >= possibles)
    throw Exception("Tous les nombres de 1 à " + std::to_string(AMaxElement) + " sont exclus");
  uint32_t tirage = 0;
  do {
    tirage = Suivant(AMaxElement) + 1;
  } while (interdits.contains(tirage));
  return tirage;
}

}  // namespace calvane
