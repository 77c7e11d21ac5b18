#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiMotifAbsenceRessource::TXiMotifAbsenceRessource() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiMotifAbsenceRessource::PredicatIndex);
}

void TXiMotifAbsenceRessource::Vider() {
  TXiMrv<TypeMotifAbsenceRessource>::Vider();
  FPredefinis.fill(0);
}

void EnregistrerTableMrv_MotifAbsenceRessource(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiMotifAbsenceRessource>();
}

}  // namespace calvane
