/*
 * Creates the three indexes of the sectors: by label, by order with the label settling ties, and
 * by origin for predefined sectors only.
 */
#include "schooldata/orientation/TableMrv_SecteurDActivite.h"

namespace calvane {

TXiSecteurDActivite::TXiSecteurDActivite() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrdre = CreerIndex(false, {"Ordre", "Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiSecteurDActivite::PredicatIndexOrigine);
}

}  // namespace calvane
