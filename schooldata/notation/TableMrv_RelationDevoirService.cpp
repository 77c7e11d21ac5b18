/*
 * Stores which teaching services an assessment counts for, and in which grading periods. One row
 * links one assessment to one service and carries a main and a second period. The lookups fill a
 * key row and search the index whose leading fields match; they give link row numbers, and the
 * lists of services, assessments and periods are then read from those rows with Donnees. Lists by
 * assessment share the unique index that ChercherRelation uses for the exact pair.
 */
#include "schooldata/notation/TableMrv_RelationDevoirService.h"

#include <algorithm>

#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationDevoirService::TXiRelationDevoirService(TXiDevoir& ADevoirs, TXiService& AServices,
                                                   TXiPeriodeNotation& APeriodes)
    : FDevoirs(ADevoirs), FServices(AServices), FPeriodes(APeriodes) {
  // Unique on the pair, so an assessment has at most one link to a given service. The next index
  // holds the same fields in reverse, because a search on the service alone needs it as the
  // leading field.
  FIndexDevoirService = CreerIndex(true, {"NumeroDevoir", "NumeroService"});
  FIndexServiceDevoir = CreerIndex(false, {"NumeroService", "NumeroDevoir"});
  FIndexServicePrincipale = CreerIndex(false, {"NumeroService", "NumeroPeriodeNotationPrincipale"});
  FIndexServiceSecondaire = CreerIndex(false, {"NumeroService", "NumeroPeriodeNotationSecondaire"});
  FIndexPrincipale = CreerIndex(false, {"NumeroPeriodeNotationPrincipale"});
  FIndexSecondaire = CreerIndex(false, {"NumeroPeriodeNotationSecondaire"});
}

void TXiRelationDevoirService::DeclarerReferencements() {
  DeclarerReferencement("NumeroDevoir", &FDevoirs, true);
  DeclarerReferencement("NumeroService", &FServices, true);
  // Both period fields refer to the same table of periods.
  DeclarerReferencement("NumeroPeriodeNotationPrincipale", &FPeriodes, true);
  DeclarerReferencement("NumeroPeriodeNotationSecondaire", &FPeriodes, true);
}

void TXiRelationDevoirService::InitialiserNouvelArticle(TypeRelationDevoirService& AArticle) const {
  // The base fills the row first, so that nothing it sets can replace the period chosen below.
  TXiMrv<TypeRelationDevoirService>::InitialiserNouvelArticle(AArticle);
  AArticle.NumeroPeriodeNotationPrincipale = FPeriodes.GetPeriodePredefinie(PremierTrimestre);
}

uint32_t TXiRelationDevoirService::ChercherRelation(uint32_t ADevoir, uint32_t AService) {
  TypeRelationDevoirService cle;
  cle.NumeroDevoir = ADevoir;
  cle.NumeroService = AService;
  // Both fields of the key are compared; with a unique pair the list holds at most one number, and
  // an empty one becomes 0.
  const std::vector<uint32_t> numeros = FIndexDevoirService->NumerosPourCle(cle, 2);
  return numeros.empty() ? 0 : numeros.front();
}

std::vector<uint32_t> TXiRelationDevoirService::ListerRelationsDuDevoir(uint32_t ADevoir) {
  TypeRelationDevoirService cle;
  cle.NumeroDevoir = ADevoir;
  // Only the first field is compared, so the service left at 0 in the key does not narrow the
  // search.
  return FIndexDevoirService->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationDevoirService::ListerRelationsDuService(uint32_t AService) {
  TypeRelationDevoirService cle;
  cle.NumeroService = AService;
  return FIndexServiceDevoir->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationDevoirService::ListerRelationsDePeriodePrincipale(
    uint32_t APeriode) {
  TypeRelationDevoirService cle;
  cle.NumeroPeriodeNotationPrincipale = APeriode;
  // This index has a single field, so no prefix length is given, unlike in the lists by assessment
  // or service.
  return FIndexPrincipale->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiRelationDevoirService::ListerRelationsDePeriodeSecondaire(
    uint32_t APeriode) {
  TypeRelationDevoirService cle;
  cle.NumeroPeriodeNotationSecondaire = APeriode;
  return FIndexSecondaire->NumerosPourCle(cle);
}

// Has one entry per link, in the index's service order; no service comes twice, as the pair is
// unique.
std::vector<uint32_t> TXiRelationDevoirService::ListerServicesDuDevoir(uint32_t ADevoir) {
  std::vector<uint32_t> services;
  for (uint32_t relation : ListerRelationsDuDevoir(ADevoir))
    services.push_back(Donnees(relation).NumeroService);
  return services;
}

std::vector<uint32_t> TXiRelationDevoirService::ListerDevoirsDuService(uint32_t AService) {
  std::vector<uint32_t> devoirs;
  for (uint32_t relation : ListerRelationsDuService(AService))
    devoirs.push_back(Donnees(relation).NumeroDevoir);
  return devoirs;
}

// The first service is the first in the index's service order, not the one linked earliest.
uint32_t TXiRelationDevoirService::ServiceDuDevoir(uint32_t ADevoir) {
  const std::vector<uint32_t> services = ListerServicesDuDevoir(ADevoir);
  return services.empty() ? 0 : services.front();
}

std::vector<uint32_t> TXiRelationDevoirService::ListerPeriodesDuDevoir(uint32_t ADevoir) {
  std::vector<uint32_t> periodes;
  for (uint32_t relation : ListerRelationsDuDevoir(ADevoir)) {
    periodes.push_back(Donnees(relation).NumeroPeriodeNotationPrincipale);
    periodes.push_back(Donnees(relation).NumeroPeriodeNotationSecondaire);
  }
  // Sorting brings equal periods together, which std::unique needs since it drops only
  // neighbouring duplicates. Links with periods (3, 0) and (3, 5) give 3, 0, 3, 5, then 0, 3, 3,
  // 5, and finally 0, 3, 5.
  std::sort(periodes.begin(), periodes.end());
  periodes.erase(std::unique(periodes.begin(), periodes.end()), periodes.end());
  return periodes;
}

std::unique_ptr<TXiRelationDevoirService> TXiRelationDevoirService::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationDevoirService>(TableDeBase<TXiDevoir>(ABase),
                                                TableDeBase<TXiService>(ABase),
                                                TableDeBase<TXiPeriodeNotation>(ABase));
}

}  // namespace calvane
