// The server's start-up registrations give every school base the forecast structures' service
// and the links of the forecast, under proxies that carry their rows as rows, and the
// specialities' links, and the towns' service with its count of uses for local callers.

#include <gtest/gtest.h>

#include <memory>

#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/BaseServeurEssai.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/stockage/RuzBase.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/previsionnel/ImplServiceMrv_StructurePRV.h"
#include "services/previsionnel/ServicesPrevisionnel.h"
#include "services/referentiels/ImplServiceMrv_Ville.h"
#include "services/sites/ServicesReferentiels.h"
#include "storage/tables/orientation/ServiceRelationSpecialiteEtablissement.h"
#include "storage/tables/orientation/ServiceRelationSpecialiteOption.h"
#include "transport/services/SerialisateurNumeroArticle.h"

namespace calvane {
namespace {

TEST(FabriquesServicesPrevisionnelMrv, EachBaseGetsTheForecastStructuresAndLinks) {
  EnregistrerUnitesServeur();
  EXPECT_EQ(TRegistreInterfacesInvocables::Trouver(IServiceStructurePRV::IID),
            &IServiceStructurePRV::Table());
  essai::TBaseServeurEssai serveur;
  TProxiesServicesLocauxMrv& locale = *serveur.FLocale;

  for (const TGUID& guid :
       {IServiceStructurePRV::IID, IServiceRelationStructureMatiereMEF::IID,
        IServiceRelationStructureServiceClassePrev::IID,
        IServiceRelationServicePrevisionnelMatiereMEF::IID,
        IServiceRelationSpecialiteEtablissement::IID, IServiceRelationSpecialiteOption::IID,
        IServiceVille::IID, IServiceIntegriteVille::IID, IServiceZone::IID, IServiceTrajetSite::IID,
        IServiceStatut::IID, IServiceStatutEleve::IID, IServiceSymptomeMedical::IID,
        IServiceTypeInterventionInfirmerie::IID, IServiceGenreEtablissement::IID,
        IServiceProvenance::IID, IServiceSequence::IID, IServiceSequenceHoraire::IID})
    EXPECT_TRUE(locale.ProxyRecense(guid)) << guid.Texte();
  const TRef<IServiceStructurePRV> structures = locale.GetProxyParInterface<IServiceStructurePRV>();
  EXPECT_NE(dynamic_cast<TServiceStructurePRV*>(structures.get()), nullptr);
  // The count of a town's uses reaches the town service through the base's local list.
  EXPECT_NE(
      dynamic_cast<TServiceVille*>(locale.GetProxyParInterface<IServiceIntegriteVille>().get()),
      nullptr);

  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
      locale.GetProxy(IServiceStructurePRV::IID).get());
  ASSERT_NE(proxy, nullptr);
  const struct {
    const char* Methode;
    const char* Parametre;
    const TXiClientServeur_* Table;
  } numeros[] = {{"CalculerNombreStructures", "ATableauStructures.Elements",
                  TableDeBaseSiPresente<TXiStructurePRV>(*serveur.FBase)},
                 {"ModifierNombreGroupes", "ANumeroStructurePRV",
                  TableDeBaseSiPresente<TXiStructurePRV>(*serveur.FBase)},
                 {"CreerDeRelationMatiereMEF", "ANumeroRelationMatiereMEF",
                  TableDeBaseSiPresente<TXiRelationMatiereMEF>(*serveur.FBase)}};
  for (const auto& attendu : numeros) {
    auto* numero = dynamic_cast<TSerialisateurNumeroArticle*>(
        proxy->GetInfoServiceInvocable()
            ->GetInfoMethodeDeNom(attendu.Methode)
            ->GetSerialisateurParametre(attendu.Parametre)
            .get());
    ASSERT_NE(numero, nullptr) << attendu.Methode << " " << attendu.Parametre;
    EXPECT_EQ(numero->Table(), attendu.Table) << attendu.Methode;
  }
}

}  // namespace
}  // namespace calvane
