#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"
#include "shared/images/Couleurs.h"

namespace calvane {

class TXiDossier;
class TXiObjetDossier;

// The comment, category and colour of the entries of the pupils' files.
class TRequetesVisuDossier : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuDossier, TRequetesVisu)

 public:
  TRequetesVisuDossier(TXiDossier& ADossiers, TXiObjetDossier& AObjets)
      : FDossiers(ADossiers), FObjets(AObjets) {}

  // Empty for a missing entry.
  std::string CommentaireDossier(uint32_t ANumero) const;
  // The label of a category (a TypeGenreCategorieDossier); empty for the others.
  static std::string LibelleCategorieDossier(uint8_t AGenre);
  std::string CategorieDossier(uint32_t ANumero) const;
  // The colour of a category; 0 for the others.
  static TColor CouleurCategorieDossier(uint8_t AGenre);
  // 0 for a missing entry.
  TColor CouleurDossier(uint32_t ANumero) const;

 private:
  TXiDossier& FDossiers;
  TXiObjetDossier& FObjets;
};

void EnregistrerRequetesVisu_Dossier();

}  // namespace calvane
