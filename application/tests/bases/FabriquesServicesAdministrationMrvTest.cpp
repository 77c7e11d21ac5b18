/*
 * Checks that the start-up registrations are enough for a newly made base to offer its
 * administration services. It first looks up the factories by class name and one interface in its
 * registry, then has the server's instantiator make a base and its image. A local service list
 * built on that image is asked for each interface, and one service is used to write a row, which
 * is read back from the base's table.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/utilisateurs/XiServeurs.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/ServiceCP_Archivage.h"
#include "services/administration/ServiceCP_LiveEdu.h"
#include "services/administration/ServiceCP_Maileva.h"
#include "services/administration/ServiceCP_RapportDImport.h"
#include "services/administration/ServiceCP_Sauvegarde.h"
#include "services/administration/ServiceMrv_DocJointEtablissement.h"

namespace calvane {
namespace {

// The server's start-up registrations give every school base its postal-mail and
// identity-account services, found in the base's local list by their interfaces and working on
// that base's own table.
TEST(FabriquesServicesAdministrationMrv, TheServerMakesTheAdministrationServicesOnEachBase) {
  // Must come first: the lookups below and the making of the base rely on what it registers.
  EnregistrerUnitesServeur();
  for (const char* classe :
       {"TServiceMailevaCP", "TServiceLiveEdu", "TServiceDocJointEtablissement",
        "TServiceArchivage", "TServiceSauvegarde", "TServiceRapportDImport",
        "TServiceInternetRelationActualiteDocJointEtablissement",
        "TServiceInternetRelationEvenementDocJointEtablissement"})
    EXPECT_NE(TFabriquesServicesLocauxMrv::Trouver(classe), nullptr) << classe;
  // Compares addresses: the registry must give back the interface's own table, not an equal one.
  EXPECT_EQ(TRegistreInterfacesInvocables::Trouver(IServiceLiveEdu::IID),
            &IServiceLiveEdu::Table());

  TInstanciateurBaseServeurHttp instanciateur(TypeVersion{}, "ServeurHttpCalvane", nullptr);
  std::unique_ptr<TBaseXi> base;
  TRef<TRuzBase> image;
  // Fills both the base and its image; the list below is built on the image alone.
  instanciateur.InstancierBase(1, base, image);
  ASSERT_TRUE(base);
  TProxiesServicesLocauxMrv locale(nullptr, static_cast<IInterface*>(image.get()));
  EXPECT_TRUE(locale.ProxyRecense(IServiceMailevaCP::IID));
  EXPECT_TRUE(locale.ProxyRecense(IServiceArchivage::IID));
  EXPECT_TRUE(locale.ProxyRecense(IServiceSauvegarde::IID));
  EXPECT_TRUE(locale.ProxyRecense(IServiceRapportDImport::IID));
  EXPECT_TRUE(locale.ProxyRecense(IServiceDocJointEtablissement::IID));
  EXPECT_TRUE(locale.ProxyRecense(IServiceDocJointEtablissementServeur::IID));
  // Fatal, unlike the checks above, because this service is called next.
  ASSERT_TRUE(locale.ProxyRecense(IServiceLiveEdu::IID));
  const TRef<IServiceLiveEdu> comptes = locale.GetProxyParInterface<IServiceLiveEdu>();
  ASSERT_TRUE(comptes);
  uint32_t numero = 0;
  comptes->Creer("eleve@ent.test", TypeMotDePasseChiffre{}, numero);
  EXPECT_EQ(TableDeBase<TXiLiveEdu>(*base).Donnees(numero).Email, "eleve@ent.test");
  // The list was given the image's interface, so it is emptied while the image is still held. The
  // base, declared before both, is destroyed after them.
  locale.Vider();
  image.Reset();
}

}  // namespace
}  // namespace calvane
