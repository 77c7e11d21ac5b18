/*
 * Ties teachers to levels and finds the rows by teacher, by level or by both. Lists follow Ordre,
 * while the search for a pair ignores it.
 */
#include "schooldata/professeurs/TableMrv_RelationProfNiveau.h"

#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationProfNiveau::TXiRelationProfNiveau(TXiProfesseur& AProfesseurs, TXiNiveau& ANiveaux)
    : FProfesseurs(AProfesseurs), FNiveaux(ANiveaux) {
  // Serves ChercherRelation, which does not know the row's Ordre. The other two indexes have Ordre
  // between the teacher and the level, so the pair is not at their head.
  FIndexProfNiveau = CreerIndex(true, {"NumeroProf", "NumeroNiveau"});
  FIndexNiveauOrdre = CreerIndex(false, {"NumeroNiveau", "Ordre", "NumeroProf"});
  FIndexProfOrdre = CreerIndex(false, {"NumeroProf", "Ordre", "NumeroNiveau"});
}

void TXiRelationProfNiveau::DeclarerValeursInterdites() {
  DeclarerValeurInterdite("NumeroProf", FProfesseurs.ProfesseurVide);
}

std::vector<uint32_t> TXiRelationProfNiveau::NumerosDeProf(uint32_t ANumeroProf) {
  TypeRelationProfNiveau cle;
  cle.NumeroProf = ANumeroProf;
  // For rows of levels 7 and 4 with Ordre 2 and level 9 with Ordre 1, the result gives the rows of
  // 9, 4, then 7.
  return FIndexProfOrdre->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationProfNiveau::NumerosDeNiveau(uint32_t ANumeroNiveau) {
  TypeRelationProfNiveau cle;
  cle.NumeroNiveau = ANumeroNiveau;
  return FIndexNiveauOrdre->NumerosPourCle(cle, 1);
}

uint32_t TXiRelationProfNiveau::ChercherRelation(uint32_t ANumeroProf, uint32_t ANumeroNiveau) {
  TypeRelationProfNiveau cle;
  cle.NumeroProf = ANumeroProf;
  cle.NumeroNiveau = ANumeroNiveau;
  return FIndexProfNiveau->ChercherNumero(cle, 2);
}

void TXiRelationProfNiveau::DeclarerReferencements() {
  DeclarerReferencement("NumeroProf", &FProfesseurs, false);
  DeclarerReferencement("NumeroNiveau", &FNiveaux, false);
}

std::unique_ptr<TXiRelationProfNiveau> TXiRelationProfNiveau::CreerDansBase(TBaseXi& ABase) {
  // The result is owned by the caller, but the teachers and levels it refers to stay with the
  // base's tables.
  return CreerPossede<TXiRelationProfNiveau>(TableDeBase<TXiProfesseur>(ABase),
                                             TableDeBase<TXiNiveau>(ABase));
}

}  // namespace calvane
