/*
 * Ties teachers to disciplines with the hours they give to each, and works out totals and a main
 * discipline from these rows. Two orders run through the code: by discipline number for plain
 * lists and sums, and by falling hours for the choice of the main discipline. The searches yield
 * row numbers, which most methods turn into disciplines, teachers or hours before returning.
 */
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"

#include <algorithm>

#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationProfesseurDiscipline::TXiRelationProfesseurDiscipline(TXiDiscipline& ADisciplines,
                                                                 TXiProfesseur& AProfesseurs)
    : FDisciplines(ADisciplines), FProfesseurs(AProfesseurs) {
  FIndexProfesseurDiscipline = CreerIndex(true, {"NumeroProfesseur", "NumeroDiscipline"});
  FIndexDisciplineProfesseur = CreerIndex(false, {"NumeroDiscipline", "NumeroProfesseur"});
  // The "!" puts the largest ApportHoraire first. These fields do not settle the order of two
  // disciplines with equal hours.
  FIndexProfesseurApport = CreerIndex(false, {"NumeroProfesseur", "!ApportHoraire"});
}

void TXiRelationProfesseurDiscipline::DeclarerReferencements() {
  DeclarerReferencement("NumeroDiscipline", &FDisciplines, false);
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
}

void TXiRelationProfesseurDiscipline::DeclarerValeursInterdites() {
  const uint32_t vide = FProfesseurs.ProfesseurDOrigine(OCPr_Vide);
  // Without an empty teacher the number is 0 and nothing is forbidden.
  if (vide != 0) DeclarerValeurInterdite("NumeroProfesseur", vide);
}

uint32_t TXiRelationProfesseurDiscipline::RelationProfesseurDiscipline(uint32_t AProfesseur,
                                                                       uint32_t ADiscipline) {
  TypeRelationProfesseurDiscipline cle;
  cle.NumeroProfesseur = AProfesseur;
  cle.NumeroDiscipline = ADiscipline;
  return FIndexProfesseurDiscipline->ChercherNumero(cle);
}

std::vector<uint32_t> TXiRelationProfesseurDiscipline::RelationsDeProfesseur(uint32_t AProfesseur) {
  TypeRelationProfesseurDiscipline cle;
  cle.NumeroProfesseur = AProfesseur;
  // Gives row numbers by falling hours, unlike DisciplinesDeProfesseur, which uses the pair index
  // and so goes by discipline number.
  return FIndexProfesseurApport->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationProfesseurDiscipline::DisciplinesDeProfesseur(
    uint32_t AProfesseur) {
  TypeRelationProfesseurDiscipline cle;
  cle.NumeroProfesseur = AProfesseur;
  std::vector<uint32_t> disciplines;
  for (uint32_t relation : FIndexProfesseurDiscipline->NumerosPourCle(cle, 1))
    disciplines.push_back(Donnees(relation).NumeroDiscipline);
  return disciplines;
}

std::vector<uint32_t> TXiRelationProfesseurDiscipline::ProfesseursDeDiscipline(
    uint32_t ADiscipline) {
  TypeRelationProfesseurDiscipline cle;
  cle.NumeroDiscipline = ADiscipline;
  std::vector<uint32_t> professeurs;
  for (uint32_t relation : FIndexDisciplineProfesseur->NumerosPourCle(cle, 1))
    professeurs.push_back(Donnees(relation).NumeroProfesseur);
  return professeurs;
}

std::vector<uint32_t> TXiRelationProfesseurDiscipline::DisciplinesDeProfesseurParApport(
    uint32_t AProfesseur) {
  std::vector<uint32_t> disciplines;
  for (uint32_t relation : RelationsDeProfesseur(AProfesseur))
    disciplines.push_back(Donnees(relation).NumeroDiscipline);
  return disciplines;
}

TypeDuree TXiRelationProfesseurDiscipline::ApportHoraireDe(uint32_t AProfesseur,
                                                           uint32_t ADiscipline) {
  const uint32_t relation = RelationProfesseurDiscipline(AProfesseur, ADiscipline);
  // Row number 0 means the teacher has no such discipline; it must not reach Donnees, so a default
  // duration is returned.
  return relation == 0 ? TypeDuree() : Donnees(relation).ApportHoraire;
}

std::vector<TypeDuree> TXiRelationProfesseurDiscipline::ApportsHoraires(uint32_t AProfesseur) {
  std::vector<TypeDuree> apports;
  // Follows the order of DisciplinesDeProfesseur, so the two lists match place by place. Each
  // discipline costs one more search, for its row.
  for (uint32_t discipline : DisciplinesDeProfesseur(AProfesseur))
    apports.push_back(ApportHoraireDe(AProfesseur, discipline));
  return apports;
}

TypeDuree TXiRelationProfesseurDiscipline::ApportHoraireTotal(uint32_t AProfesseur) {
  TypeDuree total;
  // Contributions of 10 h and 8 h add up to 18 h; without disciplines the total stays a default
  // duration.
  for (TypeDuree apport : ApportsHoraires(AProfesseur)) total.Inc(apport);
  return total;
}

// Picks the recruitment discipline if the teacher has it among several, otherwise the one with the
// most hours. With discipline 7 for 12 h and 3 for 6 h, a recruitment discipline of 3 gives 3,
// while 9 or 0 gives 7. No discipline gives 0.
uint32_t TXiRelationProfesseurDiscipline::DisciplinePrincipale(uint32_t AProfesseur) {
  const std::vector<uint32_t> disciplines = DisciplinesDeProfesseurParApport(AProfesseur);
  if (disciplines.empty()) return 0;
  // A lone discipline wins whatever the recruitment one is, so the teacher's row is not read.
  if (disciplines.size() == 1) return disciplines.front();
  // Checked before Donnees, so that a number without a teacher falls back on the hours.
  if (FProfesseurs.ArticleExiste(AProfesseur)) {
    const uint32_t recrutement = FProfesseurs.Donnees(AProfesseur).NumeroDisciplineRecrut;
    if (recrutement != 0 &&
        std::find(disciplines.begin(), disciplines.end(), recrutement) != disciplines.end())
      return recrutement;
  }
  return disciplines.front();
}

std::unique_ptr<TXiRelationProfesseurDiscipline> TXiRelationProfesseurDiscipline::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationProfesseurDiscipline>(TableDeBase<TXiDiscipline>(ABase),
                                                       TableDeBase<TXiProfesseur>(ABase));
}

}  // namespace calvane
