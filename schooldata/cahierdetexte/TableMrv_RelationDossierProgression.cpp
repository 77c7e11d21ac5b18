/*
 * Stores the folder tree as father-son links and walks it both ways. Going down, the links under a
 * father are read by rank, and the lists of sons and the highest rank build on that reading. Going
 * up, the single link of a son gives its father, and repeating the step climbs to the root. The
 * rows hold the whole tree; nothing is cached beside the indexes.
 */
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"

#include <unordered_set>

#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationDossierProgression::TXiRelationDossierProgression(TXiDossierProgression& ADossiers)
    : FDossiers(ADossiers) {
  FIndexLien = CreerIndex(true, {"NumeroPere", "NumeroFils"});
  // Uniqueness on the son alone is what limits a folder to one father. RelationDeFils relies on it
  // to return a single link.
  FIndexFils = CreerIndex(true, {"NumeroFils"});
  // The rank is the second column, so a search on the father alone yields its links already
  // sorted. Two links may share a rank, as the index is not unique.
  FIndexPere = CreerIndex(false, {"NumeroPere", "Ordre"});
}

void TXiRelationDossierProgression::DeclarerReferencements() {
  DeclarerReferencement("NumeroFils", &FDossiers, false);
  DeclarerReferencement("NumeroPere", &FDossiers, false);
}

uint32_t TXiRelationDossierProgression::RelationDePereEtFils(uint32_t APere, uint32_t AFils) {
  TypeRelationDossierProgression cle;
  cle.NumeroPere = APere;
  cle.NumeroFils = AFils;
  return FIndexLien->ChercherNumero(cle);
}

uint32_t TXiRelationDossierProgression::RelationDeFils(uint32_t ADossier) {
  TypeRelationDossierProgression cle;
  cle.NumeroFils = ADossier;
  return FIndexFils->ChercherNumero(cle);
}

std::vector<uint32_t> TXiRelationDossierProgression::RelationsDeFils(uint32_t ADossier) {
  const uint32_t relation = RelationDeFils(ADossier);
  if (relation == 0) return {};
  return {relation};
}

std::vector<uint32_t> TXiRelationDossierProgression::RelationsDePere(uint32_t ADossier) {
  TypeRelationDossierProgression cle;
  cle.NumeroPere = ADossier;
  return FIndexPere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationDossierProgression::RelationsDePereAPartirDe(uint32_t ADossier,
                                                                              int32_t ARang) {
  std::vector<uint32_t> relations;
  // Keeps the order by rank: with links at ranks 1, 2 and 4, ARang 2 gives those at 2 and 4.
  for (uint32_t relation : RelationsDePere(ADossier))
    if (Donnees(relation).Ordre >= ARang) relations.push_back(relation);
  return relations;
}

std::vector<uint32_t> TXiRelationDossierProgression::DossiersFils(uint32_t ADossier) {
  std::vector<uint32_t> fils;
  for (uint32_t relation : RelationsDePere(ADossier)) fils.push_back(Donnees(relation).NumeroFils);
  return fils;
}

uint32_t TXiRelationDossierProgression::DossierPere(uint32_t ADossier) {
  // For a root the link is 0, which NumeroPere treats as a missing row and turns into father 0.
  return NumeroPere(RelationDeFils(ADossier));
}

int32_t TXiRelationDossierProgression::OrdreMaximumDesFils(uint32_t ADossier) {
  const std::vector<uint32_t> relations = RelationsDePere(ADossier);
  // The last link has the highest rank because the list is sorted. A result of 0 can mean an empty
  // folder or a last link at rank 0.
  return relations.empty() ? 0 : Donnees(relations.back()).Ordre;
}

bool TXiRelationDossierProgression::EstDescendantDe(uint32_t ADossier, uint32_t AAncetre) {
  if (ADossier == 0 || AAncetre == 0) return false;
  // The tree has no cycle when the services keep it; a damaged base may hold
  // one, so a folder met twice ends the climb instead of looping.
  std::unordered_set<uint32_t> vus;
  // The insertion fails on a folder already seen, which stops the loop; reaching father 0 above
  // the root stops it too.
  for (uint32_t dossier = ADossier; dossier != 0 && vus.insert(dossier).second;
       dossier = DossierPere(dossier)) {
    // Looks for a direct link before climbing. With 1 over 2 over 3, asking whether 3 is under 1
    // finds no link 1-3, moves up to 2, then finds link 1-2 and answers true. In a sound tree a
    // folder is not its own descendant.
    if (RelationDePereEtFils(AAncetre, dossier) != 0) return true;
  }
  return false;
}

std::unique_ptr<TXiRelationDossierProgression> TXiRelationDossierProgression::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationDossierProgression>(TableDeBase<TXiDossierProgression>(ABase));
}

}  // namespace calvane
