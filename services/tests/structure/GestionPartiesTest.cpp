// The part-link service's remote description: its GUID and its slots in order; the part
// parameters travel as rows of the class parts, the restored array itself included.

#include <gtest/gtest.h>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/structure/ImplServiceMrv_GestionParties.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

TEST(ServiceMrvGestionPartiesTable, SlotsOfThePartLinkService) {
  EnregistrerServiceGestionParties();
  essai::VerifierEmplacements(
      IServiceGestionParties::Table(), "{82D89005-740A-413D-871C-C4D4EFE20D1C}",
      {"LierLesParties", "LierLaPartieAuxParties", "DelierLesParties",
       "RendreObligatoireOuPasLeLienEntreLesParties", "RetablirLesLiensParDefautDeLaPartie",
       "RetablirLesLiensParDefautDesParties"});
}

// The integrity interface stands beside the remote one on the same object, as a local proxy.
TEST(ServiceMrvGestionPartiesTable, TheIntegrityInterfaceIsListedOnTheSameObject) {
  EnregistrerServiceGestionParties();
  essai::TBaseXiMrvEssai essai;
  essai::TBaseEtImageDemo image{*essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables liste;
  const TRef<TServiceGestionParties> service =
      TServiceInvocable::CreerService<TServiceGestionParties>(liste, *image.Ruz, *essai.FBase);
  const TRef<IServiceIntegriteGestionParties> integrite =
      liste.GetProxyParInterface<IServiceIntegriteGestionParties>();
  ASSERT_TRUE(integrite);
  EXPECT_EQ(dynamic_cast<TServiceGestionParties*>(integrite.get()), service.get());
  EXPECT_TRUE(liste.ProxyRecense(IServiceGestionParties::IID));
  liste.Vider();
}

}  // namespace
}  // namespace calvane
