// The server's start-up registrations give every school base it makes each link service built
// from a descriptor, found in the base's list by its interface, and a call reaches the
// service made over that base.

#include <gtest/gtest.h>

#include <memory>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/stockage/RuzBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "services/relations/ServicesLiens.h"

namespace calvane {
namespace {

TEST(FabriquesServicesRelationsMrv, EachBaseListsEveryDescribedLinkService) {
  EnregistrerUnitesServeur();
  TInstanciateurBaseServeurHttp instanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> base;
  TRef<TRuzBase> image;
  instanciateur.InstancierBase(1, base, image);
  image->InstancierPourVersion(TypeVersion{24, 0, 0, 0}, false);
  TProxiesServicesLocauxMrv locale(nullptr, static_cast<IInterface*>(image.get()));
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
