#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"

#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationEleveCompetence::TXiRelationEleveCompetence(
    TXiCompetence& ACompetences, TXiEleve& AEleves,
    TXiRelationElevePilierDeCompetence& AElevesPiliers, TXiNiveauDAcquisition& ANiveauxDAcquisition)
    : FCompetences(ACompetences),
      FEleves(AEleves),
      FElevesPiliers(AElevesPiliers),
      FNiveauxDAcquisition(ANiveauxDAcquisition) {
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

uint32_t TXiRelationEleveCompetence::ChercherRelation(uint32_t AEleve, uint32_t ACompetence,
                                                      uint32_t ARelationPilier) {
  TypeRelationEleveCompetence cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroCompetence = ACompetence;
  cle.NumeroRelationElevePilier = ARelationPilier;
  return FIndexes[0]->ChercherNumero(cle);
}

void TXiRelationEleveCompetence::DeclarerReferencements() {
  DeclarerReferencement("NumeroCompetence", &FCompetences, false);
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroRelationElevePilier", &FElevesPiliers, false);
  DeclarerReferencement("NumeroNiveauDAcquisition", &FNiveauxDAcquisition, true);
  DeclarerReferencementIndividuAuteur(*this, "NumeroIndividu", "GenreIndividu", true);
}

std::unique_ptr<TXiRelationEleveCompetence> TXiRelationEleveCompetence::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationEleveCompetence>(
      TableDeBase<TXiCompetence>(ABase), TableDeBase<TXiEleve>(ABase),
      TableDeBase<TXiRelationElevePilierDeCompetence>(ABase),
      TableDeBase<TXiNiveauDAcquisition>(ABase));
}

}  // namespace calvane
