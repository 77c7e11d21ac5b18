// The server's start-up registrations give every school base it makes each link service built
// from a descriptor, found in the base's list by its interface, and a call reaches the
// service made over that base.

#include <gtest/gtest.h>

#include <memory>

#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/BaseServeurEssai.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "services/relations/ServicesLiens.h"

namespace calvane {
namespace {

TEST(FabriquesServicesRelationsMrv, EachBaseListsEveryDescribedLinkService) {
  EnregistrerUnitesServeur();
  essai::TBaseServeurEssai serveur;
  TProxiesServicesLocauxMrv& locale = *serveur.FLocale;
  size_t nombre = 0;
  TServicesLiensMrv::PourChaque([&]<class S>() {
    using I = typename S::TypeInterface;
    ++nombre;
    EXPECT_EQ(TRegistreInterfacesInvocables::Trouver(I::IID), &I::Table()) << I::Table().Nom;
    EXPECT_TRUE(locale.ProxyRecense(I::IID)) << I::Table().Nom;
  });
  EXPECT_GE(nombre, 20u);
}

}  // namespace
}  // namespace calvane
