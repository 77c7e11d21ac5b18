/*
 * Ties teachers to their AHE and lists the rows from either side, through an index that starts
 * with the field searched.
 */
#include "schooldata/professeurs/TableMrv_RelationProfAHE.h"

#include "schooldata/etablissements/TableMrv_AHE.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationProfAHE::TXiRelationProfAHE(TXiProfesseur& AProfesseurs, TXiAHE& AAHE)
    : FProfesseurs(AProfesseurs), FAHE(AAHE) {
  FIndexProfesseurAHE = CreerIndex(true, {"NumeroProfesseur", "NumeroAHE"});
  // The pair index starts with the teacher, so it cannot serve a search by AHE alone.
  FIndexAHE = CreerIndex(false, {"NumeroAHE"});
}

void TXiRelationProfAHE::DeclarerReferencements() {
  DeclarerReferencement("NumeroAHE", &FAHE, false);
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
}

void TXiRelationProfAHE::DeclarerValeursInterdites() {
  // A ProfesseurVide of 0 means there is no number to forbid, so nothing is declared.
  if (FProfesseurs.ProfesseurVide != 0)
    DeclarerValeurInterdite("NumeroProfesseur", FProfesseurs.ProfesseurVide);
}

std::vector<uint32_t> TXiRelationProfAHE::ListerParProfesseur(uint32_t AProfesseur) {
  TypeRelationProfAHE cle;
  cle.NumeroProfesseur = AProfesseur;
  // The 1 leaves NumeroAHE, still 0 in the key, out of the comparison. Comparing both fields would
  // look for AHE 0 instead of listing the teacher's rows.
  return FIndexProfesseurAHE->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationProfAHE::ListerParAHE(uint32_t AAHE) {
  TypeRelationProfAHE cle;
  cle.NumeroAHE = AAHE;
  return FIndexAHE->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiRelationProfAHE> TXiRelationProfAHE::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationProfAHE>(TableDeBase<TXiProfesseur>(ABase),
                                          TableDeBase<TXiAHE>(ABase));
}

}  // namespace calvane
