/*
 * Links internship sessions to the resources they are for, a resource being identified by its kind
 * and number together. Two indexes hold the same three fields, one led by the session and one by
 * the resource, so that links can be followed from either side. Some lookups return the links
 * themselves, others read each link and collect the numbers at its far end into a set.
 */
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationSessionDeStageRessource::TXiRelationSessionDeStageRessource(
    TXiClasse& AClasses, TXiSessionDeStage& ASessionDeStages, TXiGroupe& AGroupes)
    : FClasses(AClasses), FSessionDeStages(ASessionDeStages), FGroupes(AGroupes) {
  // A resource is linked once to a session.
  FIndexSession = CreerIndex(true, {"NumeroSessionDeStage", "GenreRessource", "NumeroRessource"});
  // Not unique, since the session-led index already rules out duplicates; its order is what allows
  // a search without knowing the session.
  FIndexRessource =
      CreerIndex(false, {"GenreRessource", "NumeroRessource", "NumeroSessionDeStage"});
}

uint32_t TXiRelationSessionDeStageRessource::RelationSessionRessource(uint32_t ASession,
                                                                      TypeGenreRessource AGenre,
                                                                      uint32_t ARessource) {
  TypeRelationSessionDeStageRessource cle;
  cle.NumeroSessionDeStage = ASession;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  // All three fields are matched, and the index is unique, so at most one link can answer.
  return FIndexSession->ChercherNumero(cle, 3);
}

std::vector<uint32_t> TXiRelationSessionDeStageRessource::RelationsDeSession(uint32_t ASession) {
  TypeRelationSessionDeStageRessource cle;
  cle.NumeroSessionDeStage = ASession;
  return FIndexSession->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationSessionDeStageRessource::RelationsDeRessource(
    TypeGenreRessource AGenre, uint32_t ARessource) {
  TypeRelationSessionDeStageRessource cle;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  // Kind and number are matched together because the same number can exist in two kinds: class 5
  // and group 5 are different resources.
  return FIndexRessource->NumerosPourCle(cle, 2);
}

TypeEnsembleCardinal TXiRelationSessionDeStageRessource::SessionsDeRessource(
    TypeGenreRessource AGenre, uint32_t ARessource) {
  TypeEnsembleCardinal sessions;
  // Each link is replaced by the session it names, so the set holds session numbers and not link
  // numbers.
  for (uint32_t relation : RelationsDeRessource(AGenre, ARessource))
    sessions.Add(Donnees(relation).NumeroSessionDeStage);
  return sessions;
}

TypeEnsembleCardinal TXiRelationSessionDeStageRessource::RessourcesDeSession(
    uint32_t ASession, TypeGenreRessource AGenre) {
  TypeEnsembleCardinal ressources;
  TypeRelationSessionDeStageRessource cle;
  cle.NumeroSessionDeStage = ASession;
  cle.GenreRessource = AGenre;
  // Matching two fields keeps the session's links of one kind: for links to class 3, class 8 and
  // group 3, asking for classes gives 3 and 8.
  for (uint32_t relation : FIndexSession->NumerosPourCle(cle, 2))
    ressources.Add(Donnees(relation).NumeroRessource);
  return ressources;
}

void TXiRelationSessionDeStageRessource::DeclarerReferencements() {
  DeclarerReferencement("NumeroSessionDeStage", &FSessionDeStages, false);
  // NumeroRessource has no fixed target table; the kind in GenreRessource decides what it refers
  // to.
  DeclarerReferencementParGenre<TypeGenreRessource>(false, false, "GenreRessource",
                                                    "NumeroRessource");
}

void TXiRelationSessionDeStageRessource::DeclarerValeursInterdites() {
  // A placeholder number of 0 means there is none, so nothing is declared for it. Each ban applies
  // to one kind: if the placeholder class is 1, group 1 stays allowed.
  if (FClasses.ClasseBidon() != 0)
    DeclarerValeurInterditeParGenre("NumeroRessource", TypeGenreRessource::Classe,
                                    FClasses.ClasseBidon());
  if (FGroupes.GroupeBidon() != 0)
    DeclarerValeurInterditeParGenre("NumeroRessource", TypeGenreRessource::Groupe,
                                    FGroupes.GroupeBidon());
}

std::unique_ptr<TXiRelationSessionDeStageRessource>
TXiRelationSessionDeStageRessource::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationSessionDeStageRessource>(TableDeBase<TXiClasse>(ABase),
                                                          TableDeBase<TXiSessionDeStage>(ABase),
                                                          TableDeBase<TXiGroupe>(ABase));
}

}  // namespace calvane
