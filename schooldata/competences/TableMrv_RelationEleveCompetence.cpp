#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationEleveCompetence::TXiRelationEleveCompetence() {
  FIndexes[0] = CreerIndex(true, {"NumeroEleve", "NumeroCompetence", "NumeroRelationElevePilier"});
  FIndexes[1] = CreerIndex(false, {"NumeroCompetence", "NumeroEleve"});
  FIndexes[2] = CreerIndex(false, {"NumeroRelationElevePilier", "NumeroEleve", "NumeroCompetence"});
  FIndexes[3] = CreerIndex(false, {"NumeroNiveauDAcquisition"});
  FIndexes[4] = CreerIndex(false, {"GenreIndividu", "NumeroIndividu"});
}

std::vector<uint32_t> TXiRelationEleveCompetence::ListerRelationsDeLEleve(uint32_t AEleve) {
  TypeRelationEleveCompetence cle;
  cle.NumeroEleve = AEleve;
  return FIndexes[0]->NumerosPourCle(cle, 1);
}

void EnregistrerTableMrv_RelationEleveCompetence(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationEleveCompetence>();
}

}  // namespace calvane
