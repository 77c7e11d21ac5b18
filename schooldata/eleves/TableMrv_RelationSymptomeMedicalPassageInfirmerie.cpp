#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"

#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/LiensTablesExterieures.h"

namespace calvane {

TXiRelationSymptomeMedicalPassageInfirmerie::TXiRelationSymptomeMedicalPassageInfirmerie(
    TBaseXi& ABase, TXiPassageInfirmerie& APassages)
    : FBase(ABase), FPassages(APassages) {
  FIndexPassage = CreerIndex(false, {"NumeroPassageInfirmerie", "NumeroSymptomeMedical"});
}

void TXiRelationSymptomeMedicalPassageInfirmerie::DeclarerReferencements() {
  DeclarerReferencement("NumeroPassageInfirmerie", &FPassages, false);
  DeclarerReferencementSiPresent(*this, "NumeroSymptomeMedical",
                                 TableDeBaseParNomClasse(FBase, "TXiSymptomeMedical"), false);
}

std::vector<uint32_t> TXiRelationSymptomeMedicalPassageInfirmerie::RelationsDePassage(
    uint32_t ANumeroPassageInfirmerie) {
  TypeRelationSymptomeMedicalPassageInfirmerie cle;
  cle.NumeroPassageInfirmerie = ANumeroPassageInfirmerie;
  return FIndexPassage->NumerosPourCle(cle, 1);
}

void EnregistrerTableMrv_RelationSymptomeMedicalPassageInfirmerie(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationSymptomeMedicalPassageInfirmerie>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationSymptomeMedicalPassageInfirmerie>(
        ABase, TableDeBase<TXiPassageInfirmerie>(ABase));
  });
}

}  // namespace calvane
