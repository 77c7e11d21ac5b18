#pragma once

// Where each day's morning ends and afternoon begins, and which lunch
// services are free, not full and preferred, per day and week: filled by the
// initialisation constraints before the other levels of a run, read by the
// half-board and cumulative constraints.

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace calvane {

// The lunch part of a day is [FinMatin, DebutSoir); when FinMatin >=
// DebutSoir there is none and the places between count for both halves.
struct TypeLimitesDemiJournees {
  uint32_t FinMatin = 0;
  uint32_t DebutSoir = 0;
  friend bool operator==(const TypeLimitesDemiJournees&, const TypeLimitesDemiJournees&) = default;
};

// The places of a course in each part of its day.
struct TypeDJEmpietees {
  uint32_t NbPlacesMatinPlusTrous = 0;
  uint32_t NbPlacesMatin = 0;
  uint32_t NbPlacesJokerMatin = 0;
  uint32_t NbPlacesJoker = 0;
  uint32_t NbPlacesJokerSoir = 0;
  uint32_t NbPlacesSoirPlusTrous = 0;
  uint32_t NbPlacesSoir = 0;
  uint32_t NbPlacesJourneePlusTrous = 0;
  uint32_t NbPlacesJournee = 0;
  friend bool operator==(const TypeDJEmpietees&, const TypeDJEmpietees&) = default;
};

struct TypeInfoDJ {
  TypeLimitesDemiJournees DJAvant;
  // One per start place of the course in the day; empty without a lunch part.
  std::vector<TypeLimitesDemiJournees> DJApres;
  std::vector<TypeDJEmpietees> DJEmpietees;
};

// Bit s for lunch service s (0..3).
struct TypeInfoDP {
  uint8_t ServicesLibres = 0;
  uint8_t ServicesNonPleins = 0;
  uint8_t ServicesPrioritaires = 0;
};

inline constexpr size_t kJoursInfosDemiJournees = 7;
// Weeks 1..52 at their own index.
inline constexpr size_t kSemainesInfosDemiJournees = 53;
template <class T>
using TypeInfosParJourEtSemaine =
    std::array<std::array<T, kSemainesInfosDemiJournees>, kJoursInfosDemiJournees>;

// The half-day figures of a run, [day][week], read through operator[] and written through
// AEcrire. A run writes a day's weeks at most (7 × 53 entries, twice per resource evaluated):
// Vider resets only the entries written since the last one, and their lists keep their storage
// for the next run.
class TInfosDemiJournees {
 public:
  const std::array<TypeInfoDJ, kSemainesInfosDemiJournees>& operator[](size_t AJour) const {
    return FInfos[AJour];
  }
  TypeInfoDJ& AEcrire(size_t AJour, size_t ASemaine) {
    FEcrites[AJour] |= uint64_t{1} << ASemaine;
    return FInfos[AJour][ASemaine];
  }
  // Every entry as a fresh one reads.
  void Vider() {
    for (size_t jour = 0; jour < kJoursInfosDemiJournees; ++jour) {
      for (uint64_t ecrites = FEcrites[jour]; ecrites != 0; ecrites &= ecrites - 1) {
        TypeInfoDJ& info = FInfos[jour][static_cast<size_t>(std::countr_zero(ecrites))];
        info.DJAvant = {};
        info.DJApres.clear();
        info.DJEmpietees.clear();
      }
      FEcrites[jour] = 0;
    }
  }

 private:
  static_assert(kSemainesInfosDemiJournees <= 64, "one bit per week of a day");
  TypeInfosParJourEtSemaine<TypeInfoDJ> FInfos;
  std::array<uint64_t, kJoursInfosDemiJournees> FEcrites{};
};

}  // namespace calvane
