/*
 * Ties teachers to establishments and answers searches from either side through two indexes over
 * the same rows. The constructor builds both indexes; each search then fills a row as a key and
 * says how many leading index fields count. The lists hold row numbers of this table, so a caller
 * reads each row to reach the teacher or establishment.
 */
#include "schooldata/professeurs/TableMrv_RelationProfesseurEtablissementVS.h"

#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationProfesseurEtablissementVS::TXiRelationProfesseurEtablissementVS(
    TXiProfesseur& AProfesseurs, TXiEtablissement& AEtablissements)
    : FProfesseurs(AProfesseurs), FEtablissements(AEtablissements) {
  // Unique on the pair: a teacher and an establishment share at most one row.
  FIndexProfesseur = CreerIndex(true, {"NumeroProfesseur", "NumeroEtablissement"});
  FIndexEtablissement = CreerIndex(false, {"NumeroEtablissement", "NumeroProfesseur"});
}

void TXiRelationProfesseurEtablissementVS::DeclarerValeursInterdites() {
  // With ProfesseurVide at 0 nothing is declared.
  if (FProfesseurs.ProfesseurVide != 0)
    DeclarerValeurInterdite("NumeroProfesseur", FProfesseurs.ProfesseurVide);
}

uint32_t TXiRelationProfesseurEtablissementVS::RelationProfesseurEtablissement(
    uint32_t AProfesseur, uint32_t AEtablissement) {
  return FIndexProfesseur->ChercherNumero({0, AProfesseur, AEtablissement}, 2);
}

std::vector<uint32_t> TXiRelationProfesseurEtablissementVS::EtablissementsDeProfesseur(
    uint32_t AProfesseur) {
  // One field is compared, so the trailing 0 in the key is not searched for.
  return FIndexProfesseur->NumerosPourCle({0, AProfesseur, 0}, 1);
}

std::vector<uint32_t> TXiRelationProfesseurEtablissementVS::ProfesseursDEtablissement(
    uint32_t AEtablissement) {
  return FIndexEtablissement->NumerosPourCle({0, 0, AEtablissement}, 1);
}

void TXiRelationProfesseurEtablissementVS::DeclarerReferencements() {
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
  DeclarerReferencement("NumeroEtablissement", &FEtablissements, false);
}

std::unique_ptr<TXiRelationProfesseurEtablissementVS>
TXiRelationProfesseurEtablissementVS::CreerDansBase(TBaseXi& ABase) {
  // Tables go in the constructor's order, teachers first.
  return CreerPossede<TXiRelationProfesseurEtablissementVS>(TableDeBase<TXiProfesseur>(ABase),
                                                            TableDeBase<TXiEtablissement>(ABase));
}

}  // namespace calvane
