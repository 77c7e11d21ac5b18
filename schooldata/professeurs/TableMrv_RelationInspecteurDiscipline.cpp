/*
 * Links inspectors to disciplines and lists the links from either side. Two indexes hold the same
 * pair of fields in opposite orders, so each side can be searched by its first field alone.
 * DisciplinesDInspecteur goes one step further and turns the rows it finds into discipline
 * numbers.
 */
#include "schooldata/professeurs/TableMrv_RelationInspecteurDiscipline.h"

#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationInspecteurDiscipline::TXiRelationInspecteurDiscipline(
    TXiDiscipline& ADisciplines, TXiInspecteurPedagogique& AInspecteurs)
    : FDisciplines(ADisciplines), FInspecteurs(AInspecteurs) {
  FIndexInspecteurDiscipline = CreerIndex(true, {"NumeroInspecteur", "NumeroDiscipline"});
  FIndexDisciplineInspecteur = CreerIndex(false, {"NumeroDiscipline", "NumeroInspecteur"});
}

void TXiRelationInspecteurDiscipline::DeclarerReferencements() {
  DeclarerReferencement("NumeroDiscipline", &FDisciplines, false);
  DeclarerReferencement("NumeroInspecteur", &FInspecteurs, false);
}

std::vector<uint32_t> TXiRelationInspecteurDiscipline::RelationsDInspecteur(uint32_t AInspecteur) {
  TypeRelationInspecteurDiscipline cle;
  cle.NumeroInspecteur = AInspecteur;
  // The second field of the index sorts the result: an inspector's rows come by discipline number.
  return FIndexInspecteurDiscipline->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationInspecteurDiscipline::RelationsDeDiscipline(uint32_t ADiscipline) {
  TypeRelationInspecteurDiscipline cle;
  cle.NumeroDiscipline = ADiscipline;
  return FIndexDisciplineInspecteur->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationInspecteurDiscipline::DisciplinesDInspecteur(
    uint32_t AInspecteur) {
  std::vector<uint32_t> disciplines;
  // RelationsDInspecteur gives row numbers, so each row is read for its discipline. An inspector
  // without rows gives an empty list.
  for (uint32_t relation : RelationsDInspecteur(AInspecteur))
    disciplines.push_back(Donnees(relation).NumeroDiscipline);
  return disciplines;
}

std::unique_ptr<TXiRelationInspecteurDiscipline> TXiRelationInspecteurDiscipline::CreerDansBase(
    TBaseXi& ABase) {
  // The tables go in the constructor's order, disciplines first, although the class name puts the
  // inspector first.
  return CreerPossede<TXiRelationInspecteurDiscipline>(
      TableDeBase<TXiDiscipline>(ABase), TableDeBase<TXiInspecteurPedagogique>(ABase));
}

}  // namespace calvane
