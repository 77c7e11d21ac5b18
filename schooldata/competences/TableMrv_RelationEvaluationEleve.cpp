/*
 * Stores the level each pupil reached on an evaluation's link to a sub-item, and answers who was
 * evaluated. Rows carry the link and not the evaluation, so ListerElevesDeLEvaluation first asks
 * the link table for the evaluation's links, then reads the pupils of each. The lists of pupils
 * pass through a set, which sorts them and drops repeats.
 */
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationEvaluationEleve::TXiRelationEvaluationEleve(TXiRelationEvaluationSousItem& ALiens,
                                                       TXiEleve& AEleves,
                                                       TXiNiveauDAcquisition& ANiveaux)
    : FLiens(ALiens), FEleves(AEleves), FNiveaux(ANiveaux) {
  // Two indexes hold the same pair in opposite orders, so that rows can be listed from either side
  // by a one-field prefix. Being unique, this one allows a pupil one row per link.
  FIndexRelationEleve = CreerIndex(true, {"NumeroRelationEvaluationSousItem", "NumeroEleve"});
  FIndexEleveRelation = CreerIndex(false, {"NumeroEleve", "NumeroRelationEvaluationSousItem"});
  // The pointer is not kept because no method here searches by level.
  CreerIndex(false, {"NumeroNiveauDAcquisition"});
}

void TXiRelationEvaluationEleve::DeclarerReferencements() {
  DeclarerReferencement("NumeroRelationEvaluationSousItem", &FLiens, false);
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroNiveauDAcquisition", &FNiveaux, true);
}

uint32_t TXiRelationEvaluationEleve::ChercherRelation(uint32_t ARelationESI, uint32_t AEleve) {
  TypeRelationEvaluationEleve cle;
  cle.NumeroRelationEvaluationSousItem = ARelationESI;
  cle.NumeroEleve = AEleve;
  return FIndexRelationEleve->ChercherNumero(cle);
}

std::vector<uint32_t> TXiRelationEvaluationEleve::ListerRelationsDeLEleve(uint32_t AEleve) {
  TypeRelationEvaluationEleve cle;
  cle.NumeroEleve = AEleve;
  // Needs the index that starts with the pupil; the unique one starts with the link.
  return FIndexEleveRelation->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationEvaluationEleve::ListerRelationsDeLaRelationESI(
    uint32_t ARelationESI) {
  TypeRelationEvaluationEleve cle;
  cle.NumeroRelationEvaluationSousItem = ARelationESI;
  return FIndexRelationEleve->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationEvaluationEleve::ListerElevesDeLaRelationESITries(
    uint32_t ARelationESI) {
  TypeEnsembleCardinal eleves;
  for (uint32_t relation : ListerRelationsDeLaRelationESI(ARelationESI))
    eleves.Add(Donnees(relation).NumeroEleve);
  return eleves.Items();
}

std::vector<uint32_t> TXiRelationEvaluationEleve::ListerElevesDeLEvaluation(uint32_t AEvaluation) {
  TypeEnsembleCardinal eleves;
  // Evaluation numbers are distinct only within a kind, so the kind is fixed to tGE_Evaluation
  // here. A pupil has a row for each link assessed: if link 3 has pupils 12 and 15 and link 4 has
  // pupils 12 and 20, the result is 12, 15, 20.
  for (uint32_t lien : FLiens.ListerRelationsDeLEvaluation(tGE_Evaluation, AEvaluation))
    for (uint32_t relation : ListerRelationsDeLaRelationESI(lien))
      eleves.Add(Donnees(relation).NumeroEleve);
  return eleves.Items();
}

std::unique_ptr<TXiRelationEvaluationEleve> TXiRelationEvaluationEleve::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationEvaluationEleve>(TableDeBase<TXiRelationEvaluationSousItem>(ABase),
                                                  TableDeBase<TXiEleve>(ABase),
                                                  TableDeBase<TXiNiveauDAcquisition>(ABase));
}

}  // namespace calvane
