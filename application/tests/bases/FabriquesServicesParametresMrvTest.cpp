#include <gtest/gtest.h>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/stockage/RuzBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/parametres/ParametresTachesAuto.h"
#include "schooldata/parametres/ServiceParametresTachesAuto.h"

namespace calvane {
namespace {

// The server's start-up registrations give every school base that the server makes a local
// automatic-task service, on that base's own block, found in the base's list by its interface.
TEST(FabriquesServicesParametresMrv, TheServerMakesTheAutomaticTaskServiceOnEachBase) {
  EnregistrerUnitesServeur();
  ASSERT_NE(TFabriquesServicesLocauxMrv::Trouver("TServiceParametresTachesAuto"), nullptr);
  EXPECT_EQ(TRegistreInterfacesInvocables::Trouver(IServiceParametresTachesAuto::IID),
            &IServiceParametresTachesAuto::Table());

  TInstanciateurBaseServeurHttp instanciateur(TypeVersion{}, "ServeurHttpCalvane", nullptr);
  std::unique_ptr<TBaseXi> base;
  TRef<TRuzBase> image;
  instanciateur.InstancierBase(1, base, image);
  auto* mrv = dynamic_cast<TBaseXiMrv*>(base.get());
  ASSERT_NE(mrv, nullptr);
  TProxiesServicesLocauxMrv locale(nullptr, static_cast<IInterface*>(image.get()));
  ASSERT_TRUE(locale.ProxyRecense(IServiceParametresTachesAuto::IID));
  const TRef<IServiceParametresTachesAuto> service =
      locale.GetProxyParInterface<IServiceParametresTachesAuto>();
  ASSERT_TRUE(service);

  TypeParametresExportAutoICal ical;
  ical.Activer = true;
  ical.HeureExport = 4;
  service->ModifierParametresExportAutoICAL(teiCal_Classe, ical);
  EXPECT_TRUE(mrv->Blocs().TachesAuto->GetParametresExportAutoICal(teiCal_Classe).Activer);
  EXPECT_EQ(mrv->Blocs().TachesAuto->GetParametresExportAutoICal(teiCal_Classe).HeureExport, 4u);

  // The check reads the base's principal establishment, which a new base lacks.
  try {
    service->ModifierInfoExportCasIdProduit({true, DEIP_Kosmos, "", "https://x", false});
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Le numéro de l'établissement ne doit pas être vide.");
  }
  EXPECT_FALSE(mrv->Blocs().TachesAuto->GetInfoExportCasIdProduit().RechercheParIdProduit);

  // A list without a school base has no such service.
  TProxiesServicesLocauxMrv sansBase(nullptr, nullptr);
  EXPECT_FALSE(sansBase.ProxyRecense(IServiceParametresTachesAuto::IID));
}

}  // namespace
}  // namespace calvane
