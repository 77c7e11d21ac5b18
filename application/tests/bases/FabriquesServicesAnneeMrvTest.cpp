/*
 * Makes one base the way the server does and drives its year and frequency services through the
 * base's proxy list. The services write, and the test then reads the results from the base's own
 * year parameters, so a service tied to some other base would show up as an unchanged value.
 * Registration must come first, then the base and its image, then the list built on that image.
 */
#include <gtest/gtest.h>

#include <memory>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "services/annee/ServiceMrv_AnneePrecedente.h"
#include "services/annee/ServiceMrv_GestionChangementAnneeScolaire.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/annee/ServiceParametresAnnee.h"
#include "storage/tables/calendrier/ServiceAlternance.h"
#include "storage/tables/calendrier/ServiceGestionFrequences.h"

namespace calvane {
namespace {

// The server's start-up registrations give every school base it makes the year parameter and
// school-year change services, reached in the base's list by their interfaces; the year
// service moves that base's own year.
TEST(FabriquesServicesAnneeMrv, EachBaseGetsTheYearAndYearChangeServices) {
  EnregistrerUnitesServeur();
  // Addresses are compared, so the registry must give back the interface's own table, not an equal
  // one.
  EXPECT_EQ(TRegistreInterfacesInvocables::Trouver(IServiceParametresAnnee::IID),
            &IServiceParametresAnnee::Table());
  EXPECT_EQ(TRegistreInterfacesInvocables::Trouver(IServiceGestionChangementAnneeScolaire::IID),
            &IServiceGestionChangementAnneeScolaire::Table());

  TInstanciateurBaseServeurHttp instanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> base;
  TRef<TRuzBase> image;
  instanciateur.InstancierBase(1, base, image);
  TProxiesServicesLocauxMrv locale(nullptr, static_cast<IInterface*>(image.get()));
  // The two services the test goes on to use stop it when absent; the next two are only checked
  // for being listed.
  ASSERT_TRUE(locale.ProxyRecense(IServiceGestionChangementAnneeScolaire::IID));
  ASSERT_TRUE(locale.ProxyRecense(IServiceParametresAnnee::IID));
  EXPECT_TRUE(locale.ProxyRecense(IServiceAlternance::IID));
  EXPECT_TRUE(locale.ProxyRecense(IServiceAnneePrecedente::IID));
  const TRef<IServiceParametresAnnee> service =
      locale.GetProxyParInterface<IServiceParametresAnnee>();
  ASSERT_TRUE(service);

  auto* mrv = dynamic_cast<TBaseXiMrv*>(base.get());
  ASSERT_NE(mrv, nullptr);
  // A reference into the base, so later reads see what the service wrote.
  TParametresAnnee& annee = *mrv->Blocs().Annee;
  const TDateTime premiere = annee.GetPremiereDate();
  TypePartiesAvecDatesDEleveDynArray enErreur;
  // The first date lies ten past the last one, a reversed range: the call must throw and leave the
  // first date as it was.
  EXPECT_THROW(service->AffecterPremiereDateEtDerniere(premiere + 10, premiere, false, false, false,
                                                       false, enErreur),
               EOperationNonApplicable);
  EXPECT_EQ(annee.GetPremiereDate(), premiere);
  service->ModifierAnneeScolaire("2031-2032");
  EXPECT_EQ(annee.GetAnneeScolaire(), "2031-2032");

  // What the loading code asks after the holiday weeks changed reaches the frequency service,
  // which takes the newly closed week out of every set.
  ASSERT_TRUE(locale.ProxyRecense(IServiceGestionFrequences::IID));
  const TRef<IServiceGestionFrequences> frequences =
      locale.GetProxyParInterface<IServiceGestionFrequences>();
  ASSERT_TRUE(frequences);
  TSetupBaseXi::SetServices(*base, &locale);
  TypeDomaine toutes;
  toutes.AjouterIntervalle(1, 36);
  // Both sets start with weeks 1 to 36, so week 1 can only be missing at the end because the call
  // removed it.
  annee.SetDomaineFrequence(H, toutes);
  annee.SetDomaineFrequence(QZ1, toutes);
  const int32_t semaine = 1;
  TypeDomaine fermee;
  fermee.AjouterSemaine(semaine);
  // Starts true so that the false expected below must have been written by the call.
  bool deposes = true;
  frequences->MajDomainesFrequencesApresModifSemainesFeriees(TypeDomaine(), fermee, false, false,
                                                             deposes);
  // The list is destroyed before the base, being declared after it, so the base must let go of it
  // first.
  TSetupBaseXi::SetServices(*base, nullptr);
  EXPECT_FALSE(annee.GetDomaineFrequence(H).Contient(semaine));
  EXPECT_FALSE(annee.GetDomaineFrequence(QZ1).Contient(semaine));
  EXPECT_FALSE(deposes);
}

}  // namespace
}  // namespace calvane
