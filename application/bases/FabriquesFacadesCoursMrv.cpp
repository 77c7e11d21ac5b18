/*
 * Registers the makers of the course services and facades under their class names, each with the
 * interfaces it answers to. A maker runs later, for a given context: it finds the image, checks
 * that the base has the tables or that the list can reach the service it needs, and returns null
 * when it cannot serve that base. The templates share these checks: the cancellation and the
 * bounded makers build on CreerServiceCours, and the course and substitute facades on
 * CreerFacadeCours. The names passed to the facade makers must match the registered ones exactly.
 */
#include "application/bases/FabriquesFacadesCoursMrv.h"

#include <algorithm>
#include <string_view>

#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/options/OptionsWrapperMorvex.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ImplServiceMrv_AnnulationCours.h"
#include "services/cours/ImplServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ImplServiceMrv_CoursComplexe.h"
#include "services/cours/ImplServiceMrv_CoursHistorique.h"
#include "services/cours/ImplServiceMrv_CoursLocal.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/cours/ImplServiceMrv_ParenteCours_Direct.h"
#include "services/cours/ImplServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ImplServiceMrv_RessourceCours_Direct.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "services/cours/ServiceMrv_ParenteCours_Direct.h"
#include "services/cours/ServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ServiceMrv_RessourceCours_Direct.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"
#include "services/substituts/ImplServiceMrv_CoursHistorique_Direct.h"
#include "services/substituts/ImplServiceMrv_Substitut.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "storage/tables/cours/ServiceCoursLocal.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

namespace {

// A proxy already in the list is enough; otherwise a factory registered under the class name will
// do. The question is asked when a facade is made, not when it is registered, so the order of the
// registrations below does not matter to it.
bool ServiceDirectAtteignable(const TContexteServiceLocalMrv& AContexte,
                              std::string_view AClasseDirecte, const TGUID& AInterfaceDirecte) {
  return AContexte.Liste.ProxyRecense(AInterfaceDirecte) ||
         TFabriquesServicesLocauxMrv::Trouver(AClasseDirecte) != nullptr;
}

// Makes a facade for the list of the context, with the context's number turned into an unsigned
// one. Null when there is no image or when the record-level service is out of reach.
template <class TFacade>
TRef<IInterface> CreerFacadeCours(const TContexteServiceLocalMrv& AContexte,
                                  std::string_view AClasseDirecte, const TGUID& AInterfaceDirecte) {
  TRuzBase* image = ImageServiceLocalMrv(AContexte);
  if (!image || !ServiceDirectAtteignable(AContexte, AClasseDirecte, AInterfaceDirecte))
    return nullptr;
  // The base outlives its lists of services, which hold the facade.
  return Creer<TFacade>(AContexte.Liste, static_cast<uint32_t>(AContexte.Numero), *image,
                        *image->GetBaseXi());
}

// A course service over the base's course tables; one that declares itself (ADeclare) gives
// its proxy the serialisers of its row numbers.
template <class TService, bool ADeclare = false>
TRef<IInterface> CreerServiceCours(const TContexteServiceLocalMrv& AContexte) {
  // GetBaseXi() is dereferenced below without a test of its own: the makers rely on
  // ImageServiceLocalMrv to return an image only when it holds a base.
  TRuzBase* image = ImageServiceLocalMrv(AContexte);
  if (!image) return nullptr;
  TBaseXi& base = *image->GetBaseXi();
  // Both tables are required, the courses and their links to resources; a base that lacks either
  // gets no service.
  if (!TableDeBaseSiPresente<TXiCours>(base) ||
      !TableDeBaseSiPresente<TXiRelationCoursRessource>(base))
    return nullptr;
  // Only the chosen branch is instantiated, so a service made with ADeclare false need not provide
  // what CreerService asks of its class.
  if constexpr (ADeclare)
    return TServiceInvocable::CreerService<TService>(AContexte.Liste, *image, base);
  else
    return Creer<TService>(AContexte.Liste, *image, base);
}

// The record-level service of cancellations, for a base with cancellations; the working
// level over it.
template <class TService>
TRef<IInterface> CreerServiceAnnulation(const TContexteServiceLocalMrv& AContexte) {
  // The cancellation table is checked here and the two course tables in CreerServiceCours, so
  // three tables must be present. The service is always made as one that declares itself.
  TRuzBase* image = ImageServiceLocalMrv(AContexte);
  if (!image || !TableDeBaseSiPresente<TXiAnnulationCours>(*image->GetBaseXi())) return nullptr;
  return CreerServiceCours<TService, true>(AContexte);
}

// The placement and the father and child services, bounded by the product's limit on
// volatile arrangements.
template <class TService, bool ADeclare>
TRef<IInterface> CreerServiceBorne(const TContexteServiceLocalMrv& AContexte) {
  // The limit is set after construction, on the finished service. If the tables are missing the
  // service is null, the cast gives null too, and null is returned unchanged.
  TRef<IInterface> service = CreerServiceCours<TService, ADeclare>(AContexte);
  // A negative option is raised to 0 before the conversion: -5 becomes 0, where a direct
  // conversion would give 4294967291. The option is read when the service is made, so a later
  // change does not reach services that already exist.
  if (auto* borne = dynamic_cast<TService*>(service.get()))
    borne->MaxAgencementsPereDesancres = static_cast<uint32_t>(
        std::max(0, OptionsMorvex().evaluateur.max_agencements_pere_desancres));
  return service;
}

// The course facade stands on the record-level course service, found by its interface in the list
// or by its class name among the factories.
TRef<IInterface> CreerAPICoursNormal(const TContexteServiceLocalMrv& AContexte) {
  return CreerFacadeCours<TAPICoursNormal>(AContexte, "TServiceCoursDirect",
                                           IServiceCoursDirect::IID);
}

// Same rule as the course facade, with the record-level substitute service as the condition.
TRef<IInterface> CreerAPISubstitut(const TContexteServiceLocalMrv& AContexte) {
  return CreerFacadeCours<TAPISubstitut>(AContexte, "TServiceSubstitutDirect",
                                         IServiceSubstitutDirect::IID);
}

// The history facade, once the base can reach the history service it stands for.
TRef<IInterface> CreerAPICoursHistorique(const TContexteServiceLocalMrv& AContexte) {
  TRuzBase* image = ImageServiceLocalMrv(AContexte);
  if (!image || !ServiceDirectAtteignable(AContexte, "TServiceCoursHistoriqueDirect",
                                          IServiceCoursHistoriqueDirect::IID))
    return nullptr;
  // Unlike the two other facades, this one is made through CreerService and does not receive the
  // context's number.
  return TServiceInvocable::CreerService<TAPICoursHistorique>(AContexte.Liste, *image,
                                                              *image->GetBaseXi());
}

}  // namespace

// Enregistrer receives the address of a maker, so no service is created here and no base is needed
// yet.
void EnregistrerFabriquesFacadesCoursMrv() {
  EnregistrerServiceCoursLocal();
  EnregistrerServiceCoursBasNiveau();
  EnregistrerServiceAnnulationCoursDirect();
  EnregistrerServiceRessourceCoursDirect();
  EnregistrerServiceParenteCoursDirect();
  EnregistrerServiceCoursHistoriqueDirect();
  EnregistrerServiceCorrectionCoursDirect();
  EnregistrerServicePlacementCoursDirect();
  EnregistrerServiceCoursDirect();
  // One service class answers to two interfaces, local and low-level. ADeclare keeps its default,
  // so it is made with Creer and its proxies come from the generic makers given here.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceCoursLocal", &CreerServiceCours<TServiceCoursLocal>,
      {{"IServiceCoursLocal", IServiceCoursLocal::IID, &ProxyGeneriqueDe<IServiceCoursLocal>},
       {"IServiceCoursBasNiveau", IServiceCoursBasNiveau::IID,
        &ProxyGeneriqueDe<IServiceCoursBasNiveau>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAnnulationCoursDirect", &CreerServiceAnnulation<TServiceAnnulationCoursDirect>,
      {{"IServiceAnnulationCoursDirect", IServiceAnnulationCoursDirect::IID,
        &ProxyGeneriqueDe<IServiceAnnulationCoursDirect>}});
  // The working level gives no generic proxy maker, unlike the record level just above. Both go
  // through the same maker, so a base without cancellations gets neither.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAnnulationCours", &CreerServiceAnnulation<TServiceAnnulationCours>,
      {{"IServiceAnnulationCours", IServiceAnnulationCours::IID}});
  // Declared by the service itself: the correction service's rows and row numbers.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceCoursDirect", &CreerServiceCours<TServiceCoursDirect, true>,
      {{"IServiceCorrectionCoursDirect", IServiceCorrectionCoursDirect::IID,
        &ProxyGeneriqueDe<IServiceCorrectionCoursDirect>},
       {"IServiceCoursDirect", IServiceCoursDirect::IID, &ProxyGeneriqueDe<IServiceCoursDirect>}});
  // Made through CreerServiceBorne so that the limit on arrangements is set before anyone receives
  // the service; CreerServiceCours alone would leave the field as the class initialises it.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServicePlacementCoursDirect", &CreerServiceBorne<TServicePlacementCoursDirect, true>,
      {{"IServicePlacementCoursDirect", IServicePlacementCoursDirect::IID,
        &ProxyGeneriqueDe<IServicePlacementCoursDirect>}});
  // Needs the course tables but no limit, hence the plain maker.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRessourceCoursDirect", &CreerServiceCours<TServiceRessourceCoursDirect, true>,
      {{"IServiceRessourceCoursDirect", IServiceRessourceCoursDirect::IID,
        &ProxyGeneriqueDe<IServiceRessourceCoursDirect>}});
  // Takes the same limit from the same option as the placement service, so the two stay in step
  // when they are made under the same setting.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParenteCoursDirect", &CreerServiceBorne<TServiceParenteCoursDirect, true>,
      {{"IServiceParenteCoursDirect", IServiceParenteCoursDirect::IID,
        &ProxyGeneriqueDe<IServiceParenteCoursDirect>}});
  // CreerAPISubstitut looks for this exact class name: if it is renamed here only, the facade is
  // made only where the list already has a proxy for the interface.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceSubstitutDirect", &CreerServiceCours<TServiceSubstitutDirect, true>,
      {{"IServiceSubstitutDirect", IServiceSubstitutDirect::IID,
        &ProxyGeneriqueDe<IServiceSubstitutDirect>}});
  // The record-level history service goes through the cancellation maker, so a base without a
  // cancellation table has none, even when its course tables are present.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceCoursHistoriqueDirect", &CreerServiceAnnulation<TServiceCoursHistoriqueDirect>,
      {{"IServiceCoursHistoriqueDirect", IServiceCoursHistoriqueDirect::IID,
        &ProxyGeneriqueDe<IServiceCoursHistoriqueDirect>}});
  // Local proxies only: the facades are not invoked remotely.
  TFabriquesServicesLocauxMrv::Enregistrer("TAPICoursNormal", &CreerAPICoursNormal,
                                           {{"IServiceCours", IServiceCours::IID}});
  // The interface served here is the working one, IServiceSubstitut; the record-level one keeps
  // its own entry above.
  TFabriquesServicesLocauxMrv::Enregistrer("TAPISubstitut", &CreerAPISubstitut,
                                           {{"IServiceSubstitut", IServiceSubstitut::IID}});
  // The distribution of complex courses into séances.
  EnregistrerServiceCoursComplexe();
  // Declares itself and needs both course tables, like the record-level course service, but takes
  // no limit from the options.
  TFabriquesServicesLocauxMrv::Enregistrer("TServiceCoursComplexe",
                                           &CreerServiceCours<TServiceCoursComplexe, true>,
                                           {{"IServiceCoursComplexe", IServiceCoursComplexe::IID,
                                             &ProxyGeneriqueDe<IServiceCoursComplexe>}});
  // The record-level substitute service travels on the wire.
  EnregistrerServiceSubstitutDirect();
  // The history facade, local only, over the history service.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TAPICoursHistorique", &CreerAPICoursHistorique,
      {{"IServiceCoursHistorique", IServiceCoursHistorique::IID}});
}

}  // namespace calvane
