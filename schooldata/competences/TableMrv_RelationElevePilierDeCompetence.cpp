/*
 * Stores and searches the rows that link a pupil, a pillar, a stage and possibly a service to an
 * acquisition level. Most searches fill the leading fields of a blank row and tell an index how
 * many of them to compare. The others build on these: the stage search goes through the pupil's
 * pillars, and the foreign-language searches first ask the pillar table which pillar is meant,
 * then reduce the rows found to their services.
 */
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"

#include <algorithm>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationElevePilierDeCompetence::TXiRelationElevePilierDeCompetence(
    TXiPilierDeCompetence& APiliers, TXiService& AServices, TXiEleve& AEleves, TXiPalier& APaliers,
    TXiNiveauDAcquisition& ANiveauxDAcquisition)
    : FPiliers(APiliers),
      FServices(AServices),
      FEleves(AEleves),
      FPaliers(APaliers),
      FNiveauxDAcquisition(ANiveauxDAcquisition) {
  // The field order serves four kinds of search: by pupil (1 field), with the pillar (2), with the
  // stage (3) and by full key. Moving a field would break the counts passed to NumerosPourCle.
  FIndexElevePilierPalierService = CreerIndex(
      true, {"NumeroEleve", "NumeroPilierDeCompetence", "NumeroPalier", "NumeroService"});
  // Holds the pupil last, so one field gives a pillar's rows and all three give one pupil's rows
  // for a pillar at a stage.
  FIndexPilierPalierEleve =
      CreerIndex(false, {"NumeroPilierDeCompetence", "NumeroPalier", "NumeroEleve"});
  FIndexService = CreerIndex(false, {"NumeroService"});
  FIndexNiveau = CreerIndex(false, {"NumeroNiveauDAcquisition"});
  FIndexPalier = CreerIndex(false, {"NumeroPalier"});
}

uint32_t TXiRelationElevePilierDeCompetence::ChercherRelation(uint32_t AEleve, uint32_t APilier,
                                                              uint32_t APalier, uint32_t AService) {
  TypeRelationElevePilierDeCompetence cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroPilierDeCompetence = APilier;
  cle.NumeroPalier = APalier;
  // The service is part of the unique key, so a row stored without a service is found by passing
  // 0, not by leaving the service out of the search.
  cle.NumeroService = AService;
  return FIndexElevePilierPalierService->ChercherNumero(cle);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerRelationsDeLEleve(uint32_t AEleve) {
  TypeRelationElevePilierDeCompetence cle;
  cle.NumeroEleve = AEleve;
  return FIndexElevePilierPalierService->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerRelationsDuPilier(
    uint32_t APilier) {
  TypeRelationElevePilierDeCompetence cle;
  cle.NumeroPilierDeCompetence = APilier;
  return FIndexPilierPalierEleve->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerRelationsDuPalier(
    uint32_t APalier) {
  TypeRelationElevePilierDeCompetence cle;
  cle.NumeroPalier = APalier;
  return FIndexPalier->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerRelationsDuService(
    uint32_t AService) {
  TypeRelationElevePilierDeCompetence cle;
  cle.NumeroService = AService;
  return FIndexService->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerRelationsDuNiveau(
    uint32_t ANiveau) {
  TypeRelationElevePilierDeCompetence cle;
  cle.NumeroNiveauDAcquisition = ANiveau;
  return FIndexNiveau->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerRelationsDeLEleveDuPilier(
    uint32_t AEleve, uint32_t APilier) {
  TypeRelationElevePilierDeCompetence cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroPilierDeCompetence = APilier;
  // The 2 limits the comparison to pupil and pillar; the stage and service left at 0 in the key
  // play no part.
  return FIndexElevePilierPalierService->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerRelationsDeLEleveDuPilierAuPalier(
    uint32_t AEleve, uint32_t APilier, uint32_t APalier) {
  TypeRelationElevePilierDeCompetence cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroPilierDeCompetence = APilier;
  cle.NumeroPalier = APalier;
  return FIndexElevePilierPalierService->NumerosPourCle(cle, 3);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerPiliersDeLEleve(uint32_t AEleve) {
  TypeRelationElevePilierDeCompetence cle;
  cle.NumeroEleve = AEleve;
  // A pupil has one row per stage and service for the same pillar, so the set is what removes the
  // repeats. Rows for pillars 2, 2 and 5 give 2, 5.
  TypeEnsembleCardinal piliers;
  for (uint32_t relation : FIndexElevePilierPalierService->NumerosPourCle(cle, 1))
    piliers.Add(Donnees(relation).NumeroPilierDeCompetence);
  return piliers.Items();
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerRelationsDeLEleveAuPalier(
    uint32_t AEleve, uint32_t APalier) {
  std::vector<uint32_t> relations;
  // Stops before any index is read when either number is 0.
  if (AEleve == 0 || APalier == 0) return relations;
  TypeRelationElevePilierDeCompetence cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroPalier = APalier;
  // No index starts with pupil and stage, so the search runs once per pillar of the pupil. For
  // rows at (pillar 2, stage 1), (pillar 2, stage 3) and (pillar 5, stage 3), a search for stage 3
  // tries pillars 2 and 5 and returns the last two rows. As the pillars are distinct, no row is
  // added twice.
  for (uint32_t pilier : ListerPiliersDeLEleve(AEleve)) {
    // The same key is reused; the pupil and stage set above remain and just the pillar changes.
    cle.NumeroPilierDeCompetence = pilier;
    for (uint32_t relation : FIndexPilierPalierEleve->NumerosPourCle(cle, 3))
      relations.push_back(relation);
  }
  return relations;
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerRelationsLVEA2DeLEleve(
    uint32_t AEleve) {
  // The pillar table decides which pillar this is. When it answers 0 there is no such pillar, and
  // the result is empty rather than a search on pillar 0.
  const uint32_t langue = FPiliers.PilierLVEA2();
  if (langue == 0) return {};
  return ListerRelationsDeLEleveDuPilier(AEleve, langue);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerRelationsLVEA2DeLEleveAuPalier(
    uint32_t AEleve, uint32_t APalier) {
  const uint32_t langue = FPiliers.PilierLVEA2();
  if (langue == 0) return {};
  return ListerRelationsDeLEleveDuPilierAuPalier(AEleve, langue, APalier);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ServicesAvecClasse(
    const std::vector<uint32_t>& ARelations) const {
  std::vector<uint32_t> services;
  for (uint32_t relation : ARelations) {
    // GetService gives 0 for a missing row as well as for a row without a service, so one test
    // drops both.
    const uint32_t service = GetService(relation);
    // The order of the tests matters: the class is read after the service is known not to be 0,
    // and the linear search for duplicates comes last. Services 4, 0, 4, 9 give 4, 9 if both have
    // a class. The vector, unlike a sorted set, keeps the order of first appearance.
    if (service != 0 && FServices.GetClasse(service) != 0 &&
        std::find(services.begin(), services.end(), service) == services.end())
      services.push_back(service);
  }
  return services;
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerServicesLVEA2DeLEleve(
    uint32_t AEleve) {
  if (AEleve == 0) return {};
  return ServicesAvecClasse(ListerRelationsLVEA2DeLEleve(AEleve));
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerServicesLVEA2DeLEleveAuPalier(
    uint32_t AEleve, uint32_t APalier) {
  if (AEleve == 0) return {};
  return ServicesAvecClasse(ListerRelationsLVEA2DeLEleveAuPalier(AEleve, APalier));
}

void TXiRelationElevePilierDeCompetence::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroPalier", &FPaliers, false);
  DeclarerReferencement("NumeroPilierDeCompetence", &FPiliers, false);
  // The level and the service are declared with true, the pupil, stage and pillar with false.
  // ReferencesArticle in the header makes the same split with its own flag.
  DeclarerReferencement("NumeroNiveauDAcquisition", &FNiveauxDAcquisition, true);
  DeclarerReferencement("NumeroService", &FServices, true);
}

std::unique_ptr<TXiRelationElevePilierDeCompetence>
TXiRelationElevePilierDeCompetence::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationElevePilierDeCompetence>(
      TableDeBase<TXiPilierDeCompetence>(ABase), TableDeBase<TXiService>(ABase),
      TableDeBase<TXiEleve>(ABase), TableDeBase<TXiPalier>(ABase),
      TableDeBase<TXiNiveauDAcquisition>(ABase));
}

}  // namespace calvane
