/*
 * Sets up the table that ties a competence item to a level, with its indexes, its references to
 * three other tables and a factory that draws those tables from one base.
 */
#include "schooldata/competences/TableMrv_RelationItemNiveau.h"

#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationItemNiveau::TXiRelationItemNiveau(TXiCompetence& ACompetences, TXiMatiere& AMatieres,
                                             TXiNiveau& ANiveaux)
    : FCompetences(ACompetences), FMatieres(AMatieres), FNiveaux(ANiveaux) {
  // The language belongs to the unique key: level 3 and item 12 may stand once with language 0 and
  // again with language 7, but not twice with 7.
  CreerIndex(true, {"NumeroNiveau", "NumeroItem", "NumeroMatiereLVE"});
  CreerIndex(false, {"NumeroItem"});
  CreerIndex(false, {"NumeroMatiereLVE"});
}

void TXiRelationItemNiveau::DeclarerReferencements() {
  DeclarerReferencement("NumeroItem", &FCompetences, false);
  // True marks the reference that may stay 0, here for an item without a language.
  DeclarerReferencement("NumeroMatiereLVE", &FMatieres, true);
  DeclarerReferencement("NumeroNiveau", &FNiveaux, false);
}

std::unique_ptr<TXiRelationItemNiveau> TXiRelationItemNiveau::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationItemNiveau>(TableDeBase<TXiCompetence>(ABase),
                                             TableDeBase<TXiMatiere>(ABase),
                                             TableDeBase<TXiNiveau>(ABase));
}

}  // namespace calvane
