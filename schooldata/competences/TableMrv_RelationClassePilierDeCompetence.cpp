#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"

#include <algorithm>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationClassePilierDeCompetence::TXiRelationClassePilierDeCompetence(
    TXiClasse& AClasses, TXiPalier& APaliers, TXiPilierDeCompetence& APiliers)
    : FClasses(AClasses), FPaliers(APaliers), FPiliers(APiliers) {
  FIndexClassePilierPalier =
      CreerIndex(true, {"NumeroClasse", "NumeroPilierDeCompetence", "NumeroPalier"});
  FIndexPilierPalierClasse =
      CreerIndex(false, {"NumeroPilierDeCompetence", "NumeroPalier", "NumeroClasse"});
  FIndexPalier = CreerIndex(false, {"NumeroPalier"});
}

void TXiRelationClassePilierDeCompetence::DeclarerReferencements() {
  DeclarerReferencement("NumeroClasse", &FClasses, false);
  DeclarerReferencement("NumeroPalier", &FPaliers, false);
  DeclarerReferencement("NumeroPilierDeCompetence", &FPiliers, false);
}

uint32_t TXiRelationClassePilierDeCompetence::ChercherRelation(uint32_t AClasse, uint32_t APilier,
                                                               uint32_t APalier) {
  TypeRelationClassePilierDeCompetence cle;
  cle.NumeroClasse = AClasse;
  cle.NumeroPilierDeCompetence = APilier;
  cle.NumeroPalier = APalier;
  return FIndexClassePilierPalier->ChercherNumero(cle);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ListerRelationsDeLaClasse(
    uint32_t AClasse) {
  TypeRelationClassePilierDeCompetence cle;
  cle.NumeroClasse = AClasse;
  return FIndexClassePilierPalier->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ListerRelationsDeLaClasseEtDuPilier(
    uint32_t AClasse, uint32_t APilier) {
  TypeRelationClassePilierDeCompetence cle;
  cle.NumeroClasse = AClasse;
  cle.NumeroPilierDeCompetence = APilier;
  return FIndexClassePilierPalier->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ListerRelationsDuPilier(
    uint32_t APilier) {
  TypeRelationClassePilierDeCompetence cle;
  cle.NumeroPilierDeCompetence = APilier;
  return FIndexPilierPalierClasse->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ListerRelationsDuPilierEtDuPalier(
    uint32_t APilier, uint32_t APalier) {
  TypeRelationClassePilierDeCompetence cle;
  cle.NumeroPilierDeCompetence = APilier;
  cle.NumeroPalier = APalier;
  return FIndexPilierPalierClasse->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ListerRelationsDuPalier(
    uint32_t APalier) {
  TypeRelationClassePilierDeCompetence cle;
  cle.NumeroPalier = APalier;
  return FIndexPalier->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ListerRelationsDeLaClasseAuPalier(
    uint32_t AClasse, uint32_t APalier) {
  std::vector<uint32_t> relations;
  for (uint32_t relation : ListerRelationsDeLaClasse(AClasse))
    if (Donnees(relation).NumeroPalier == APalier) relations.push_back(relation);
  return relations;
}

namespace {

// Appends AValeur unless it is there already: lists of first-seen order.
void AjouterSansRepetition(std::vector<uint32_t>& AListe, uint32_t AValeur) {
  if (std::find(AListe.begin(), AListe.end(), AValeur) == AListe.end()) AListe.push_back(AValeur);
}

}  // namespace

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ListerClassesDuPilier(uint32_t APilier) {
  std::vector<uint32_t> classes;
  for (uint32_t relation : ListerRelationsDuPilier(APilier))
    AjouterSansRepetition(classes, Donnees(relation).NumeroClasse);
  return classes;
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ListerPiliersDeLaClasse(
    uint32_t AClasse) {
  std::vector<uint32_t> piliers;
  for (uint32_t relation : ListerRelationsDeLaClasse(AClasse))
    AjouterSansRepetition(piliers, Donnees(relation).NumeroPilierDeCompetence);
  return piliers;
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ListerPaliersDeLaClasseEtDuPilier(
    uint32_t AClasse, uint32_t APilier) {
  std::vector<uint32_t> paliers;
  for (uint32_t relation : ListerRelationsDeLaClasseEtDuPilier(AClasse, APilier))
    AjouterSansRepetition(paliers, Donnees(relation).NumeroPalier);
  return paliers;
}

std::unique_ptr<TXiRelationClassePilierDeCompetence>
TXiRelationClassePilierDeCompetence::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationClassePilierDeCompetence>(
      TableDeBase<TXiClasse>(ABase), TableDeBase<TXiPalier>(ABase),
      TableDeBase<TXiPilierDeCompetence>(ABase));
}

}  // namespace calvane
