/*
 * Makes a school base with the server's own instantiator, creates a staff profile through the
 * service found in the base's local list, then reads the row directly from the base's table. The
 * registrations must run first, then the base is made, then the list is built on its image.
 * Reading outside the service shows that the write reached this very base.
 */
#include <gtest/gtest.h>

#include <memory>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/profils/ServiceMrv_AutorisationPersonnel.h"
#include "storage/tables/profils/ServiceAutorisationProfesseur.h"

namespace calvane {
namespace {

// The server's start-up registrations give every school base it makes the two profile services,
// reached in the base's list by their interfaces and working on that base's own tables.
TEST(FabriquesServicesProfilsMrv, EachBaseGetsTheStaffAndTeacherProfileServices) {
  EnregistrerUnitesServeur();
  EXPECT_EQ(TRegistreInterfacesInvocables::Trouver(IServiceAutorisationPersonnel::IID),
            &IServiceAutorisationPersonnel::Table());
  EXPECT_EQ(TRegistreInterfacesInvocables::Trouver(IServiceAutorisationProfesseur::IID),
            &IServiceAutorisationProfesseur::Table());

  TInstanciateurBaseServeurHttp instanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> base;
  TRef<TRuzBase> image;
  // The call fills both variables: base gives access to the tables, image is what the list of
  // services is built on.
  instanciateur.InstancierBase(1, base, image);
  TProxiesServicesLocauxMrv locale(nullptr, static_cast<IInterface*>(image.get()));
  ASSERT_TRUE(locale.ProxyRecense(IServiceAutorisationPersonnel::IID));
  ASSERT_TRUE(locale.ProxyRecense(IServiceAutorisationProfesseur::IID));

  const TRef<IServiceAutorisationPersonnel> personnel =
      locale.GetProxyParInterface<IServiceAutorisationPersonnel>();
  ASSERT_TRUE(personnel);
  uint32_t cree = 0;
  personnel->Creer("Vie scolaire", cree);
  // Only the MCP_Trv entry is switched on.
  personnel->ModifierAutCompetence_AccesCompetences(cree, MCP_Trv, true);
  const TypeAutorisationPersonnel profil =
      TableDeBase<TXiAutorisationPersonnel>(*base).Donnees(cree);
  EXPECT_EQ(profil.Libelle, "Vie scolaire");
  EXPECT_TRUE(profil.Autorisations[MCP_Trv].AutCompetence.AccesPilier7);
  // The other entry must stay false, which shows that the right is stored per entry and not for
  // the whole profile.
  EXPECT_FALSE(profil.Autorisations[MCP_Calvane].AutCompetence.AccesPilier7);
}

}  // namespace
}  // namespace calvane
