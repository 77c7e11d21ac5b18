/*
 * Links class councils to the courses they keep, one row per pair, and reads the links from either
 * side. Two indexes hold the same two fields in opposite orders, and each search fills only the
 * leading field of the one it uses. CoursMaintenusDeConseil goes one step further and turns the
 * rows into course numbers.
 */
#include "schooldata/viescolaire/TableMrv_RelationConseilCoursMaintenu.h"

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"

namespace calvane {

TXiRelationConseilCoursMaintenu::TXiRelationConseilCoursMaintenu(TXiConseilDeClasse& AConseils,
                                                                 TXiCours& ACoursMaintenus)
    : FConseils(AConseils), FCoursMaintenus(ACoursMaintenus) {
  FIndexConseil = CreerIndex(true, {"NumeroConseil", "NumeroCoursMaintenu"});
  // The reverse order is needed because a search by course alone cannot use an index led by the
  // council.
  FIndexCoursMaintenu = CreerIndex(false, {"NumeroCoursMaintenu", "NumeroConseil"});
}

void TXiRelationConseilCoursMaintenu::DeclarerReferencements() {
  DeclarerReferencement("NumeroConseil", &FConseils, false);
  DeclarerReferencement("NumeroCoursMaintenu", &FCoursMaintenus, false);
}

std::vector<uint32_t> TXiRelationConseilCoursMaintenu::RelationsDeConseil(uint32_t AConseil) {
  TypeRelationConseilCoursMaintenu cle;
  cle.NumeroConseil = AConseil;
  // Only the council is compared, so the rows come out by course number, the second field of the
  // index.
  return FIndexConseil->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationConseilCoursMaintenu::RelationsDeCoursMaintenu(
    uint32_t ACoursMaintenu) {
  TypeRelationConseilCoursMaintenu cle;
  cle.NumeroCoursMaintenu = ACoursMaintenu;
  return FIndexCoursMaintenu->NumerosPourCle(cle, 1);
}

// Returns course numbers, not relation numbers as RelationsDeConseil does; both are uint32_t, so
// the compiler will not catch a mix-up.
std::vector<uint32_t> TXiRelationConseilCoursMaintenu::CoursMaintenusDeConseil(uint32_t AConseil) {
  std::vector<uint32_t> cours;
  for (uint32_t relation : RelationsDeConseil(AConseil))
    cours.push_back(Donnees(relation).NumeroCoursMaintenu);
  return cours;
}

std::unique_ptr<TXiRelationConseilCoursMaintenu> TXiRelationConseilCoursMaintenu::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationConseilCoursMaintenu>(TableDeBase<TXiConseilDeClasse>(ABase),
                                                       TableDeBase<TXiCours>(ABase));
}

}  // namespace calvane
