/*
 * Links teachers to disciplines and searches the links through three indexes: by pair, by
 * discipline, and by teacher with the hours in descending order. A lookup sets only the key fields
 * that its search compares, and the count passed with the key says how many there are.
 * CreerDansBase takes both linked tables from the base, the disciplines first as the constructor
 * expects.
 */
#include "schooldata/gep/TableMrv_RelationProfesseurGEPDisciplineGEP.h"

#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/matieres/TableMrv_DisciplineGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationProfesseurGEPDisciplineGEP::TXiRelationProfesseurGEPDisciplineGEP(
    TXiDisciplineGEP& ADisciplines, TXiProfesseurGEP& AProfesseurs)
    : FDisciplines(ADisciplines), FProfesseurs(AProfesseurs) {
  FIndexCouple = CreerIndex(true, {"NumeroProfesseurGEP", "NumeroDisciplineGEP"});
  FIndexDiscipline = CreerIndex(false, {"NumeroDisciplineGEP", "NumeroProfesseurGEP"});
  // The leading ! turns the order round, which puts a teacher's largest contribution first.
  FIndexApport = CreerIndex(false, {"NumeroProfesseurGEP", "!ApportHoraire"});
}

void TXiRelationProfesseurGEPDisciplineGEP::DeclarerReferencements() {
  DeclarerReferencement("NumeroDisciplineGEP", &FDisciplines, false);
  DeclarerReferencement("NumeroProfesseurGEP", &FProfesseurs, false);
}

uint32_t TXiRelationProfesseurGEPDisciplineGEP::RelationProfesseurDiscipline(uint32_t AProfesseur,
                                                                             uint32_t ADiscipline) {
  TypeRelationProfesseurGEPDisciplineGEP cle;
  cle.NumeroProfesseurGEP = AProfesseur;
  cle.NumeroDisciplineGEP = ADiscipline;
  // Both fields must match, hence 2, the full width of FIndexCouple.
  return FIndexCouple->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiRelationProfesseurGEPDisciplineGEP::ProfesseursDeDisciplineGEP(
    uint32_t ADiscipline) {
  TypeRelationProfesseurGEPDisciplineGEP cle;
  cle.NumeroDisciplineGEP = ADiscipline;
  return FIndexDiscipline->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationProfesseurGEPDisciplineGEP::DisciplinesDeProfesseurGEP(
    uint32_t AProfesseur) {
  TypeRelationProfesseurGEPDisciplineGEP cle;
  cle.NumeroProfesseurGEP = AProfesseur;
  // FIndexCouple also starts with the teacher, but would list the disciplines by number instead of
  // by hours.
  return FIndexApport->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiRelationProfesseurGEPDisciplineGEP>
TXiRelationProfesseurGEPDisciplineGEP::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationProfesseurGEPDisciplineGEP>(TableDeBase<TXiDisciplineGEP>(ABase),
                                                             TableDeBase<TXiProfesseurGEP>(ABase));
}

}  // namespace calvane
