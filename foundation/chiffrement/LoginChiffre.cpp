#include "foundation/chiffrement/LoginChiffre.h"

#include "foundation/chiffrement/ChiffrementQuelm.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Chaine.h"
#include "foundation/texte/Hexa.h"
#include "platform/texte/ComparaisonLocale.h"

namespace calvane {

std::string_view ChaineSansBlancs(std::string_view ATexte) {
  while (!ATexte.empty() && static_cast<unsigned char>(ATexte.front()) <= ' ')
    ATexte.remove_prefix(1);
  while (!ATexte.empty() && static_cast<unsigned char>(ATexte.back()) <= ' ')
    ATexte.remove_suffix(1);
  return ATexte;
}

void TypeValeurChiffree::Creer(std::string_view AClair) {
  FValeurChiffree = ChiffrerChaine(ChaineSansBlancs(AClair));
  FModeComparaison = 0;
}

std::string TypeValeurChiffree::EnClair() const {
  return ChaineSelonModeComparaison(DechiffrerChaineOuErreur(FValeurChiffree), FModeComparaison);
}

std::string TypeValeurChiffree::EnClairSensibleAuxAccents() const {
  return ChaineSelonModeComparaison(DechiffrerChaineOuErreur(FValeurChiffree),
                                    FModeComparaison & ~kComparaisonIgnorerAccents);
}

int TypeValeurChiffree::Comparer(const TypeValeurChiffree& AValeur1,
                                 const TypeValeurChiffree& AValeur2) {
  if (&AValeur1.FValeurChiffree == &AValeur2.FValeurChiffree ||
      AValeur1.FValeurChiffree == AValeur2.FValeurChiffree)
    return 0;
  return ComparerChiffres(AValeur1.FValeurChiffree, AValeur2.FValeurChiffree,
                          AValeur1.FModeComparaison | AValeur2.FModeComparaison);
}

bool TypeValeurChiffree::MemeValeurQue(std::string_view AClair) const {
  return ComparerChainesSelon(ChaineSansBlancs(AClair), DechiffrerChaineOuErreur(FValeurChiffree),
                              FModeComparaison) == 0;
}

std::string TypeValeurChiffree::EnChaine() const {
  const uint8_t mode[4] = {
      static_cast<uint8_t>(FModeComparaison), static_cast<uint8_t>(FModeComparaison >> 8),
      static_cast<uint8_t>(FModeComparaison >> 16), static_cast<uint8_t>(FModeComparaison >> 24)};
  return HexaDepuisOctets(FValeurChiffree.data(), FValeurChiffree.size()) +
         HexaDepuisOctets(mode, sizeof mode);
}

void TypeValeurChiffree::DepuisChaine(std::string_view ATexte) {
  if (ATexte.size() < 8 || (ATexte.size() - 8) % 2 != 0)
    throw EConvertError("Valeur héxadécimale incorrecte");
  std::vector<uint8_t> enveloppe((ATexte.size() - 8) / 2);
  uint8_t mode[4];
  HexaVersOctets(ATexte.substr(0, ATexte.size() - 8), enveloppe.data(), enveloppe.size());
  HexaVersOctets(ATexte.substr(ATexte.size() - 8), mode, sizeof mode);
  FValeurChiffree = std::move(enveloppe);
  FModeComparaison = uint32_t{mode[0]} | uint32_t{mode[1]} << 8 | uint32_t{mode[2]} << 16 |
                     uint32_t{mode[3]} << 24;
}

void TypeValeurChiffree::DepuisV1(const uint8_t* AValeur, size_t ATaille) {
  Creer(DechiffrerV1(AValeur, ATaille));
  FModeComparaison = kComparaisonIgnorerCasse;
}

TypeMotDePasseChiffre TypeMotDePasseChiffre::DepuisV1(const std::array<uint8_t, 28>& AAncienne) {
  TypeMotDePasseChiffre v;
  v.TypeValeurChiffree::DepuisV1(AAncienne.data(), AAncienne.size());
  return v;
}

std::string TypeLoginChiffre::EnClair() const {
  return DechiffrerChaineOuErreur(FValeurChiffree);
}

TypeLoginChiffre TypeLoginChiffre::DepuisV1(const std::array<uint8_t, 68>& AAncienne) {
  TypeLoginChiffre v;
  v.TypeValeurChiffree::DepuisV1(AAncienne.data(), AAncienne.size());
  return v;
}

void TypeLoginChiffre::Creer(std::string_view AClair) {
  TypeValeurChiffree::Creer(AClair);
  FModeComparaison = kComparaisonIgnorerCasse;
}

int TypeLoginChiffre::ComparerPourIndex(const TypeLoginChiffre& ALogin1,
                                        const TypeLoginChiffre& ALogin2, uint32_t AMode) {
  if (ALogin1.FValeurChiffree == ALogin2.FValeurChiffree) return 0;
  return ComparerChiffres(ALogin1.FValeurChiffree, ALogin2.FValeurChiffree, AMode);
}

}  // namespace calvane
