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
bool Comparer(T a, T b, int& resultat) {
  if constexpr (std::is_floating_point_v<T>) {
    // NaN after every number and equal to any NaN: a total order whatever was read.
    const bool nanA = std::isnan(a), nanB = std::isnan(b);
    if (nanA || nanB) {
      resultat = nanA == nanB ? 0 : (nanA ? 1 : -1);
      return resultat != 0;
    }
  }
  resultat = a < b ? -1 : (b < a ? 1 : 0);
  return resultat != 0;
}

}  // namespace

bool ComparerEntiers(int32_t a, int32_t b, int& resultat) {
  return Comparer(a, b, resultat);
}

bool ComparerPointeurs(uint32_t a, uint32_t b, int& resultat) {
  return Comparer(a, b, resultat);
}

bool ComparerOctets(uint8_t a, uint8_t b, int& resultat) {
  return Comparer(a, b, resultat);
}

bool ComparerBooleens(uint8_t a, uint8_t b, int& resultat) {
  return Comparer(a, b, resultat);
}

bool ComparerMemoire(const void* a, const void* b, size_t taille, int& resultat) {
  const int c = taille == 0 ? 0 : std::memcmp(a, b, taille);
  resultat = c < 0 ? -1 : (c > 0 ? 1 : 0);
  return resultat != 0;
}

bool ComparerChaines(std::string_view a, std::string_view b, int& resultat) {
  auto sansSeparateurs = [](std::string_view s) {
    std::string r(s);
    ChaineSupprimerCaracteres(r, "-'");
    return r;
  };
  resultat = ComparerChainesSelon(sansSeparateurs(a), sansSeparateurs(b), kComparaisonIgnorerCasse);
  if (resultat == 0) resultat = ComparerChainesSelon(a, b, kComparaisonIgnorerCasse);
  return resultat != 0;
}

bool ComparerChainesSansCasse(std::string_view a, std::string_view b, int& resultat) {
  resultat = ComparerChainesSelon(a, b, kComparaisonIgnorerCasse);
  return resultat != 0;
}

bool ComparerReels(double a, double b, int& resultat) {
  return Comparer(a, b, resultat);
}

bool ComparerDatesHeures(double a, double b, int& resultat) {
  return Comparer(a, b, resultat);
}

bool ComparerReels64(double a, double b, int& resultat) {
  if (std::memcmp(&a, &b, sizeof a) == 0) {
    resultat = 0;
    return false;
  }
  if (!std::isfinite(a) || !std::isfinite(b)) return Comparer(a, b, resultat);
  const double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-15, 1e-15);
  if (std::fabs(a - b) <= tolerance) {
    resultat = 0;
    return false;
  }
  return Comparer(a, b, resultat);
}

}  // namespace calvane
