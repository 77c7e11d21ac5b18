#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"

#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/LiensTablesExterieures.h"

namespace calvane {

TXiRelationActeMedicalPassageInfirmerie::TXiRelationActeMedicalPassageInfirmerie(
    TBaseXi& ABase, TXiPassageInfirmerie& APassages)
    : FBase(ABase), FPassages(APassages) {
  FIndexPassage = CreerIndex(false, {"NumeroPassageInfirmerie", "NumeroActeMedical"});
}

void TXiRelationActeMedicalPassageInfirmerie::DeclarerReferencements() {
  DeclarerReferencement("NumeroPassageInfirmerie", &FPassages, false);
  DeclarerReferencementSiPresent(*this, "NumeroActeMedical",
                                 TableDeBaseParNomClasse(FBase, "TXiActeMedical"), false);
}

std::vector<uint32_t> TXiRelationActeMedicalPassageInfirmerie::RelationsDePassage(
    uint32_t ANumeroPassageInfirmerie) {
  TypeRelationActeMedicalPassageInfirmerie cle;
  cle.NumeroPassageInfirmerie = ANumeroPassageInfirmerie;
  return FIndexPassage->NumerosPourCle(cle, 1);
}

void EnregistrerTableMrv_RelationActeMedicalPassageInfirmerie(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationActeMedicalPassageInfirmerie>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationActeMedicalPassageInfirmerie>(
        ABase, TableDeBase<TXiPassageInfirmerie>(ABase));
  });
}

}  // namespace calvane
