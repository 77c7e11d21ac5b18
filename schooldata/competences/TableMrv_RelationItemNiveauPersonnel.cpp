/*
 * Sets up the table that assigns staff members to an item of a level. The item and level are not
 * stored here but reached through a row of TXiRelationItemNiveau, so that table is one of the
 * three the factory needs.
 */
#include "schooldata/competences/TableMrv_RelationItemNiveauPersonnel.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_RelationItemNiveau.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationItemNiveauPersonnel::TXiRelationItemNiveauPersonnel(TXiClasse& AClasses,
                                                               TXiPersonnel& APersonnels,
                                                               TXiRelationItemNiveau& AItemsNiveau)
    : FClasses(AClasses), FPersonnels(APersonnels), FItemsNiveau(AItemsNiveau) {
  // The class is part of the unique key: person 5 may hold relation 8 for class 0 and again for
  // class 2, but not twice for class 2.
  CreerIndex(true, {"NumeroPersonnel", "NumeroRelationItemNiveau", "NumeroClasse"});
  // Leads with the relation, since the index above starts with the person and does not group rows
  // by relation.
  CreerIndex(false, {"NumeroRelationItemNiveau", "NumeroClasse"});
  CreerIndex(false, {"NumeroClasse"});
}

void TXiRelationItemNiveauPersonnel::DeclarerReferencements() {
  // Optional, because 0 stands for all classes.
  DeclarerReferencement("NumeroClasse", &FClasses, true);
  DeclarerReferencement("NumeroPersonnel", &FPersonnels, false);
  DeclarerReferencement("NumeroRelationItemNiveau", &FItemsNiveau, false);
}

std::unique_ptr<TXiRelationItemNiveauPersonnel> TXiRelationItemNiveauPersonnel::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationItemNiveauPersonnel>(TableDeBase<TXiClasse>(ABase),
                                                      TableDeBase<TXiPersonnel>(ABase),
                                                      TableDeBase<TXiRelationItemNiveau>(ABase));
}

}  // namespace calvane
