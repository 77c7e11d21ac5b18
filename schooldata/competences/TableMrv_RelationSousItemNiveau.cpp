/*
 * Sets up the table that ties a competence sub-item to a level, the counterpart of the item table
 * but without a language.
 */
#include "schooldata/competences/TableMrv_RelationSousItemNiveau.h"

#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationSousItemNiveau::TXiRelationSousItemNiveau(TXiCompetence& ACompetences,
                                                     TXiNiveau& ANiveaux)
    : FCompetences(ACompetences), FNiveaux(ANiveaux) {
  // Without a language in the key, a sub-item can be tied to a given level once at most.
  CreerIndex(true, {"NumeroNiveau", "NumeroSousItem"});
  CreerIndex(false, {"NumeroSousItem"});
}

void TXiRelationSousItemNiveau::DeclarerReferencements() {
  // The sub-item number points into the competence table, not into TXiSousItem; both references
  // are required.
  DeclarerReferencement("NumeroSousItem", &FCompetences, false);
  DeclarerReferencement("NumeroNiveau", &FNiveaux, false);
}

std::unique_ptr<TXiRelationSousItemNiveau> TXiRelationSousItemNiveau::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationSousItemNiveau>(TableDeBase<TXiCompetence>(ABase),
                                                 TableDeBase<TXiNiveau>(ABase));
}

}  // namespace calvane
