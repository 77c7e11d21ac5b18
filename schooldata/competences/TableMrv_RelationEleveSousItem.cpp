#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationEleveSousItem::TXiRelationEleveSousItem() {
  FIndexes[0] = CreerIndex(true, {"NumeroEleve", "NumeroSousItem", "NumeroRelationElevePilier"});
  FIndexes[1] = CreerIndex(false, {"NumeroRelationElevePilier", "NumeroSousItem", "NumeroEleve"});
  FIndexes[2] = CreerIndex(false, {"NumeroNiveauDAcquisition"});
  FIndexes[3] = CreerIndex(false, {"GenreIndividu", "NumeroIndividu"});
  FIndexes[4] = CreerIndex(false, {"NumeroSousItem"});
}

std::vector<uint32_t> TXiRelationEleveSousItem::ListerRelationsDeLEleve(uint32_t AEleve) {
  TypeRelationEleveSousItem cle;
  cle.NumeroEleve = AEleve;
  return FIndexes[0]->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationEleveSousItem::ListerRelationsDuSousItem(uint32_t ASousItem) {
  TypeRelationEleveSousItem cle;
  cle.NumeroSousItem = ASousItem;
  return FIndexes[4]->NumerosPourCle(cle, 1);
}

void EnregistrerTableMrv_RelationEleveSousItem(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationEleveSousItem>();
}

}  // namespace calvane
