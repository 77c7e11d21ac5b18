// The server's start-up registrations give every school base it makes its assessment, grade,
// appraisal, mention and weighting services, each found in the base's list by its interface,
// under the proxy the service declared with the rows its parameters carry; the repair that
// gives unweighted assessments the coefficient 1 reaches the assessment service.

#include <gtest/gtest.h>

#include <memory>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/notation/ServiceRelationPeriodeNotationEleve.h"
#include "services/notation/ImplServiceMrv_Appreciation.h"
#include "services/notation/ImplServiceMrv_Devoir.h"
#include "services/notation/ImplServiceMrv_NoteDEleve.h"
#include "services/notation/ServiceMrv_MasqueNote.h"
#include "services/notation/ServiceMrv_RelationDevoirService.h"
#include "services/notation/ServiceMrv_RelationProfMetaMatiere.h"
#include "storage/tables/notation/ServiceMention.h"
#include "storage/tables/notation/ServicePonderation.h"
#include "storage/tables/releves/ServiceBulletin.h"
#include "transport/services/SerialisateurNumeroArticle.h"

namespace calvane {
namespace {

struct TBaseServeurNotationEssai {
  TBaseServeurNotationEssai() {
    Instanciateur.InstancierBase(1, Base, Image);
    Image->InstancierPourVersion(TypeVersion{24, 0, 0, 0}, false);
    Locale =
        std::make_unique<TProxiesServicesLocauxMrv>(nullptr, static_cast<IInterface*>(Image.get()));
  }

  TInstanciateurBaseServeurHttp Instanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> Base;
  TRef<TRuzBase> Image;
  std::unique_ptr<TProxiesServicesLocauxMrv> Locale;
};

TEST(FabriquesServicesNotationMrv, EachBaseGetsItsAssessmentAndGradeServices) {
  EnregistrerUnitesServeur();
  EXPECT_EQ(TRegistreInterfacesInvocables::Trouver(IServiceDevoir::IID), &IServiceDevoir::Table());
  TBaseServeurNotationEssai essai;
  TProxiesServicesLocauxMrv& locale = *essai.Locale;
  for (const TGUID& guid :
       {IServiceDevoir::IID, IServiceDevoirServeur::IID, IServiceNoteDEleve::IID,
        IServiceMasqueNote::IID, IServiceRelationDevoirService::IID,
        IServiceRelationProfMetaMatiere::IID, IServiceAppreciation::IID, IServiceMention::IID,
        IServicePonderation::IID, IServiceRelationPeriodeNotationEleve::IID,
        IServiceBulletin::IID})
    EXPECT_TRUE(locale.ProxyRecense(guid)) << guid.Texte();
  const TRef<IServiceDevoir> devoirs = locale.GetProxyParInterface<IServiceDevoir>();
  EXPECT_NE(dynamic_cast<TServiceDevoir*>(devoirs.get()), nullptr);

  // An assessment travels by Ident.
  auto* proxy =
      dynamic_cast<TProxyGeneriqueServiceInvocable*>(locale.GetProxy(IServiceDevoir::IID).get());
  ASSERT_NE(proxy, nullptr);
  auto* numero =
      dynamic_cast<TSerialisateurNumeroArticle*>(proxy->GetInfoServiceInvocable()
                                                     ->GetInfoMethodeDeNom("Supprimer")
                                                     ->GetSerialisateurParametre("ANumeroDevoir")
                                                     .get());
  ASSERT_NE(numero, nullptr);
  EXPECT_EQ(numero->Table(), TableDeBaseSiPresente<TXiDevoir>(*essai.Base));
  // The correction document is handed out under the special authorisation 12.
  EXPECT_EQ(IServiceDevoirServeur::Table().MethodeDeNom("RecupererCorrige")->AutorisationsSpeciales,
            12u);
}

}  // namespace
}  // namespace calvane
