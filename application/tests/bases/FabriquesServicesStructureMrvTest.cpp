// The server's start-up registrations give every school base it makes its pupils' service, its
// modification-dates service and its services of partitions, class parts and the links between
// parts, each found in the base's list by its interface, under the proxy the service declared
// with the rows its parameters carry.

#include <gtest/gtest.h>

#include <memory>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "services/relations/ImplServiceMrv_RelationPartiesDeClasse.h"
#include "services/structure/ImplServiceMrv_MEF.h"
#include "services/structure/ImplServiceMrv_ModificationRessource.h"
#include "services/structure/ImplServiceMrv_PartieDeClasse.h"
#include "services/structure/ImplServiceMrv_Partition.h"
#include "services/structure/ImplServiceMrv_PreselectionSemaine.h"
#include "shared/resultats/ExceptionsServices.h"
#include "transport/services/SerialisateurNumeroArticle.h"

namespace calvane {
namespace {

struct TBaseServeurStructureEssai {
  TBaseServeurStructureEssai() {
    Instanciateur.InstancierBase(1, Base, Image);
    // The stored tables, as a loaded base has them, to which row numbers are bound.
    Image->InstancierPourVersion(TypeVersion{24, 0, 0, 0}, false);
    Locale =
        std::make_unique<TProxiesServicesLocauxMrv>(nullptr, static_cast<IInterface*>(Image.get()));
  }

  // The base image keeps its instantiator: it goes last.
  TInstanciateurBaseServeurHttp Instanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> Base;
  TRef<TRuzBase> Image;
  std::unique_ptr<TProxiesServicesLocauxMrv> Locale;
};

TEST(FabriquesServicesStructureMrv, EachBaseGetsThePupilsAndModificationDatesServices) {
  EnregistrerUnitesServeur();
  EXPECT_EQ(TRegistreInterfacesInvocables::Trouver(IServiceEleve::IID), &IServiceEleve::Table());
  EXPECT_EQ(TRegistreInterfacesInvocables::Trouver(IServiceModificationRessource::IID),
            &IServiceModificationRessource::Table());

  TBaseServeurStructureEssai essai;
  TProxiesServicesLocauxMrv& locale = *essai.Locale;
  ASSERT_TRUE(locale.ProxyRecense(IServiceEleve::IID));
  ASSERT_TRUE(locale.ProxyRecense(IServicePhotoEleve::IID));
  ASSERT_TRUE(locale.ProxyRecense(IServiceModificationRessource::IID));
  EXPECT_TRUE(locale.ProxyRecense(IServiceRelationPartiesDeClasse::IID));
  EXPECT_TRUE(locale.ProxyRecense(IServicePartition::IID));
  EXPECT_TRUE(locale.ProxyRecense(IServicePartieDeClasse::IID));
  const TRef<IServiceEleve> eleve = locale.GetProxyParInterface<IServiceEleve>();
  ASSERT_TRUE(eleve);
  EXPECT_NO_THROW(eleve->AffecterPhoto(4242, nullptr)) << "a missing pupil gets no photo";

  // The proxy is the service's own, which knows that a pupil travels by Ident.
  auto* proxy =
      dynamic_cast<TProxyGeneriqueServiceInvocable*>(locale.GetProxy(IServiceEleve::IID).get());
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(proxy->GetTypesDeClient(), 10);
  auto* numero =
      dynamic_cast<TSerialisateurNumeroArticle*>(proxy->GetInfoServiceInvocable()
                                                     ->GetInfoMethodeDeNom("Supprimer")
                                                     ->GetSerialisateurParametre("ANumeroEleve")
                                                     .get());
  ASSERT_NE(numero, nullptr);
  EXPECT_EQ(numero->Table(), TableDeBaseSiPresente<TXiEleve>(*essai.Base));

  // The modification dates are kept by the service that runs in this process.
  const TRef<IServiceModificationRessource> marques =
      locale.GetProxyParInterface<IServiceModificationRessource>();
  EXPECT_NE(dynamic_cast<TServiceModificationRessource*>(marques.get()), nullptr);
}

TEST(FabriquesServicesStructureMrv, EachBaseGetsItsCurriculaAndWeekPreselectionServices) {
  EnregistrerUnitesServeur();
  EXPECT_EQ(TRegistreInterfacesInvocables::Trouver(IServiceMEF::IID), &IServiceMEF::Table());
  TBaseServeurStructureEssai essai;
  const TRef<IServiceMEF> mefs = essai.Locale->GetProxyParInterface<IServiceMEF>();
  ASSERT_TRUE(mefs);
  EXPECT_NE(dynamic_cast<TServiceMEF*>(mefs.get()), nullptr);
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
      essai.Locale->GetProxy(IServiceMEF::IID).get());
  ASSERT_NE(proxy, nullptr);
  auto* numero =
      dynamic_cast<TSerialisateurNumeroArticle*>(proxy->GetInfoServiceInvocable()
                                                     ->GetInfoMethodeDeNom("Supprimer")
                                                     ->GetSerialisateurParametre("ANumeroMEF")
                                                     .get());
  ASSERT_NE(numero, nullptr);
  EXPECT_EQ(numero->Table(), TableDeBaseSiPresente<TXiMEF>(*essai.Base));

  const TRef<IServicePreselectionSemaine> preselections =
      essai.Locale->GetProxyParInterface<IServicePreselectionSemaine>();
  EXPECT_NE(dynamic_cast<TServicePreselectionSemaine*>(preselections.get()), nullptr);
}

}  // namespace
}  // namespace calvane
