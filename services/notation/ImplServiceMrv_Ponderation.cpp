/*
 * Keeps the weightings, each a numerator, a denominator and an STSWEB flag, and moves their users
 * elsewhere when one is deleted. The modifiers edit a record inside a lambda given to
 * ModifierChampService, and those that touch the fraction raise before they assign anything if the
 * denominator concerned is 0. Supprimer is the long path: it checks the row, then in one
 * transaction sends courses, course links and four other kinds of rows to the default weighting,
 * and deletes the row last.
 */
#include "services/notation/ImplServiceMrv_Ponderation.h"

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceMrv_RessourceCours_Direct.h"
#include "services/interfaces/cours/ServiceSaisiePrecision.h"
#include "services/interfaces/previsionnel/ServiceStructurePRV.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/niveaux/ServiceRelationMatiereMEF.h"
#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"

namespace calvane {

namespace {

// Shared refusal of the modifiers that touch the fraction. It always throws, so the assignments
// after a call to it run only when the test before it has passed.
[[noreturn]] void LeverModificationImpossible() {
  throw EResultat(TRef<IResultat>(Creer<TResultatBaseModificationImpossible>("PONDERATION", "")));
}

// Moves the rows of Table that ALister finds to the default weighting through the array form
// of their service, which raises at the first refusal.
template <class Table, class I, class Lister>
void ReporterSurDefautPar(const TServiceBase& AService, Lister&& ALister, uint32_t ADefaut) {
  // A base may lack this table; there is then nothing to move and the service is not asked for.
  auto* table = TableDeBaseSiPresente<Table>(AService.Base());
  if (!table) return;
  // The numbers are held in a local vector before the service changes the rows, because those
  // changes alter which rows the table would list.
  const std::vector<uint32_t> numeros = ALister(*table);
  if (numeros.empty()) return;
  ServiceDe<I>(AService)->ModifierPonderationTableau(numeros, ADefaut, OOT_AnnulerSiErreur);
}

}  // namespace

TXiPonderation& TServicePonderation::Ponderations() const {
  return TableDeBase<TXiPonderation>(Base());
}

void TServicePonderation::CreerSurModele(TypePonderation& APonderation, uint32_t& ANumeroCree) {
  ANumeroCree = Ponderations().Creer(APonderation);
}

// The fields come in separately and are laid over a record from NouvelArticle; CreerSurModele
// takes a record that is already filled.
void TServicePonderation::Creer(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB,
                                uint32_t& ANumeroCree) {
  TypePonderation ponderation = Ponderations().NouvelArticle();
  ponderation.Numerateur = ANumerateur;
  ponderation.Denominateur = ADenominateur;
  ponderation.DepuisSTSWEB = ADepuisSTSWEB;
  ANumeroCree = Ponderations().Creer(ponderation);
}

void TServicePonderation::ModifierNumerateur(uint32_t ANumeroPonderation, double ANumerateur) {
  ModifierChampService(
      *this, Ponderations(), ANumeroPonderation,
      [&](TypePonderation& APonderation) {
        // The stored denominator is tested here, as this call does not change it. A row at 1/2
        // given 3 becomes 3/2, while a row whose denominator is 0 refuses whatever numerator it is
        // given.
        if (APonderation.Denominateur == 0) LeverModificationImpossible();
        APonderation.Numerateur = ANumerateur;
      },
      true);
}

void TServicePonderation::ModifierDenominateur(uint32_t ANumeroPonderation, double ADenominateur) {
  ModifierChampService(
      *this, Ponderations(), ANumeroPonderation,
      [&](TypePonderation& APonderation) {
        // Here the new denominator is tested and the stored one is not, so a row at 1/0 can be
        // given 2 and become 1/2, after which ModifierNumerateur accepts it.
        if (ADenominateur == 0) LeverModificationImpossible();
        APonderation.Denominateur = ADenominateur;
      },
      true);
}

void TServicePonderation::ModifierDepuisSTSWEB(uint32_t ANumeroPonderation, bool ADepuisSTSWEB) {
  // The fraction plays no part in this change, so there is no test for a zero denominator.
  ModifierChampService(
      *this, Ponderations(), ANumeroPonderation,
      [&](TypePonderation& APonderation) { APonderation.DepuisSTSWEB = ADepuisSTSWEB; });
}

TRef<IResultat> TServicePonderation::ModifierDepuisSTSWEBTableau(
    const std::vector<uint32_t>& ATableauPonderations, bool ADepuisSTSWEB,
    TypeOptionOperationTableau AOption) {
  // Each row goes through ModifierDepuisSTSWEB, so a change in bulk follows the same path as a
  // single one.
  return ModifierTableauService(
      ATableauPonderations, AOption, Ponderations(),
      [&](uint32_t APonderation) { ModifierDepuisSTSWEB(APonderation, ADepuisSTSWEB); });
}

void TServicePonderation::ModifierNumerateurDenominateur(uint32_t ANumeroPonderation,
                                                         double ANumerateur, double ADenominateur) {
  ModifierChampService(
      *this, Ponderations(), ANumeroPonderation,
      [&](TypePonderation& APonderation) {
        // Only the new pair counts. A row at 1/0 can go to 3/2 in this one call, whereas
        // ModifierNumerateur called first would refuse because of the stored 0.
        if (ADenominateur == 0) LeverModificationImpossible();
        APonderation.Numerateur = ANumerateur;
        APonderation.Denominateur = ADenominateur;
      },
      true);
}

void TServicePonderation::Supprimer(uint32_t ANumeroPonderation) {
  // Checked before the transaction opens, so a weighting that may not be deleted is refused before
  // a single row has moved.
  VerifierArticleSupprimable(*this, Ponderations(), ANumeroPonderation);
  TBaseXi& base = Base();
  const uint32_t p = ANumeroPonderation;
  // Read once up front, so that all the rows moved below go to the same weighting.
  const uint32_t defaut = Ponderations().PonderationParDefaut();
  // Every row that holds it moves to the default weighting through its own service; one
  // refusal leaves the weighting and all of them as they were.
  EnTransaction([&]() -> TRef<IResultat> {
    if (auto* cours = TableDeBaseSiPresente<TXiCours>(base)) {
      const std::vector<uint32_t> numeros = cours->NumerosCoursDePonderation(p);
      // This service reports trouble through what it returns: an answer that is not empty is
      // turned into an exception, which makes it count as a refusal of the whole deletion. Creer
      // needs its calvane:: prefix here because the plain name would find this class's own Creer.
      if (!numeros.empty() && !ServiceDe<IServiceCours>(*this)
                                   ->ModifierPonderation(numeros, TypeDomaine::Plein(), defaut)
                                   .empty())
        throw EResultat(
            TRef<IResultat>(calvane::Creer<TResultatBaseModificationElementImpossible>()));
    }
    if (auto* liens = TableDeBaseSiPresente<TXiRelationCoursRessource>(base)) {
      const std::vector<uint32_t> numeros = liens->NumerosDePonderation(p);
      if (!numeros.empty()) {
        // Links have no array call here, so the service is fetched once and then used for one link
        // after another.
        const TRef<IServiceRessourceCoursDirect> service =
            ServiceDe<IServiceRessourceCoursDirect>(*this);
        // The set passed names cccPonderationRelation alone, and defaut is the weighting the link
        // is to take.
        for (const uint32_t lien : numeros)
          service->ModifierPrecisionDeRelation(lien, TypePrecisionsRelation{cccPonderationRelation},
                                               0, 0, defaut, "");
      }
    }
    // The last four tables share one path and differ only in the service and in the name of the
    // listing method, hence the small lambdas. For a new table that holds weightings, a call has
    // to be added before the deletion below, or its rows would keep the number of a deleted
    // weighting.
    ReporterSurDefautPar<TXiRelationMatiereMEF, IServiceRelationMatiereMEF>(
        *this, [p](auto& ATable) { return ATable.RelationsDePonderation(p); }, defaut);
    ReporterSurDefautPar<TXiServicePrevisionnel, IServiceServicePrevisionnel>(
        *this, [p](auto& ATable) { return ATable.ServicesDePonderation(p); }, defaut);
    ReporterSurDefautPar<TXiStructurePRV, IServiceStructurePRV>(
        *this, [p](auto& ATable) { return ATable.StructuresDePonderation(p); }, defaut);
    ReporterSurDefautPar<TXiSaisiePrecision, IServiceSaisiePrecision>(
        *this, [p](auto& ATable) { return ATable.NumerosDePonderation(p); }, defaut);
    // Last on purpose: the rows listed above have left the weighting by now, so they never point
    // to a deleted one.
    Ponderations().Supprimer(ANumeroPonderation);
    // Refusals leave this lambda as exceptions, so the result it returns is empty.
    return {};
  });
}

void TServicePonderation::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServicePonderation>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* ponderations = &Ponderations();
  // Each parameter that holds a weighting or its number is tied to the one table of this service.
  // The names are strings and must follow the declarations.
  DeclarerArticleService(description, "CreerSurModele", "APonderation", RuzBase(), ponderations);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), ponderations);
  for (const char* methode : {"ModifierNumerateur", "ModifierDenominateur", "ModifierDepuisSTSWEB",
                              "ModifierNumerateurDenominateur", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroPonderation", RuzBase(),
                                 ponderations);
  DeclarerNumeroArticleService(description, "ModifierDepuisSTSWEBTableau",
                               "ATableauPonderations.Elements", RuzBase(), ponderations);
}

}  // namespace calvane
