#pragma once

#include <cstdint>
#include <string>

#include "foundation/texte/ChaineRessource.h"

namespace calvane {

// Joins fragments into one sentence with three patterns: for one fragment ("$1"), two ("$1",
// "$2") and three or more ("$1", "$2", "$3": the first ones joined by the repeated separator,
// the final separator before the last).
struct TypeChaineComposee {
  // Raises "Erreur de format de chaine composée "<pattern>"" for a missing marker or markers
  // out of order; the patterns are read one, two, N.
  void Create(const std::string& AFormatUneChaine, const std::string& AFormatDeuxChaines,
              const std::string& AFormatTroisChaines);
  void AjouterFragment(const std::string& AFragment);
  std::string EnChaine() const;

  uint32_t FNombreDeFragments = 0;
  std::string FChaine1, FChaine2, FChaine3;
  std::string FPrefixeUnFragment, FSuffixeUnFragment;
  std::string FPrefixeDeuxFragments, FSeparateurDeuxFragments, FSuffixeDeuxFragments;
  std::string FPrefixeNFragments, FSeparateurRepeteNFragments, FSeparateurFinalNFragments,
      FSuffixeNFragments;
};

void EnregistrerChaineComposee();

}  // namespace calvane
