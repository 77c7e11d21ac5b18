/*
 * Ties teachers to the subjects they teach, bars the empty teacher and the empty subject from the
 * rows, and finds rows by teacher, by subject or by both. The order of a list comes from the index
 * fields that follow the one searched.
 */
#include "schooldata/professeurs/TableMrv_RelationProfMatiere.h"

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationProfMatiere::TXiRelationProfMatiere(TXiProfesseur& AProfesseurs, TXiMatiere& AMatieres)
    : FProfesseurs(AProfesseurs), FMatieres(AMatieres) {
  // The "!" reverses the order of the flag, so true comes before false. A teacher with subjects
  // 12, 30 and 15, of which 30 is the main one, gets them as 30, 12, 15.
  FIndexProf = CreerIndex(false, {"NumeroProf", "!MatierePrincipale", "NumeroMatiere"});
  FIndexMatiereProf = CreerIndex(true, {"NumeroMatiere", "NumeroProf"});
}

void TXiRelationProfMatiere::DeclarerValeursInterdites() {
  // Both numbers come from the other tables, which must know their empty rows when this runs.
  DeclarerValeurInterdite("NumeroMatiere", FMatieres.MatiereVide());
  DeclarerValeurInterdite("NumeroProf", FProfesseurs.ProfesseurVide);
}

std::vector<uint32_t> TXiRelationProfMatiere::NumerosDeProf(uint32_t ANumeroProf) {
  TypeRelationProfMatiere cle;
  cle.NumeroProf = ANumeroProf;
  return FIndexProf->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationProfMatiere::NumerosDeMatiere(uint32_t ANumeroMatiere) {
  TypeRelationProfMatiere cle;
  cle.NumeroMatiere = ANumeroMatiere;
  return FIndexMatiereProf->NumerosPourCle(cle, 1);
}

uint32_t TXiRelationProfMatiere::ChercherRelation(uint32_t ANumeroProf, uint32_t ANumeroMatiere) {
  TypeRelationProfMatiere cle;
  cle.NumeroProf = ANumeroProf;
  cle.NumeroMatiere = ANumeroMatiere;
  // The pair is looked up here because MatierePrincipale stands between the two fields in
  // FIndexProf.
  return FIndexMatiereProf->ChercherNumero(cle, 2);
}

void TXiRelationProfMatiere::DeclarerReferencements() {
  DeclarerReferencement("NumeroProf", &FProfesseurs, false);
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
}

std::unique_ptr<TXiRelationProfMatiere> TXiRelationProfMatiere::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationProfMatiere>(TableDeBase<TXiProfesseur>(ABase),
                                              TableDeBase<TXiMatiere>(ABase));
}

}  // namespace calvane
