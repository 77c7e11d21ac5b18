/*
 * Sets up the table that assigns staff members to a sub-item of a level. It reaches the sub-item
 * and the level through a row of TXiRelationSousItemNiveau.
 */
#include "schooldata/competences/TableMrv_RelationSousItemNiveauPersonnel.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveau.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationSousItemNiveauPersonnel::TXiRelationSousItemNiveauPersonnel(
    TXiClasse& AClasses, TXiPersonnel& APersonnels, TXiRelationSousItemNiveau& ASousItemsNiveau)
    : FClasses(AClasses), FPersonnels(APersonnels), FSousItemsNiveau(ASousItemsNiveau) {
  // Person 5 may have relation 8 for class 0 and for class 2 as two rows, since the class counts
  // in the key.
  CreerIndex(true, {"NumeroPersonnel", "NumeroRelationSousItemNiveau", "NumeroClasse"});
  // Groups the staff of a sub-item relation, then sorts them by class.
  CreerIndex(false, {"NumeroRelationSousItemNiveau", "NumeroClasse"});
  CreerIndex(false, {"NumeroClasse"});
}

void TXiRelationSousItemNiveauPersonnel::DeclarerReferencements() {
  // The one reference that may be 0, for an assignment that covers all classes.
  DeclarerReferencement("NumeroClasse", &FClasses, true);
  DeclarerReferencement("NumeroPersonnel", &FPersonnels, false);
  DeclarerReferencement("NumeroRelationSousItemNiveau", &FSousItemsNiveau, false);
}

std::unique_ptr<TXiRelationSousItemNiveauPersonnel>
TXiRelationSousItemNiveauPersonnel::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationSousItemNiveauPersonnel>(
      TableDeBase<TXiClasse>(ABase), TableDeBase<TXiPersonnel>(ABase),
      TableDeBase<TXiRelationSousItemNiveau>(ABase));
}

}  // namespace calvane
