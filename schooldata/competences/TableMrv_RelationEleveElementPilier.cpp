/*
 * Builds the table of pupil results on pillar elements over four other tables, whose references
 * the constructor keeps. Both lookups work the same way: they fill the key fields of a blank row
 * and hand it to the first index, ListerRelationsDeLEleve matching its leading field and
 * ChercherRelation its full key. CreerDansBase takes the four tables from the base and passes them
 * to the constructor.
 */
#include "schooldata/competences/TableMrv_RelationEleveElementPilier.h"

#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationEleveElementPilier::TXiRelationEleveElementPilier(
    TXiElementPilierDeCompetence& AElements, TXiEleve& AEleves,
    TXiRelationElevePilierDeCompetence& AElevesPiliers, TXiNiveauDAcquisition& ANiveauxDAcquisition)
    : FElements(AElements),
      FEleves(AEleves),
      FElevesPiliers(AElevesPiliers),
      FNiveauxDAcquisition(ANiveauxDAcquisition) {
  // Unique on all three fields together, so a pupil may have several rows for one element as long
  // as each hangs from a different pupil-pillar row. The pupil must stay first, because
  // ListerRelationsDeLEleve searches on a prefix of one field.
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

uint32_t TXiRelationEleveElementPilier::ChercherRelation(uint32_t AEleve, uint32_t AElement,
                                                         uint32_t ARelationPilier) {
  TypeRelationEleveElementPilier cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroElementPilier = AElement;
  cle.NumeroRelationElevePilier = ARelationPilier;
  return FIndexes[0]->ChercherNumero(cle);
}

void TXiRelationEleveElementPilier::DeclarerReferencements() {
  // The strings must match the field names of the row structure. The level is the one reference
  // declared with true, and also the one marked false in ReferencesArticle, so the two lists have
  // to change together.
  DeclarerReferencement("NumeroElementPilier", &FElements, false);
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroRelationElevePilier", &FElevesPiliers, false);
  DeclarerReferencement("NumeroNiveauDAcquisition", &FNiveauxDAcquisition, true);
}

std::unique_ptr<TXiRelationEleveElementPilier> TXiRelationEleveElementPilier::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationEleveElementPilier>(
      TableDeBase<TXiElementPilierDeCompetence>(ABase), TableDeBase<TXiEleve>(ABase),
      TableDeBase<TXiRelationElevePilierDeCompetence>(ABase),
      TableDeBase<TXiNiveauDAcquisition>(ABase));
}

}  // namespace calvane
