#include "schooldata/competences/TableMrv_RelationEleveElementPilier.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationEleveElementPilier::TXiRelationEleveElementPilier() {
  FIndexes[0] =
      CreerIndex(true, {"NumeroEleve", "NumeroElementPilier", "NumeroRelationElevePilier"});
  FIndexes[1] =
      CreerIndex(false, {"NumeroRelationElevePilier", "NumeroElementPilier", "NumeroEleve"});
  FIndexes[2] = CreerIndex(false, {"NumeroElementPilier"});
  FIndexes[3] = CreerIndex(false, {"NumeroNiveauDAcquisition"});
}

std::vector<uint32_t> TXiRelationEleveElementPilier::ListerRelationsDeLEleve(uint32_t AEleve) {
  TypeRelationEleveElementPilier cle;
  cle.NumeroEleve = AEleve;
  return FIndexes[0]->NumerosPourCle(cle, 1);
}

void EnregistrerTableMrv_RelationEleveElementPilier(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationEleveElementPilier>();
}

}  // namespace calvane
