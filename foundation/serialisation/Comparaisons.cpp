/*
 * Three-way comparisons of simple values, most of them resting on one template that uses only the
 * < operator. Memory blocks go through memcmp, texts through the locale's comparison, and
 * ComparerReels64 adds a tolerance before falling back on the template. The result written is the
 * sign seen from the left value, and the return value merely says whether it is non-zero.
 */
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
bool Comparer(T AGauche, T ADroite, int& AResultat) {
  if constexpr (std::is_floating_point_v<T>) {
    // NaN after every number and equal to any NaN: a total order whatever was read.
    const bool nanA = std::isnan(AGauche), nanB = std::isnan(ADroite);
    // Both < tests further down are false for a NaN, so without this branch it would equal every
    // number.
    if (nanA || nanB) {
      AResultat = nanA == nanB ? 0 : (nanA ? 1 : -1);
      return AResultat != 0;
    }
  }
  // Comparing instead of subtracting avoids overflow, for instance with INT32_MIN and 1.
  AResultat = AGauche < ADroite ? -1 : (ADroite < AGauche ? 1 : 0);
  return AResultat != 0;
}

}  // namespace

bool ComparerEntiers(int32_t AGauche, int32_t ADroite, int& AResultat) {
  return Comparer(AGauche, ADroite, AResultat);
}

bool ComparerPointeurs(uint32_t AGauche, uint32_t ADroite, int& AResultat) {
  return Comparer(AGauche, ADroite, AResultat);
}

bool ComparerOctets(uint8_t AGauche, uint8_t ADroite, int& AResultat) {
  return Comparer(AGauche, ADroite, AResultat);
}

bool ComparerBooleens(uint8_t AGauche, uint8_t ADroite, int& AResultat) {
  return Comparer(AGauche, ADroite, AResultat);
}

bool ComparerMemoire(const void* AGauche, const void* ADroite, size_t ATaille, int& AResultat) {
  // With a zero size the pointers are not read. memcmp promises only a sign, hence the reduction
  // to -1, 0 or 1.
  const int c = ATaille == 0 ? 0 : std::memcmp(AGauche, ADroite, ATaille);
  AResultat = c < 0 ? -1 : (c > 0 ? 1 : 0);
  return AResultat != 0;
}

bool ComparerChaines(std::string_view AGauche, std::string_view ADroite, int& AResultat) {
  auto sansSeparateurs = [](std::string_view s) {
    std::string r(s);
    ChaineSupprimerCaracteres(r, "-'");
    return r;
  };
  // "co-op" and "coop" are equal once stripped, so the second comparison, on the full texts,
  // decides between them.
  AResultat = ComparerChainesSelon(sansSeparateurs(AGauche), sansSeparateurs(ADroite),
                                   kComparaisonIgnorerCasse);
  if (AResultat == 0) AResultat = ComparerChainesSelon(AGauche, ADroite, kComparaisonIgnorerCasse);
  return AResultat != 0;
}

bool ComparerChainesSansCasse(std::string_view AGauche, std::string_view ADroite, int& AResultat) {
  AResultat = ComparerChainesSelon(AGauche, ADroite, kComparaisonIgnorerCasse);
  return AResultat != 0;
}

bool ComparerReels(double AGauche, double ADroite, int& AResultat) {
  return Comparer(AGauche, ADroite, AResultat);
}

bool ComparerDatesHeures(double AGauche, double ADroite, int& AResultat) {
  return Comparer(AGauche, ADroite, AResultat);
}

bool ComparerReels64(double AGauche, double ADroite, int& AResultat) {
  if (std::memcmp(&AGauche, &ADroite, sizeof AGauche) == 0) {
    AResultat = 0;
    return false;
  }
  // Opposite infinities would otherwise get an infinite tolerance and pass as equal.
  if (!std::isfinite(AGauche) || !std::isfinite(ADroite))
    return Comparer(AGauche, ADroite, AResultat);
  // Relative above a magnitude of 1, absolute below: 1000 gives 1e-12, while 0.3 gives 1e-15, so
  // 0.1 + 0.2 equals 0.3.
  const double tolerance =
      std::max(std::min(std::fabs(AGauche), std::fabs(ADroite)) * 1e-15, 1e-15);
  if (std::fabs(AGauche - ADroite) <= tolerance) {
    AResultat = 0;
    return false;
  }
  return Comparer(AGauche, ADroite, AResultat);
}

}  // namespace calvane
