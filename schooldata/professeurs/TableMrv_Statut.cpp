/*
 * Builds the status indexes and finds a predefined status by its origin.
 */
#include "schooldata/professeurs/TableMrv_Statut.h"

namespace calvane {

TXiStatut::TXiStatut() {
  // Two statuses cannot share a label.
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiStatut::PredicatIndex);
  FIndexOrigineLibelle = CreerIndex(false, {"!OrigineCreation", "Libelle"});
  FIndexOrigineStatut = CreerIndex(false, {"!OrigineCreation", "Statut"});
}

uint32_t TXiStatut::StatutDOrigine(TypeOrigineCreationStatutProfesseur AOrigine) {
  TypeStatut cle;
  cle.OrigineCreation = AOrigine;
  // User statuses are left out of FIndexOrigine, so their origin gives 0 without a search.
  if (PredicatIndex(cle) != modeUnique) return 0;
  return FIndexOrigine->ChercherNumero(cle);
}

}  // namespace calvane
