/*
 * Links classes to subjects, one row per pair, with a weight that starts at 1. Two indexes hold
 * the same two fields in opposite order, so that rows can be listed from the class or from the
 * subject. The exact search for a pair uses the unique one.
 */
#include "schooldata/classes/TableMrv_RelationClasseMatiere.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationClasseMatiere::TXiRelationClasseMatiere(TXiClasse& AClasses, TXiMatiere& AMatieres)
    : FClasses(AClasses), FMatieres(AMatieres) {
  FIndexClasse = CreerIndex(true, {"NumeroClasse", "NumeroMatiere"});
  // The class index cannot serve a search by subject alone, because the subject is its second
  // field and only leading fields can be matched.
  FIndexMatiere = CreerIndex(false, {"NumeroMatiere", "NumeroClasse"});
}

void TXiRelationClasseMatiere::DeclarerReferencements() {
  DeclarerReferencement("NumeroClasse", &FClasses, false);
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
}

void TXiRelationClasseMatiere::DeclarerValeursInterdites() {
  // Each empty value is forbidden only once it is defined, so 0 is not declared as a forbidden
  // number.
  if (FClasses.ClasseBidon() != 0) DeclarerValeurInterdite("NumeroClasse", FClasses.ClasseBidon());
  if (FMatieres.MatiereVide() != 0)
    DeclarerValeurInterdite("NumeroMatiere", FMatieres.MatiereVide());
}

void TXiRelationClasseMatiere::InitialiserNouvelArticle(
    TypeRelationClasseMatiere& ARelation) const {
  ARelation = TypeRelationClasseMatiere{};
  ARelation.Poids = 1;
}

uint32_t TXiRelationClasseMatiere::ChercherRelation(uint32_t AClasse, uint32_t AMatiere) {
  TypeRelationClasseMatiere cle;
  cle.NumeroClasse = AClasse;
  cle.NumeroMatiere = AMatiere;
  // Both fields count and the index is unique, so at most one row matches.
  return FIndexClasse->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiRelationClasseMatiere::RelationsDeClasse(uint32_t AClasse) {
  TypeRelationClasseMatiere cle;
  cle.NumeroClasse = AClasse;
  // The subject stays 0 in the key but is left out of the comparison by the count of 1.
  return FIndexClasse->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationClasseMatiere::RelationsDeMatiere(uint32_t AMatiere) {
  TypeRelationClasseMatiere cle;
  cle.NumeroMatiere = AMatiere;
  return FIndexMatiere->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiRelationClasseMatiere> TXiRelationClasseMatiere::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationClasseMatiere>(TableDeBase<TXiClasse>(ABase),
                                                TableDeBase<TXiMatiere>(ABase));
}

}  // namespace calvane
