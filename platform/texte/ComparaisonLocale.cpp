#include "platform/texte/ComparaisonLocale.h"

#include <unicode/ucol.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace calvane {

namespace {

struct LibererCollateur {
  void operator()(UCollator* c) const { ucol_close(c); }
};
using Collateur = std::unique_ptr<UCollator, LibererCollateur>;

UCollator* CreerCollateur(uint32_t aDrapeaux) {
  UErrorCode statut = U_ZERO_ERROR;
  UCollator* c = ucol_open("fr", &statut);
  if (U_FAILURE(statut)) throw std::runtime_error("Collation française indisponible");
  const bool casse = aDrapeaux & kComparaisonIgnorerCasse;
  const bool accents = aDrapeaux & kComparaisonIgnorerAccents;
  if (casse && accents) {
    ucol_setStrength(c, UCOL_PRIMARY);
  } else if (casse) {
    ucol_setStrength(c, UCOL_SECONDARY);
  } else if (accents) {
    // Primary strength with the case level: accents ignored, case still counted.
    ucol_setStrength(c, UCOL_PRIMARY);
    ucol_setAttribute(c, UCOL_CASE_LEVEL, UCOL_ON, &statut);
  } else {
    ucol_setStrength(c, UCOL_TERTIARY);
  }
  return c;
}

}  // namespace

int ComparerSelonLocale(std::string_view a, std::string_view b, uint32_t aDrapeaux) {
  // Collators are costly to open and not shared between threads: one per thread and mode.
  thread_local std::array<Collateur, 4> collateurs;
  const uint32_t mode = aDrapeaux & (kComparaisonIgnorerCasse | kComparaisonIgnorerAccents);
  Collateur& collateur = collateurs[mode];
  if (!collateur) collateur.reset(CreerCollateur(mode));
  UErrorCode statut = U_ZERO_ERROR;
  UCollationResult r = ucol_strcollUTF8(collateur.get(), a.data(), static_cast<int32_t>(a.size()),
                                        b.data(), static_cast<int32_t>(b.size()), &statut);
  if (U_FAILURE(statut)) throw std::runtime_error("Échec de la comparaison de chaînes");
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

}  // namespace calvane
