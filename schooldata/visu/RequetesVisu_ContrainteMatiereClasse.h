#pragma once

#include <string>

#include "foundation/base/BaseXi.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"

namespace calvane {

// The texts of the kinds of subject constraints of the classes.
class TRequetesVisuContrainteMatiereClasse : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuContrainteMatiereClasse, TRequetesVisu)

 public:
  explicit TRequetesVisuContrainteMatiereClasse(TXiContrainteMatiereClasse& AContraintes)
      : FContraintes(AContraintes) {}

  // The text of the kind; a kind without text (an imposed succession) leaves
  // ATexte as it is.
  static void LibelleIncompatibilite(TypeIncompatibiliteMatiereClasse AGenre, std::string& ATexte);

 private:
  [[maybe_unused]] TXiContrainteMatiereClasse& FContraintes;
};

// Declares the unit's resource strings.
void EnregistrerRequetesVisu_ContrainteMatiereClasse();

}  // namespace calvane
