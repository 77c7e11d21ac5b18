/*
 * Sets up the table that assigns teachers to a sub-item of a level, with the teacher in the place
 * the staff member has in the sister table.
 */
#include "schooldata/competences/TableMrv_RelationSousItemNiveauProfesseur.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationSousItemNiveauProfesseur::TXiRelationSousItemNiveauProfesseur(
    TXiClasse& AClasses, TXiProfesseur& AProfesseurs, TXiRelationSousItemNiveau& ASousItemsNiveau)
    : FClasses(AClasses), FProfesseurs(AProfesseurs), FSousItemsNiveau(ASousItemsNiveau) {
  // A row for class 0 does not prevent one for class 2 with the same teacher and relation, so a
  // general and a class assignment can stand side by side.
  CreerIndex(true, {"NumeroProfesseur", "NumeroRelationSousItemNiveau", "NumeroClasse"});
  CreerIndex(false, {"NumeroRelationSousItemNiveau", "NumeroClasse"});
  CreerIndex(false, {"NumeroClasse"});
}

void TXiRelationSousItemNiveauProfesseur::DeclarerReferencements() {
  // True lets the class stay 0; the teacher and the sub-item relation must be given.
  DeclarerReferencement("NumeroClasse", &FClasses, true);
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
  DeclarerReferencement("NumeroRelationSousItemNiveau", &FSousItemsNiveau, false);
}

std::unique_ptr<TXiRelationSousItemNiveauProfesseur>
TXiRelationSousItemNiveauProfesseur::CreerDansBase(TBaseXi& ABase) {
  // The three tables come from the same base, so the numbers in the rows refer to that base's
  // data.
  return CreerPossede<TXiRelationSousItemNiveauProfesseur>(
      TableDeBase<TXiClasse>(ABase), TableDeBase<TXiProfesseur>(ABase),
      TableDeBase<TXiRelationSousItemNiveau>(ABase));
}

}  // namespace calvane
