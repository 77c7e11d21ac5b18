/*
 * Indexes the motives of resource absences by label and predefined origin, and finds rows by
 * either key.
 */
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"

#include "foundation/xi/IndexXi.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiMotifAbsenceRessource::TXiMotifAbsenceRessource() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiMotifAbsenceRessource::PredicatIndex);
}

void TXiMotifAbsenceRessource::Vider() {
  TXiMrv<TypeMotifAbsenceRessource>::Vider();
  // The remembered numbers belong to the rows just removed and would otherwise outlive them.
  FPredefinis.fill(0);
}

uint32_t TXiMotifAbsenceRessource::MotifDOrigine(
    TypeOrigineCreationMotifAbsenceRessource AOrigine) {
  // User motives are left out of this index by PredicatIndex.
  if (AOrigine == OCMAR_Utilisateur) return 0;
  TypeMotifAbsenceRessource cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle);
}

uint32_t TXiMotifAbsenceRessource::MotifDeLibelle(const std::string& ALibelle) {
  TypeMotifAbsenceRessource cle;
  cle.Libelle = ALibelle;
  return FIndexLibelle->ChercherNumero(cle);
}

}  // namespace calvane
