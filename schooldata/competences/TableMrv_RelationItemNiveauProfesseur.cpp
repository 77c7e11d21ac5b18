/*
 * Sets up the table that assigns teachers to an item of a level, built like the staff table but
 * keyed on the teacher. Item and level come from the TXiRelationItemNiveau row it points to.
 */
#include "schooldata/competences/TableMrv_RelationItemNiveauProfesseur.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_RelationItemNiveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationItemNiveauProfesseur::TXiRelationItemNiveauProfesseur(
    TXiClasse& AClasses, TXiProfesseur& AProfesseurs, TXiRelationItemNiveau& AItemsNiveau)
    : FClasses(AClasses), FProfesseurs(AProfesseurs), FItemsNiveau(AItemsNiveau) {
  // Teacher 4 on relation 8 can have a row for class 0 beside one for class 2, but a second row
  // for class 2 would repeat the key.
  CreerIndex(true, {"NumeroProfesseur", "NumeroRelationItemNiveau", "NumeroClasse"});
  CreerIndex(false, {"NumeroRelationItemNiveau", "NumeroClasse"});
  // The class comes last in the two indexes above, so finding the rows of a class needs one of its
  // own.
  CreerIndex(false, {"NumeroClasse"});
}

void TXiRelationItemNiveauProfesseur::DeclarerReferencements() {
  // The class may be 0; a teacher and a relation are required.
  DeclarerReferencement("NumeroClasse", &FClasses, true);
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
  DeclarerReferencement("NumeroRelationItemNiveau", &FItemsNiveau, false);
}

std::unique_ptr<TXiRelationItemNiveauProfesseur> TXiRelationItemNiveauProfesseur::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationItemNiveauProfesseur>(TableDeBase<TXiClasse>(ABase),
                                                       TableDeBase<TXiProfesseur>(ABase),
                                                       TableDeBase<TXiRelationItemNiveau>(ABase));
}

}  // namespace calvane
