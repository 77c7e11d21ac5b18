/*
 * Sets up the links between internships and the teachers who follow them, with the references each
 * link must satisfy and the three indexes behind the lookups in the class.
 */
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationStageProfesseur::DeclarerReferencements() {
  DeclarerReferencement("NumeroStage", &FStages, false);
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
}

std::unique_ptr<TXiRelationStageProfesseur> TXiRelationStageProfesseur::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationStageProfesseur>(TableDeBase<TXiStage>(ABase),
                                                  TableDeBase<TXiProfesseur>(ABase));
}

TXiRelationStageProfesseur::TXiRelationStageProfesseur(TXiStage& AStages,
                                                       TXiProfesseur& AProfesseurs)
    : FStages(AStages), FProfesseurs(AProfesseurs) {
  // Unique, so a teacher is linked at most once to an internship.
  FIndexStage = CreerIndex(true, {"NumeroStage", "NumeroProfesseur"});
  // Ranks may repeat within an internship, so this index cannot be unique.
  FIndexOrdre = CreerIndex(false, {"NumeroStage", "OrdreHierarchique"});
  // Leads with the teacher, for searches where the internship is unknown.
  FIndexProfesseur = CreerIndex(false, {"NumeroProfesseur", "NumeroStage"});
}

}  // namespace calvane
