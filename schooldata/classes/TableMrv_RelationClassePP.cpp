/*
 * Stores which teachers are main teachers of which classes and answers from either side through
 * two indexes that hold the same two columns in opposite orders. Each search fills a blank row as
 * its key and passes it to the index that starts with the known column. The list queries get
 * relation numbers first, then read each row through Donnees to pick out the number on the other
 * side.
 */
#include "schooldata/classes/TableMrv_RelationClassePP.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationClassePP::TXiRelationClassePP(TXiClasse& AClasses, TXiProfesseur& AProfesseurs)
    : FClasses(AClasses), FProfesseurs(AProfesseurs) {
  FIndexClasse = CreerIndex(true, {"NumeroClasse", "NumeroProfesseur"});
  // The column order matters: RelationsDeProfesseur knows only the teacher, so the teacher has to
  // lead in the index it uses.
  FIndexProfesseur = CreerIndex(false, {"NumeroProfesseur", "NumeroClasse"});
}

void TXiRelationClassePP::DeclarerReferencements() {
  DeclarerReferencement("NumeroClasse", &FClasses, false);
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
}

void TXiRelationClassePP::DeclarerValeursInterdites() {
  // Each parent table is tested on its own; a 0 for its empty record means nothing is declared for
  // that column.
  if (FClasses.NumeroClasseVide != 0)
    DeclarerValeurInterdite("NumeroClasse", FClasses.NumeroClasseVide);
  if (FProfesseurs.ProfesseurVide != 0)
    DeclarerValeurInterdite("NumeroProfesseur", FProfesseurs.ProfesseurVide);
}

uint32_t TXiRelationClassePP::RelationDeClasseEtProfesseur(uint32_t AClasse, uint32_t AProfesseur) {
  TypeRelationClassePP cle;
  cle.NumeroClasse = AClasse;
  cle.NumeroProfesseur = AProfesseur;
  return FIndexClasse->ChercherNumero(cle);
}

std::vector<uint32_t> TXiRelationClassePP::RelationsDeClasse(uint32_t AClasse) {
  TypeRelationClassePP cle;
  cle.NumeroClasse = AClasse;
  // Only the leading column of the key is filled, hence the 1; the teacher left at 0 is not a
  // criterion.
  return FIndexClasse->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationClassePP::RelationsDeProfesseur(uint32_t AProfesseur) {
  TypeRelationClassePP cle;
  cle.NumeroProfesseur = AProfesseur;
  return FIndexProfesseur->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationClassePP::ProfesseursPrincipauxDeClasse(uint32_t AClasse) {
  std::vector<uint32_t> professeurs;
  for (uint32_t relation : RelationsDeClasse(AClasse))
    professeurs.push_back(Donnees(relation).NumeroProfesseur);
  return professeurs;
}

std::vector<uint32_t> TXiRelationClassePP::ClassesDeProfesseurPrincipal(uint32_t AProfesseur) {
  std::vector<uint32_t> classes;
  for (uint32_t relation : RelationsDeProfesseur(AProfesseur))
    classes.push_back(Donnees(relation).NumeroClasse);
  return classes;
}

bool TXiRelationClassePP::EstProfesseurPrincipalDUneClasse(uint32_t AProfesseur) {
  // A number with no teacher record answers false before the relations are searched.
  return FProfesseurs.ArticleExiste(AProfesseur) && !RelationsDeProfesseur(AProfesseur).empty();
}

std::unique_ptr<TXiRelationClassePP> TXiRelationClassePP::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationClassePP>(TableDeBase<TXiClasse>(ABase),
                                           TableDeBase<TXiProfesseur>(ABase));
}

}  // namespace calvane
