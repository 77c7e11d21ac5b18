/*
 * Implements the table of forecast services: its indexes, its references to other tables, and the
 * questions asked of father trees, alignments and durations. The single-field queries fill one
 * field of an empty key and pass it to NumerosPourCle with the index that begins with that field.
 * Alignment queries go through the table of aligned subjects, down from an alignment to its
 * services or up from a service to its alignment. Methods that take a service number check that
 * the row exists before reading it, and answer with an empty, zero or false value when it does
 * not.
 */
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"

#include <algorithm>
#include <set>

#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiServicePrevisionnel::TXiServicePrevisionnel(
    TXiAlignementMatierePrevisionnel& AAlignementsMatieres, TXiClassePrev& AClassesPrev,
    TXiDiscipline& ADisciplines, TXiMatiere& AMatieres, TXiPonderation& APonderations)
    : FAlignementsMatieres(AAlignementsMatieres),
      FClassesPrev(AClassesPrev),
      FDisciplines(ADisciplines),
      FMatieres(AMatieres),
      FPonderations(APonderations) {
  FIndexPereClasseMatiere =
      CreerIndex(false, {"!EstPere", "NumeroClassePrev", "NumeroMatiere", "ModaliteDElection"});
  FIndexDisciplineClasseDuree =
      CreerIndex(false, {"NumeroDiscipline", "NumeroClassePrev", "!DureeClasse"});
  // NumeroClassePrev has to stay the first field: ServicesDeClassePrev searches this index with
  // that field alone. The same holds for the first field of the other indexes used by the queries
  // below.
  FIndexClasseMatiere = CreerIndex(false, {"NumeroClassePrev", "NumeroMatiere"});
  FIndexDisciplineClasseMatiere =
      CreerIndex(false, {"NumeroDiscipline", "NumeroClassePrev", "NumeroMatiere"});
  FIndexMatiereClasse = CreerIndex(false, {"NumeroMatiere", "NumeroClassePrev", "Desactive"});
  FIndexAlignementMatiere = CreerIndex(false, {"NumeroAlignementMatiere"});
  FIndexRegroupementPere = CreerIndex(false, {"!EstRegroupement", "!EstPere", "NumeroClassePrev",
                                              "NumeroMatiere", "ModaliteDElection"});
  FIndexPonderation = CreerIndex(false, {"NumeroPonderation"});
  FIndexServicePere = CreerIndex(false, {"NumeroServicePere"});
}

void TXiServicePrevisionnel::DeclarerReferencements() {
  DeclarerReferencement("NumeroAlignementMatiere", &FAlignementsMatieres, true);
  DeclarerReferencement("NumeroClassePrev", &FClassesPrev, false);
  DeclarerReferencement("NumeroDiscipline", &FDisciplines, true);
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
  DeclarerReferencement("NumeroPonderation", &FPonderations, true);
  // A father is a row of this same table, so the table is declared as its own target.
  DeclarerReferencement("NumeroServicePere", this, true);
}

void TXiServicePrevisionnel::InitialiserNouvelArticle(TypeServicePrevisionnel& AArticle) const {
  // The base runs first so that the two values set below are not overwritten by it. The father's
  // number is not set here: ServiceRacine sees the service as a root once NumeroServicePere equals
  // its own number.
  TXiServicePrevisionnel_Base::InitialiserNouvelArticle(AArticle);
  AArticle.EstPere = true;
  AArticle.NumeroPonderation = FPonderations.PonderationParDefaut();
}

std::vector<uint32_t> TXiServicePrevisionnel::NumerosPourCle(TIndex& AIndex,
                                                             const TypeServicePrevisionnel& ACle) {
  // The 1 limits the match to the first field of the index. The other fields of the key keep their
  // defaults and play no part in the search.
  return AIndex.NumerosPourCle(ACle, 1);
}

std::vector<uint32_t> TXiServicePrevisionnel::ServicesDeClassePrev(uint32_t AClassePrev) {
  TypeServicePrevisionnel cle;
  cle.NumeroClassePrev = AClassePrev;
  return NumerosPourCle(*FIndexClasseMatiere, cle);
}

std::vector<uint32_t> TXiServicePrevisionnel::ServicesDeDiscipline(uint32_t ADiscipline) {
  TypeServicePrevisionnel cle;
  cle.NumeroDiscipline = ADiscipline;
  return NumerosPourCle(*FIndexDisciplineClasseMatiere, cle);
}

std::vector<uint32_t> TXiServicePrevisionnel::ServicesDeMatiere(uint32_t AMatiere) {
  TypeServicePrevisionnel cle;
  cle.NumeroMatiere = AMatiere;
  return NumerosPourCle(*FIndexMatiereClasse, cle);
}

std::vector<uint32_t> TXiServicePrevisionnel::ServicesDAlignementMatiere(
    uint32_t AAlignementMatiere) {
  TypeServicePrevisionnel cle;
  cle.NumeroAlignementMatiere = AAlignementMatiere;
  return NumerosPourCle(*FIndexAlignementMatiere, cle);
}

std::vector<uint32_t> TXiServicePrevisionnel::ServicesDePonderation(uint32_t APonderation) {
  TypeServicePrevisionnel cle;
  cle.NumeroPonderation = APonderation;
  return NumerosPourCle(*FIndexPonderation, cle);
}

std::vector<uint32_t> TXiServicePrevisionnel::ServicesPeresDeClassePrev(uint32_t AClassePrev,
                                                                        bool APeresSeulement) {
  std::vector<uint32_t> services = ServicesDeClassePrev(AClassePrev);
  // Without the filter, sons and groupings of the class are returned as well.
  if (APeresSeulement)
    std::erase_if(services, [this](uint32_t AService) {
      const TypeServicePrevisionnel& service = Donnees(AService);
      // The flag and the father's number are separate fields, so both are tested. Service 12 with
      // EstPere set and father 12 is kept; service 15 with EstPere set but father 12 is dropped.
      return !service.EstPere || service.NumeroServicePere != AService;
    });
  return services;
}

std::vector<uint32_t> TXiServicePrevisionnel::ServicesDAlignement(uint32_t AAlignement) {
  // The set sorts the numbers and drops repeats: subjects giving {31, 12} and {20} return 12, 20,
  // 31.
  std::set<uint32_t> services;
  for (uint32_t matiere : FAlignementsMatieres.MatieresDAlignement(AAlignement))
    for (uint32_t service : ServicesDAlignementMatiere(matiere)) services.insert(service);
  return {services.begin(), services.end()};
}

int32_t TXiServicePrevisionnel::NombreServicesDAlignement(uint32_t AAlignement) {
  // The whole list is built just to be counted, so a caller that also needs the services should
  // ask for the list once and take its size.
  return static_cast<int32_t>(ServicesDAlignement(AAlignement).size());
}

int32_t TXiServicePrevisionnel::NombreServicesDAlignementMatiere(uint32_t AAlignementMatiere) {
  return static_cast<int32_t>(ServicesDAlignementMatiere(AAlignementMatiere).size());
}

// Goes up two steps, from the service to its aligned subject and from there to the alignment.
// Returns 0 when either row is missing.
uint32_t TXiServicePrevisionnel::AlignementDeService(uint32_t AService) const {
  if (!ArticleExiste(AService)) return 0;
  const uint32_t alignementMatiere = Donnees(AService).NumeroAlignementMatiere;
  if (!FAlignementsMatieres.ArticleExiste(alignementMatiere)) return 0;
  return FAlignementsMatieres.Donnees(alignementMatiere).NumeroAlignementPrev;
}

std::vector<uint32_t> TXiServicePrevisionnel::ServicesAlignes(uint32_t AService) {
  if (!ArticleExiste(AService)) return {};
  // A service without an alignment passes 0 here. If the search finds nothing, the service itself
  // is added, so an existing service yields at least one number and NombreServicesAlignes gives at
  // least 1 for it, against 0 for a missing one.
  std::vector<uint32_t> services = ServicesDAlignement(AlignementDeService(AService));
  if (services.empty()) services.push_back(AService);
  return services;
}

int32_t TXiServicePrevisionnel::NombreServicesAlignes(uint32_t AService) {
  return static_cast<int32_t>(ServicesAlignes(AService).size());
}

uint32_t TXiServicePrevisionnel::ServiceRacine(uint32_t AService) const {
  // Each service is visited once: a loop of fathers ends the walk.
  std::set<uint32_t> visites;
  uint32_t service = AService;
  // The insertion fails on a service already seen, which ends the loop. With 15 pointing at 12 and
  // 12 at itself, the walk returns 12; with 15 pointing at 12 and 12 back at 15, the second visit
  // to 15 stops it and the result is 0.
  while (ArticleExiste(service) && visites.insert(service).second) {
    const uint32_t pere = Donnees(service).NumeroServicePere;
    // This test has to come before the step to the father: otherwise a root would be met a second
    // time and be taken for a loop.
    if (pere == service) return service;
    service = pere;
  }
  return 0;
}

TypeDuree TXiServicePrevisionnel::Duree(TypeGenreDureePrev AGenre, uint32_t AService) const {
  // A missing service gives a default duration, the same answer as an unknown kind, so the caller
  // cannot tell the two apart.
  if (!ArticleExiste(AService)) return TypeDuree();
  const TypeServicePrevisionnel& service = Donnees(AService);
  switch (AGenre) {
    case gdpClasse:
      return service.DureeClasse;
    case gdpDedoublee:
      return service.DureeDedoublee;
    case gdpReduite:
      return service.DureeReduite;
  }
  // Reached only when AGenre holds a value outside the three kinds. A kind added to the enum needs
  // its own case here and its own term in DureeTotale.
  return TypeDuree();
}

// Works on the record alone, so it also serves for a record that is not in the table.
TypeDuree TXiServicePrevisionnel::DureeTotale(const TypeServicePrevisionnel& AService) {
  return AService.DureeClasse + AService.DureeDedoublee + AService.DureeReduite;
}

TypeDuree TXiServicePrevisionnel::DureeTotale(uint32_t AService) const {
  return ArticleExiste(AService) ? DureeTotale(Donnees(AService)) : TypeDuree();
}

// One duration above zero is enough, whichever of the three it is. The father's number is not
// looked at, so a service with EstPere set that points at another father can pass here, though
// ServicesPeresDeClassePrev would filter it out.
bool TXiServicePrevisionnel::EstPereActifAvecDuree(const TypeServicePrevisionnel& AService) {
  return !AService.Desactive && AService.EstPere && !AService.EstRegroupement &&
         DureeTotale(AService).ComparerAvec(0.0) > 0;
}

bool TXiServicePrevisionnel::EstPereActifAvecDuree(uint32_t AService) const {
  return ArticleExiste(AService) && EstPereActifAvecDuree(Donnees(AService));
}

// Unlike the test for fathers, this one lets disabled services and groupings through.
// EstFilsActifAvecDuree adds the test on Desactive but still accepts groupings.
bool TXiServicePrevisionnel::EstFilsAvecDuree(const TypeServicePrevisionnel& AService) {
  return !AService.EstPere && DureeTotale(AService).ComparerAvec(0.0) > 0;
}

bool TXiServicePrevisionnel::EstFilsActifAvecDuree(const TypeServicePrevisionnel& AService) {
  return EstFilsAvecDuree(AService) && !AService.Desactive;
}

std::unique_ptr<TXiServicePrevisionnel> TXiServicePrevisionnel::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiServicePrevisionnel>(
      TableDeBase<TXiAlignementMatierePrevisionnel>(ABase), TableDeBase<TXiClassePrev>(ABase),
      TableDeBase<TXiDiscipline>(ABase), TableDeBase<TXiMatiere>(ABase),
      TableDeBase<TXiPonderation>(ABase));
}

}  // namespace calvane
