/*
 * Builds and reads the generic SOAP value, whose scalars are all kept as text. The factories write
 * that text, and the En... readers parse it again through LireBooleenSoap and LireEntierSoap,
 * which leave their output untouched on failure. The readers therefore fall back to false or 0
 * without raising.
 */
#include "http/soap/ValeurSoap.h"

#include <charconv>

#include "foundation/texte/Chaine.h"

namespace calvane {

TValeurSoap::TValeurSoap() = default;
TValeurSoap::TValeurSoap(const TValeurSoap& AAutre) = default;
TValeurSoap::TValeurSoap(TValeurSoap&& AAutre) noexcept = default;
TValeurSoap& TValeurSoap::operator=(const TValeurSoap& AAutre) = default;
TValeurSoap& TValeurSoap::operator=(TValeurSoap&& AAutre) noexcept = default;
TValeurSoap::~TValeurSoap() = default;

TValeurSoap TValeurSoap::Chaine(std::string AValeur) {
  TValeurSoap valeur;
  valeur.Texte = std::move(AValeur);
  return valeur;
}

TValeurSoap TValeurSoap::Booleen(bool AValeur) {
  return Chaine(AValeur ? "true" : "false");
}

TValeurSoap TValeurSoap::Cardinal(uint32_t AValeur) {
  return Chaine(std::to_string(AValeur));
}

TValeurSoap TValeurSoap::Entier(int32_t AValeur) {
  return Chaine(std::to_string(AValeur));
}

TValeurSoap TValeurSoap::NulleObjet() {
  TValeurSoap valeur;
  valeur.Nul = true;
  return valeur;
}

bool TValeurSoap::EnBooleen() const {
  bool valeur = false;
  LireBooleenSoap(Texte, valeur);
  return valeur;
}

uint32_t TValeurSoap::EnCardinal() const {
  int64_t valeur = 0;
  // The bounds make the cast below lossless: 4294967295 passes, while 4294967296 or -1 is refused
  // and leaves 0.
  LireEntierSoap(Texte, 0, UINT32_MAX, valeur);
  return static_cast<uint32_t>(valeur);
}

int32_t TValeurSoap::EnEntier() const {
  int64_t valeur = 0;
  LireEntierSoap(Texte, INT32_MIN, INT32_MAX, valeur);
  return static_cast<int32_t>(valeur);
}

const TValeurSoap& TValeurSoap::Champ(std::string_view ANom) const {
  // One shared constant serves the missing names, so the returned reference stays valid and
  // lookups can be chained. With duplicate names the first field wins.
  static const TValeurSoap vide;
  for (const auto& [nom, valeur] : Champs)
    if (nom == ANom) return valeur;
  return vide;
}

TValeurSoap& TValeurSoap::AjouterChamp(std::string ANom, TValeurSoap AValeur) {
  // A value that gains a field is no longer nil. The reference returned below is into the vector,
  // so a later addition may invalidate it.
  Nul = false;
  Champs.emplace_back(std::move(ANom), std::move(AValeur));
  return Champs.back().second;
}

bool LireBooleenSoap(std::string_view ATexte, bool& AValeur) {
  const std::string_view texte = SansBlancs(ATexte);
  if (texte == "true" || texte == "1") {
    AValeur = true;
    return true;
  }
  if (texte == "false" || texte == "0") {
    AValeur = false;
    return true;
  }
  return false;
}

bool LireEntierSoap(std::string_view ATexte, int64_t AMin, int64_t AMax, int64_t& AValeur) {
  std::string_view texte = SansBlancs(ATexte);
  // std::from_chars does not accept a leading plus sign, so it is removed first: "+42" is read as
  // 42.
  if (!texte.empty() && texte.front() == '+') texte.remove_prefix(1);
  int64_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  // The whole text must be consumed: "12a" stops at the a and is refused, as is a number too large
  // for int64_t.
  if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size()) return false;
  if (valeur < AMin || valeur > AMax) return false;
  AValeur = valeur;
  return true;
}

}  // namespace calvane
