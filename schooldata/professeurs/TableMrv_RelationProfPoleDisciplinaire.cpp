/*
 * Ties teachers to disciplinary poles and lists the rows from either side, with the empty teacher
 * barred. Both lists hold row numbers of this table, so the teacher or the pole must then be read
 * from the row.
 */
#include "schooldata/professeurs/TableMrv_RelationProfPoleDisciplinaire.h"

#include "schooldata/matieres/TableMrv_PoleDisciplinaire.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationProfPoleDisciplinaire::TXiRelationProfPoleDisciplinaire(
    TXiProfesseur& AProfesseurs, TXiPoleDisciplinaire& APoleDisciplinaires)
    : FProfesseurs(AProfesseurs), FPoleDisciplinaires(APoleDisciplinaires) {
  // The two indexes hold the same fields in opposite orders, because a search by one field needs
  // it at the head.
  FIndexPoleProf = CreerIndex(true, {"NumeroPole", "NumeroProf"});
  FIndexProfPole = CreerIndex(false, {"NumeroProf", "NumeroPole"});
}

void TXiRelationProfPoleDisciplinaire::DeclarerValeursInterdites() {
  DeclarerValeurInterdite("NumeroProf", FProfesseurs.ProfesseurVide);
}

std::vector<uint32_t> TXiRelationProfPoleDisciplinaire::NumerosDePole(uint32_t ANumeroPole) {
  TypeRelationProfPoleDisciplinaire cle;
  cle.NumeroPole = ANumeroPole;
  // NumeroProf is left at 0 in the key and not compared; it just sorts the rows found.
  return FIndexPoleProf->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationProfPoleDisciplinaire::NumerosDeProf(uint32_t ANumeroProf) {
  TypeRelationProfPoleDisciplinaire cle;
  cle.NumeroProf = ANumeroProf;
  return FIndexProfPole->NumerosPourCle(cle, 1);
}

void TXiRelationProfPoleDisciplinaire::DeclarerReferencements() {
  DeclarerReferencement("NumeroProf", &FProfesseurs, false);
  DeclarerReferencement("NumeroPole", &FPoleDisciplinaires, false);
}

std::unique_ptr<TXiRelationProfPoleDisciplinaire> TXiRelationProfPoleDisciplinaire::CreerDansBase(
    TBaseXi& ABase) {
  // C++ sets no order between these two TableDeBase calls, so neither may count on the other
  // having run.
  return CreerPossede<TXiRelationProfPoleDisciplinaire>(TableDeBase<TXiProfesseur>(ABase),
                                                        TableDeBase<TXiPoleDisciplinaire>(ABase));
}

}  // namespace calvane
