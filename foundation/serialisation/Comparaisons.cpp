#include "foundation/serialisation/Comparaisons.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>

#include "foundation/texte/Chaine.h"
#include "platform/texte/ComparaisonLocale.h"

namespace calvane {

namespace {

template <class T>
bool Comparer(T a, T b, int& AResultat) {
  if constexpr (std::is_floating_point_v<T>) {
    // NaN after every number and equal to any NaN: a total order whatever was read.
    const bool nanA = std::isnan(a), nanB = std::isnan(b);
    if (nanA || nanB) {
      AResultat = nanA == nanB ? 0 : (nanA ? 1 : -1);
      return AResultat != 0;
    }
  }
  AResultat = a < b ? -1 : (b < a ? 1 : 0);
  return AResultat != 0;
}

}  // namespace

bool ComparerEntiers(int32_t a, int32_t b, int& AResultat) {
  return Comparer(a, b, AResultat);
}

bool ComparerPointeurs(uint32_t a, uint32_t b, int& AResultat) {
  return Comparer(a, b, AResultat);
}

bool ComparerOctets(uint8_t a, uint8_t b, int& AResultat) {
  return Comparer(a, b, AResultat);
}

bool ComparerBooleens(uint8_t a, uint8_t b, int& AResultat) {
  return Comparer(a, b, AResultat);
}

bool ComparerMemoire(const void* a, const void* b, size_t ATaille, int& AResultat) {
  const int c = ATaille == 0 ? 0 : std::memcmp(a, b, ATaille);
  AResultat = c < 0 ? -1 : (c > 0 ? 1 : 0);
  return AResultat != 0;
}

bool ComparerChaines(std::string_view a, std::string_view b, int& AResultat) {
  auto sansSeparateurs = [](std::string_view s) {
    std::string r(s);
    ChaineSupprimerCaracteres(r, "-'");
    return r;
  };
  AResultat =
      ComparerChainesSelon(sansSeparateurs(a), sansSeparateurs(b), kComparaisonIgnorerCasse);
  if (AResultat == 0) AResultat = ComparerChainesSelon(a, b, kComparaisonIgnorerCasse);
  return AResultat != 0;
}

bool ComparerChainesSansCasse(std::string_view a, std::string_view b, int& AResultat) {
  AResultat = ComparerChainesSelon(a, b, kComparaisonIgnorerCasse);
  return AResultat != 0;
}

bool ComparerReels(double a, double b, int& AResultat) {
  return Comparer(a, b, AResultat);
}

bool ComparerDatesHeures(double a, double b, int& AResultat) {
  return Comparer(a, b, AResultat);
}

bool ComparerReels64(double a, double b, int& AResultat) {
  if (std::memcmp(&a, &b, sizeof a) == 0) {
    AResultat = 0;
    return false;
  }
  if (!std::isfinite(a) || !std::isfinite(b)) return Comparer(a, b, AResultat);
  const double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-15, 1e-15);
  if (std::fabs(a - b) <= tolerance) {
    AResultat = 0;
    return false;
  }
  return Comparer(a, b, AResultat);
}

}  // namespace calvane
