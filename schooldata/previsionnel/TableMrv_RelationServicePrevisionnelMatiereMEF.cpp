/*
 * Links forecast services to MEF subject relations and finds which service a relation belongs
 * with. The link lookups read two indexes holding the same pair in opposite orders, one per side.
 * MemesDurees is the common gate of EstConforme and Correspond: it checks that both rows exist
 * before either reads them. ServicePourRelationMatiereMEF puts it together, filtering the services
 * of a class with Correspond, then choosing by existing links. Nothing here writes a link; the
 * caller gets numbers back.
 */
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"

#include <algorithm>

#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationServicePrevisionnelMatiereMEF::TXiRelationServicePrevisionnelMatiereMEF(
    TXiServicePrevisionnel& AServicePrevisionnels, TXiRelationMatiereMEF& ARelationMatiereMEFs)
    : FServicePrevisionnels(AServicePrevisionnels), FRelationMatiereMEFs(ARelationMatiereMEFs) {
  // The service leads, so this index serves both the search by service alone (one field) and the
  // search by pair (two fields). Swapping the fields would break LiensDeService.
  FIndexService = CreerIndex(true, {"NumeroServicePrev", "NumeroRelationMatiereMEF"});
  FIndexRelation = CreerIndex(false, {"NumeroRelationMatiereMEF", "NumeroServicePrev"});
}

void TXiRelationServicePrevisionnelMatiereMEF::DeclarerReferencements() {
  DeclarerReferencement("NumeroServicePrev", &FServicePrevisionnels, false);
  DeclarerReferencement("NumeroRelationMatiereMEF", &FRelationMatiereMEFs, false);
}

std::vector<uint32_t> TXiRelationServicePrevisionnelMatiereMEF::LiensDeService(uint32_t AService) {
  TypeRelationServicePrevisionnelMatiereMEF cle;
  cle.NumeroServicePrev = AService;
  return FIndexService->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationServicePrevisionnelMatiereMEF::RelationsMatiereMEFDeService(
    uint32_t AService) {
  std::vector<uint32_t> relations;
  for (uint32_t lien : LiensDeService(AService))
    relations.push_back(Donnees(lien).NumeroRelationMatiereMEF);
  return relations;
}

std::vector<uint32_t> TXiRelationServicePrevisionnelMatiereMEF::ServicesDeRelationMatiereMEF(
    uint32_t ARelation) {
  TypeRelationServicePrevisionnelMatiereMEF cle;
  cle.NumeroRelationMatiereMEF = ARelation;
  std::vector<uint32_t> services;
  for (uint32_t lien : FIndexRelation->NumerosPourCle(cle, 1))
    services.push_back(Donnees(lien).NumeroServicePrev);
  return services;
}

uint32_t TXiRelationServicePrevisionnelMatiereMEF::LienDeServiceEtRelation(uint32_t AService,
                                                                           uint32_t ARelation) {
  TypeRelationServicePrevisionnelMatiereMEF cle;
  cle.NumeroServicePrev = AService;
  cle.NumeroRelationMatiereMEF = ARelation;
  // Two compared fields mean the whole pair must match; with one, any link of the service would
  // do.
  const std::vector<uint32_t> liens = FIndexService->NumerosPourCle(cle, 2);
  return liens.empty() ? 0 : liens.front();
}

// The result is a set, so two relations of the same MEF count once. Links whose relation has no
// row are skipped instead of being read.
TypeEnsembleCardinal TXiRelationServicePrevisionnelMatiereMEF::MEFsDeService(uint32_t AService) {
  TypeEnsembleCardinal mefs;
  for (uint32_t relation : RelationsMatiereMEFDeService(AService))
    if (FRelationMatiereMEFs.ArticleExiste(relation))
      mefs.Add(FRelationMatiereMEFs.Donnees(relation).NumeroMEF);
  return mefs;
}

std::vector<uint32_t> TXiRelationServicePrevisionnelMatiereMEF::ServicesConformesDeRelation(
    uint32_t ARelation) {
  std::vector<uint32_t> services = ServicesDeRelationMatiereMEF(ARelation);
  // A linked service is dropped as soon as its row is missing or one compared value differs from
  // the relation, so this can be shorter than the list of links.
  std::erase_if(services, [&](uint32_t AService) { return !EstConforme(AService, ARelation); });
  return services;
}

bool TXiRelationServicePrevisionnelMatiereMEF::MemesDurees(uint32_t ARelation, uint32_t AService) {
  // Callers rely on this test: a true result guarantees that both rows exist. Note that the
  // relation comes first here, while EstConforme and Correspond take the service first; both are
  // plain numbers, so the compiler won't catch a swap.
  if (!FRelationMatiereMEFs.ArticleExiste(ARelation) ||
      !FServicePrevisionnels.ArticleExiste(AService))
    return false;
  const TypeRelationMatiereMEF& relation = FRelationMatiereMEFs.Donnees(ARelation);
  const TypeServicePrevisionnel& service = FServicePrevisionnels.Donnees(AService);
  return service.DureeClasse == relation.DureeClasseEtablissement &&
         service.DureeDedoublee == relation.DureeDedoubleeEtablissement &&
         service.DureeReduite == relation.DureeReduiteEtablissement;
}

bool TXiRelationServicePrevisionnelMatiereMEF::EstConforme(uint32_t AService, uint32_t ARelation) {
  // Must run before the two Donnees calls below, as it is what establishes that the rows exist.
  if (!MemesDurees(ARelation, AService)) return false;
  const TypeRelationMatiereMEF& relation = FRelationMatiereMEFs.Donnees(ARelation);
  const TypeServicePrevisionnel& service = FServicePrevisionnels.Donnees(AService);
  return service.EstPere && !service.EstRegroupement &&
         service.NumeroMatiere == relation.NumeroMatiere &&
         service.NumeroDiscipline == relation.NumeroDiscipline &&
         service.NumeroPonderation == relation.NumeroPonderation;
}

// Differs from EstConforme in two ways: the service must be a root instead of a father that is not
// a grouping, and ModaliteDElection is compared too. A service can therefore pass one test and
// fail the other.
bool TXiRelationServicePrevisionnelMatiereMEF::Correspond(uint32_t AService, uint32_t ARelation) {
  if (!MemesDurees(ARelation, AService)) return false;
  const TypeRelationMatiereMEF& relation = FRelationMatiereMEFs.Donnees(ARelation);
  const TypeServicePrevisionnel& service = FServicePrevisionnels.Donnees(AService);
  return FServicePrevisionnels.EstServiceRacine(AService) &&
         service.NumeroMatiere == relation.NumeroMatiere &&
         service.ModaliteDElection == relation.ModaliteDElection &&
         service.NumeroPonderation == relation.NumeroPonderation &&
         service.NumeroDiscipline == relation.NumeroDiscipline;
}

// Example: relation 30 has MEF 4 and no mother, and services 12 and 9 both correspond. They are
// tried as 9 then 12; if 9 is already linked to a relation of MEF 4, the answer is 12, and if 12
// is too, the answer is 0.
uint32_t TXiRelationServicePrevisionnelMatiereMEF::ServicePourRelationMatiereMEF(
    uint32_t AClassePrev, uint32_t ARelation) {
  if (!FRelationMatiereMEFs.ArticleExiste(ARelation)) return 0;
  const TypeRelationMatiereMEF relation = FRelationMatiereMEFs.Donnees(ARelation);
  std::vector<uint32_t> candidats = FServicePrevisionnels.ServicesDeClassePrev(AClassePrev);
  std::erase_if(candidats, [&](uint32_t AService) { return !Correspond(AService, ARelation); });
  // Makes the choice the lowest number in both passes below, whatever order the class's services
  // came in.
  std::sort(candidats.begin(), candidats.end());
  // The mother's service wins even when it already has the relation's MEF, since this pass doesn't
  // look at MEFs. Without a linked candidate, control falls through to the next pass.
  if (relation.NumeroRelationMere != 0)
    for (uint32_t candidat : candidats)
      if (LienDeServiceEtRelation(candidat, relation.NumeroRelationMere) != 0) return candidat;
  // One relation per MEF is the rule of this pass, so a candidate already linked to this very
  // relation is passed over as well.
  for (uint32_t candidat : candidats)
    if (!MEFsDeService(candidat).Contains(relation.NumeroMEF)) return candidat;
  return 0;
}

std::unique_ptr<TXiRelationServicePrevisionnelMatiereMEF>
TXiRelationServicePrevisionnelMatiereMEF::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationServicePrevisionnelMatiereMEF>(
      TableDeBase<TXiServicePrevisionnel>(ABase), TableDeBase<TXiRelationMatiereMEF>(ABase));
}

}  // namespace calvane
