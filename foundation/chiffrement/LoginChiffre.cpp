#include "foundation/chiffrement/LoginChiffre.h"

#include "foundation/chiffrement/ChiffrementQuelm.h"
#include "foundation/erreurs/Exception.h"
#include "foundation/texte/Chaine.h"
#include "foundation/texte/Hexa.h"
#include "platform/texte/ComparaisonLocale.h"

namespace calvane {

std::string_view ChaineSansBlancs(std::string_view texte) {
  while (!texte.empty() && static_cast<unsigned char>(texte.front()) <= ' ') texte.remove_prefix(1);
  while (!texte.empty() && static_cast<unsigned char>(texte.back()) <= ' ') texte.remove_suffix(1);
  return texte;
}

void TypeValeurChiffree::Creer(std::string_view clair) {
  FValeurChiffree = ChiffrerChaine(ChaineSansBlancs(clair));
  FModeComparaison = 0;
}

std::string TypeValeurChiffree::EnClair() const {
  return ChaineSelonModeComparaison(DechiffrerChaineOuErreur(FValeurChiffree), FModeComparaison);
}

std::string TypeValeurChiffree::EnClairSensibleAuxAccents() const {
  return ChaineSelonModeComparaison(DechiffrerChaineOuErreur(FValeurChiffree),
                                    FModeComparaison & ~kComparaisonIgnorerAccents);
}

int TypeValeurChiffree::Comparer(const TypeValeurChiffree& a, const TypeValeurChiffree& b) {
  if (&a.FValeurChiffree == &b.FValeurChiffree || a.FValeurChiffree == b.FValeurChiffree) return 0;
  return ComparerChiffres(a.FValeurChiffree, b.FValeurChiffree,
                          a.FModeComparaison | b.FModeComparaison);
}

bool TypeValeurChiffree::MemeValeurQue(std::string_view clair) const {
  return ComparerChainesSelon(ChaineSansBlancs(clair), DechiffrerChaineOuErreur(FValeurChiffree),
                              FModeComparaison) == 0;
}

std::string TypeValeurChiffree::EnChaine() const {
  const uint8_t mode[4] = {
      static_cast<uint8_t>(FModeComparaison), static_cast<uint8_t>(FModeComparaison >> 8),
      static_cast<uint8_t>(FModeComparaison >> 16), static_cast<uint8_t>(FModeComparaison >> 24)};
  return HexaDepuisOctets(FValeurChiffree.data(), FValeurChiffree.size()) +
         HexaDepuisOctets(mode, sizeof mode);
}

void TypeValeurChiffree::DepuisChaine(std::string_view texte) {
  if (texte.size() < 8 || (texte.size() - 8) % 2 != 0)
    throw EConvertError("Valeur héxadécimale incorrecte");
  std::vector<uint8_t> enveloppe((texte.size() - 8) / 2);
  uint8_t mode[4];
  HexaVersOctets(texte.substr(0, texte.size() - 8), enveloppe.data(), enveloppe.size());
  HexaVersOctets(texte.substr(texte.size() - 8), mode, sizeof mode);
  FValeurChiffree = std::move(enveloppe);
  FModeComparaison = uint32_t{mode[0]} | uint32_t{mode[1]} << 8 | uint32_t{mode[2]} << 16 |
                     uint32_t{mode[3]} << 24;
}

void TypeValeurChiffree::DepuisV1(const uint8_t* valeur, size_t taille) {
  Creer(DechiffrerV1(valeur, taille));
  FModeComparaison = kComparaisonIgnorerCasse;
}

TypeMotDePasseChiffre TypeMotDePasseChiffre::DepuisV1(const std::array<uint8_t, 28>& ancienne) {
  TypeMotDePasseChiffre v;
  v.TypeValeurChiffree::DepuisV1(ancienne.data(), ancienne.size());
  return v;
}

TypeLoginChiffre TypeLoginChiffre::DepuisV1(const std::array<uint8_t, 68>& ancienne) {
  TypeLoginChiffre v;
  v.TypeValeurChiffree::DepuisV1(ancienne.data(), ancienne.size());
  return v;
}

void TypeLoginChiffre::Creer(std::string_view clair) {
  TypeValeurChiffree::Creer(clair);
  FModeComparaison = kComparaisonIgnorerCasse;
}

int TypeLoginChiffre::ComparerPourIndex(const TypeLoginChiffre& a, const TypeLoginChiffre& b,
                                        uint32_t mode) {
  if (a.FValeurChiffree == b.FValeurChiffree) return 0;
  return ComparerChiffres(a.FValeurChiffree, b.FValeurChiffree, mode);
}

}  // namespace calvane
