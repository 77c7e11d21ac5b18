#include "http/chaines/ChaineComposee.h"

#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace {

constexpr TChaineRessource KSErreurFormat{"ChaineComposee_SErreurFormat", 66570,
                                          "Erreur de format de chaine composée \"%s\""};

// The pieces around the markers "$1".."$N", each found at its first occurrence and after the
// previous one.
std::vector<std::string> Morceaux(const std::string& AFormat, int ANombreMarqueurs) {
  std::vector<std::string> morceaux;
  size_t debut = 0;
  size_t precedent = 0;
  for (int marqueur = 1; marqueur <= ANombreMarqueurs; ++marqueur) {
    size_t position = AFormat.find("$" + std::to_string(marqueur));
    if (position == std::string::npos || position < precedent)
      throw Exception(Formater(ChaineRessource(KSErreurFormat), {AFormat}));
    morceaux.push_back(AFormat.substr(debut, position - debut));
    debut = position + 2;
    precedent = position;
  }
  morceaux.push_back(AFormat.substr(debut));
  return morceaux;
}

}  // namespace

void TypeChaineComposee::Create(const std::string& AFormatUneChaine,
                                const std::string& AFormatDeuxChaines,
                                const std::string& AFormatTroisChaines) {
  FNombreDeFragments = 0;
  FChaine1.clear();
  FChaine2.clear();
  FChaine3.clear();
  std::vector<std::string> un = Morceaux(AFormatUneChaine, 1);
  FPrefixeUnFragment = un[0];
  FSuffixeUnFragment = un[1];
  std::vector<std::string> deux = Morceaux(AFormatDeuxChaines, 2);
  FPrefixeDeuxFragments = deux[0];
  FSeparateurDeuxFragments = deux[1];
  FSuffixeDeuxFragments = deux[2];
  std::vector<std::string> n = Morceaux(AFormatTroisChaines, 3);
  FPrefixeNFragments = n[0];
  FSeparateurRepeteNFragments = n[1];
  FSeparateurFinalNFragments = n[2];
  FSuffixeNFragments = n[3];
}

void TypeChaineComposee::AjouterFragment(const std::string& AFragment) {
  ++FNombreDeFragments;
  if (FNombreDeFragments == 1) {
    FChaine1 = AFragment;
  } else if (FNombreDeFragments == 2) {
    FChaine2 = AFragment;
  } else if (FNombreDeFragments == 3) {
    FChaine3 = AFragment;
  } else {
    FChaine1 += FSeparateurRepeteNFragments + FChaine2;
    FChaine2 = FChaine3;
    FChaine3 = AFragment;
  }
}

std::string TypeChaineComposee::EnChaine() const {
  switch (FNombreDeFragments) {
    case 0:
      return {};
    case 1:
      return FPrefixeUnFragment + FChaine1 + FSuffixeUnFragment;
    case 2:
      return FPrefixeDeuxFragments + FChaine1 + FSeparateurDeuxFragments + FChaine2 +
             FSuffixeDeuxFragments;
    default:
      return FPrefixeNFragments + FChaine1 + FSeparateurRepeteNFragments + FChaine2 +
             FSeparateurFinalNFragments + FChaine3 + FSuffixeNFragments;
  }
}

void EnregistrerChaineComposee() {
  static constexpr TChaineRessource chaines[] = {KSErreurFormat};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
