/*
 * Keeps the father and son links between forecast services and computes over a father's sons.
 * FilsDirects reads the links by father and feeds the walk of Fils and the duration and creation
 * tests; LienDeFils reads them by son. DureeDesFils, PremierFilsAvecDuree and SansFilsManuel first
 * pass through EstPereNonRegroupement, then check that each son has a row before reading it.
 */
#include "schooldata/previsionnel/TableMrv_RelationServicesPrevisionnels.h"

#include <algorithm>

#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationServicesPrevisionnels::TXiRelationServicesPrevisionnels(
    TXiServicePrevisionnel& AServicePrevisionnels)
    : FServicePrevisionnels(AServicePrevisionnels) {
  // FilsDirects searches on one field, so the father must lead.
  FIndexPere = CreerIndex(false, {"NumeroServicePere", "NumeroServiceFils"});
  FIndexFils = CreerIndex(true, {"NumeroServiceFils"});
}

void TXiRelationServicesPrevisionnels::DeclarerReferencements() {
  DeclarerReferencement("NumeroServicePere", &FServicePrevisionnels, false);
  DeclarerReferencement("NumeroServiceFils", &FServicePrevisionnels, false);
}

uint32_t TXiRelationServicesPrevisionnels::LienDeFils(uint32_t AService) {
  TypeRelationServicesPrevisionnels cle;
  cle.NumeroServiceFils = AService;
  const std::vector<uint32_t> liens = FIndexFils->NumerosPourCle(cle, 1);
  return liens.empty() ? 0 : liens.front();
}

// Returns 0 for a service without father, and goes up one level only.
uint32_t TXiRelationServicesPrevisionnels::PereDeService(uint32_t AService) {
  const uint32_t lien = LienDeFils(AService);
  return lien == 0 ? 0 : Donnees(lien).NumeroServicePere;
}

std::vector<uint32_t> TXiRelationServicesPrevisionnels::FilsDirects(uint32_t AService) {
  TypeRelationServicesPrevisionnels cle;
  cle.NumeroServicePere = AService;
  std::vector<uint32_t> fils;
  for (uint32_t lien : FIndexPere->NumerosPourCle(cle, 1))
    fils.push_back(Donnees(lien).NumeroServiceFils);
  return fils;
}

// Without ARecursif nothing is stacked after the start, so the loop runs once. Sons are returned
// even when they have no row in the service table, so callers must check before reading them.
TypeEnsembleCardinal TXiRelationServicesPrevisionnels::Fils(uint32_t AService, bool ARecursif) {
  TypeEnsembleCardinal fils;
  TypeEnsembleCardinal visites;
  visites.Add(AService);
  std::vector<uint32_t> aVoir{AService};
  while (!aVoir.empty()) {
    const uint32_t pere = aVoir.back();
    aVoir.pop_back();
    for (uint32_t unFils : FilsDirects(pere)) {
      // A loop of links can lead back to the start, which is kept out of its own sons.
      if (unFils != AService) fils.Add(unFils);
      if (ARecursif && visites.Add(unFils)) aVoir.push_back(unFils);
    }
  }
  return fils;
}

// A missing row gives false, which spares the callers an existence test of their own on the
// father.
bool TXiRelationServicesPrevisionnels::EstPereNonRegroupement(uint32_t AService) const {
  if (!FServicePrevisionnels.ArticleExiste(AService)) return false;
  const TypeServicePrevisionnel& service = FServicePrevisionnels.Donnees(AService);
  return service.EstPere && !service.EstRegroupement;
}

TypeDuree TXiRelationServicesPrevisionnels::DureeDesFils(uint32_t AService,
                                                         TypeGenreDureePrev AGenre) {
  TypeDuree duree;
  if (!EstPereNonRegroupement(AService)) return duree;
  // Sons that are themselves fathers are left out, and their own sons are not added in their
  // place. With sons of 2 h and 1 h and a third of 3 h that is a father, the sum is 3 h.
  for (uint32_t fils : FilsDirects(AService))
    if (FServicePrevisionnels.ArticleExiste(fils) && !FServicePrevisionnels.Donnees(fils).EstPere)
      duree.Inc(FServicePrevisionnels.Duree(AGenre, fils));
  return duree;
}

bool TXiRelationServicesPrevisionnels::PremierFilsAvecDuree(uint32_t AService,
                                                            TypeGenreDureePrev AGenre,
                                                            uint32_t& AFils) {
  // Reset before the first return, so AFils is 0 whenever the result is false.
  AFils = 0;
  if (!EstPereNonRegroupement(AService)) return false;
  std::vector<uint32_t> fils = FilsDirects(AService);
  // Makes the first match the lowest number. With sons 9, 3 and 6, where 3 is made by hand and 6
  // has a zero duration, AFils becomes 9 if its duration is above zero.
  std::sort(fils.begin(), fils.end());
  for (uint32_t unFils : fils) {
    if (!FServicePrevisionnels.ArticleExiste(unFils) ||
        FServicePrevisionnels.Donnees(unFils).CreationManuelle)
      continue;
    if (FServicePrevisionnels.Duree(AGenre, unFils).ComparerAvec(0.0) > 0) {
      AFils = unFils;
      return true;
    }
  }
  return false;
}

// A father without sons gives true. False has two meanings: a son made by hand, or a service that
// is missing, not a father or a grouping.
bool TXiRelationServicesPrevisionnels::SansFilsManuel(uint32_t AService) {
  if (!EstPereNonRegroupement(AService)) return false;
  for (uint32_t fils : FilsDirects(AService))
    if (FServicePrevisionnels.ArticleExiste(fils) &&
        FServicePrevisionnels.Donnees(fils).CreationManuelle)
      return false;
  return true;
}

std::unique_ptr<TXiRelationServicesPrevisionnels> TXiRelationServicesPrevisionnels::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationServicesPrevisionnels>(TableDeBase<TXiServicePrevisionnel>(ABase));
}

}  // namespace calvane
