#include "platform/texte/ComparaisonLocale.h"

#include <unicode/ucol.h>

#include <memory>
#include <stdexcept>

namespace calvane {
namespace {

struct FermerCollateur {
  void operator()(UCollator* c) const { ucol_close(c); }
};
using TCollateur = std::unique_ptr<UCollator, FermerCollateur>;

TCollateur OuvrirCollateur(bool ignorerCasse) {
  UErrorCode statut = U_ZERO_ERROR;
  TCollateur c(ucol_open("fr_FR", &statut));
  if (U_FAILURE(statut)) throw std::runtime_error("Collation française indisponible");
  // Secondary strength: accents count, letter case does not.
  ucol_setStrength(c.get(), ignorerCasse ? UCOL_SECONDARY : UCOL_TERTIARY);
  return c;
}

// A collator is not meant to be shared between threads: one pair per thread.
UCollator* Collateur(bool ignorerCasse) {
  thread_local TCollateur sensible = OuvrirCollateur(false);
  thread_local TCollateur insensible = OuvrirCollateur(true);
  return ignorerCasse ? insensible.get() : sensible.get();
}

int32_t Signe(UCollationResult r) {
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

}  // namespace

int32_t ComparerTextesLocale(std::string_view a, std::string_view b, bool ignorerCasse) {
  UErrorCode statut = U_ZERO_ERROR;
  UCollationResult r =
      ucol_strcollUTF8(Collateur(ignorerCasse), a.data(), static_cast<int32_t>(a.size()), b.data(),
                       static_cast<int32_t>(b.size()), &statut);
  if (U_FAILURE(statut)) return a < b ? -1 : (b < a ? 1 : 0);
  return Signe(r);
}

int32_t ComparerTextesLocaleUtf16(std::u16string_view a, std::u16string_view b, bool ignorerCasse) {
  return Signe(ucol_strcoll(Collateur(ignorerCasse), a.data(), static_cast<int32_t>(a.size()),
                            b.data(), static_cast<int32_t>(b.size())));
}

}  // namespace calvane
