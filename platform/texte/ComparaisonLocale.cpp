#include "platform/texte/ComparaisonLocale.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/erreurs/Exception.h"
#include "platform/texte/CleTriLatine.h"

namespace calvane {

namespace {

struct LibererCollateur {
  void operator()(UCollator* ACollateur) const { ucol_close(ACollateur); }
};
using Collateur = std::unique_ptr<UCollator, LibererCollateur>;

UCollator* CreerCollateur(uint32_t ADrapeaux) {
  UErrorCode statut = U_ZERO_ERROR;
  UCollator* c = ucol_open("fr", &statut);
  if (U_FAILURE(statut)) throw EErreurPlateforme("Collation française indisponible");
  const bool casse = ADrapeaux & kComparaisonIgnorerCasse;
  const bool accents = ADrapeaux & kComparaisonIgnorerAccents;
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

// The collator of the flags. Collators are costly to open and not shared
// between threads: one per thread and mode, used by comparisons and sort keys
// alike so that both follow the same settings.
UCollator* CollateurDe(uint32_t ADrapeaux) {
  thread_local std::array<Collateur, 4> collateurs;
  const uint32_t mode = ADrapeaux & (kComparaisonIgnorerCasse | kComparaisonIgnorerAccents);
  Collateur& collateur = collateurs[mode];
  if (!collateur) collateur.reset(CreerCollateur(mode));
  return collateur.get();
}

}  // namespace

int ComparerSelonLocale(std::string_view AGauche, std::string_view ADroite, uint32_t ADrapeaux) {
  UCollator* collateur = CollateurDe(ADrapeaux);
  UErrorCode statut = U_ZERO_ERROR;
  UCollationResult r =
      ucol_strcollUTF8(collateur, AGauche.data(), static_cast<int32_t>(AGauche.size()),
                       ADroite.data(), static_cast<int32_t>(ADroite.size()), &statut);
  if (U_FAILURE(statut)) throw EErreurPlateforme("Échec de la comparaison de chaînes");
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

namespace {

// The weights of the Latin characters under the flags, read from the thread's collator of that
// mode the first time a key is asked of it.
const TCleTriLatine& CleTriLatineDe(uint32_t ADrapeaux) {
  thread_local std::array<std::unique_ptr<const TCleTriLatine>, 4> cles;
  const uint32_t mode = ADrapeaux & (kComparaisonIgnorerCasse | kComparaisonIgnorerAccents);
  std::unique_ptr<const TCleTriLatine>& cle = cles[mode];
  if (!cle) cle = std::make_unique<const TCleTriLatine>(CollateurDe(mode), mode);
  return *cle;
}

// The text's sort key, zero-padded to at least 64 bytes, in the thread's buffer.
const std::vector<uint8_t>& CleTriCalculee(std::string_view ATexte, uint32_t ADrapeaux,
                                           int32_t& ATaille) {
  thread_local std::vector<uint8_t> cle;
  // Most of a school's texts are names, subjects and labels in Latin letters, whose key is laid
  // out from each character's weights at a fraction of the library's cost.
  if (CleTriLatineDe(ADrapeaux).Ecrire(ATexte, cle, ATaille)) return cle;
  UCollator* collateur = CollateurDe(ADrapeaux);
  // To UTF-16 as the comparison reads UTF-8: each ill-formed sequence becomes U+FFFD.
  thread_local std::vector<UChar> utf16;
  utf16.resize(ATexte.size() + 1);
  UErrorCode statut = U_ZERO_ERROR;
  int32_t longueur = 0;
  u_strFromUTF8WithSub(utf16.data(), static_cast<int32_t>(utf16.size()), &longueur, ATexte.data(),
                       static_cast<int32_t>(ATexte.size()), 0xFFFD, nullptr, &statut);
  if (U_FAILURE(statut)) throw EErreurPlateforme("Échec de la conversion de chaîne");
  // The whole key (ICU leaves a short buffer's content undefined), zero-padded;
  // a key holds no zero byte before its end, so padding keeps the order.
  cle.assign(64, 0);
  int32_t taille = ucol_getSortKey(collateur, utf16.data(), longueur, cle.data(),
                                   static_cast<int32_t>(cle.size()));
  if (taille <= 0) throw EErreurPlateforme("Échec du calcul de la clé de tri");
  if (static_cast<size_t>(taille) > cle.size()) {
    cle.assign(static_cast<size_t>(taille), 0);
    ucol_getSortKey(collateur, utf16.data(), longueur, cle.data(), taille);
  }
  ATaille = taille;
  return cle;
}

// The same, an empty text's key made once per thread and mode: a read's rows leave many texts
// empty (a second first name, a comment), and the collation library takes some seven hundred
// instructions for each.
const std::vector<uint8_t>& CleTriComplete(std::string_view ATexte, uint32_t ADrapeaux,
                                           int32_t& ATaille) {
  if (!ATexte.empty()) return CleTriCalculee(ATexte, ADrapeaux, ATaille);
  struct TCleVide {
    std::vector<uint8_t> Cle;
    int32_t Taille = 0;
  };
  thread_local std::array<TCleVide, 4> vides;
  TCleVide& vide = vides[ADrapeaux & (kComparaisonIgnorerCasse | kComparaisonIgnorerAccents)];
  if (vide.Taille == 0) {
    int32_t taille = 0;
    vide.Cle = CleTriCalculee(ATexte, ADrapeaux, taille);
    vide.Taille = taille;
  }
  ATaille = vide.Taille;
  return vide.Cle;
}

}  // namespace

uint64_t ClePrefixeTri(std::string_view ATexte, uint32_t ADrapeaux) {
  int32_t taille = 0;
  const std::vector<uint8_t>& cle = CleTriComplete(ATexte, ADrapeaux, taille);
  uint64_t prefixe = 0;
  for (size_t i = 0; i < 8; ++i) prefixe = prefixe << 8 | cle[i];
  return prefixe;
}

std::string CleTriSelonLocale(std::string_view ATexte, uint32_t ADrapeaux) {
  int32_t taille = 0;
  const std::vector<uint8_t>& cle = CleTriComplete(ATexte, ADrapeaux, taille);
  // The size counts the final zero.
  return std::string(reinterpret_cast<const char*>(cle.data()), static_cast<size_t>(taille - 1));
}

void AjouterCleTriSelonLocale(std::string_view ATexte, uint32_t ADrapeaux, std::string& ACle) {
  int32_t taille = 0;
  const std::vector<uint8_t>& cle = CleTriComplete(ATexte, ADrapeaux, taille);
  ACle.append(reinterpret_cast<const char*>(cle.data()), static_cast<size_t>(taille));
}

}  // namespace calvane
