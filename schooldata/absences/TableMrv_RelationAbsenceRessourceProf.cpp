/*
 * Links absences to the teachers who accompany them, and reads the links from either side. Two
 * indexes hold the same pair of columns in opposite orders, so a search on the first column alone
 * works for an absence as well as for a teacher. The list of accompanying teachers also consults
 * the absence table, to check the kind of absence before it trusts the links.
 */
#include "schooldata/absences/TableMrv_RelationAbsenceRessourceProf.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationAbsenceRessourceProf::TXiRelationAbsenceRessourceProf(TXiAbsenceRessource& AAbsences,
                                                                 TXiProfesseur& AProfesseurs)
    : FAbsences(AAbsences), FProfesseurs(AProfesseurs) {
  // Unique on the pair, so a teacher is linked at most once to an absence.
  FIndexAbsenceProf = CreerIndex(true, {"NumeroAbsenceRessource", "NumeroProf"});
  FIndexProfAbsence = CreerIndex(false, {"NumeroProf", "NumeroAbsenceRessource"});
}

void TXiRelationAbsenceRessourceProf::DeclarerReferencements() {
  DeclarerReferencement("NumeroAbsenceRessource", &FAbsences, false);
  DeclarerReferencement("NumeroProf", &FProfesseurs, false);
}

uint32_t TXiRelationAbsenceRessourceProf::NumeroRelation(uint32_t AAbsence, uint32_t AProf) {
  TypeRelationAbsenceRessourceProf cle;
  cle.NumeroAbsenceRessource = AAbsence;
  cle.NumeroProf = AProf;
  // Both columns are compared, so the list holds one row at most and its front is the answer.
  const std::vector<uint32_t> numeros = FIndexAbsenceProf->NumerosPourCle(cle, 2);
  return numeros.empty() ? 0 : numeros.front();
}

std::vector<uint32_t> TXiRelationAbsenceRessourceProf::RelationsDAbsence(uint32_t AAbsence) {
  TypeRelationAbsenceRessourceProf cle;
  cle.NumeroAbsenceRessource = AAbsence;
  return FIndexAbsenceProf->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationAbsenceRessourceProf::RelationsDeProfesseur(uint32_t AProf) {
  TypeRelationAbsenceRessourceProf cle;
  cle.NumeroProf = AProf;
  return FIndexProfAbsence->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationAbsenceRessourceProf::ProfesseursAccompagnateurs(
    uint32_t AAbsence) {
  std::vector<uint32_t> professeurs;
  // The existence test must come first, as the kind is read from the row.
  if (!FAbsences.ArticleExiste(AAbsence) ||
      !EstGenreRessourceEleves(FAbsences.Donnees(AAbsence).GenreRessource))
    return professeurs;
  // Within one absence the index sorts on its second column, which gives the teacher order.
  for (uint32_t relation : RelationsDAbsence(AAbsence))
    professeurs.push_back(Donnees(relation).NumeroProf);
  return professeurs;
}

std::unique_ptr<TXiRelationAbsenceRessourceProf> TXiRelationAbsenceRessourceProf::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationAbsenceRessourceProf>(TableDeBase<TXiAbsenceRessource>(ABase),
                                                       TableDeBase<TXiProfesseur>(ABase));
}

}  // namespace calvane
