// A start of the real server on the stand-in's demonstration base, as scripts/demo makes it: the
// base's local list holds every service class it creates, the binding with the data server
// shares every fixed interface, and the journals name nothing missing.

#include "application/tests/serveur/EspacesServeurHttpEssai.h"
#include "services/administration/ServiceMrv_GestionImportation.h"
#include "services/interfaces/cours/ServiceCoursBasNiveau.h"
#include "services/interfaces/personnels/ServiceRelationItemNiveauPersonnel.h"
#include "storage/tables/absences/ServiceAbsenceRessource.h"
#include "transport/client/ProxiesBaseCliente.h"
#include "transport/client/RoutageServicesBase.h"

namespace calvane::espaces_essai {
namespace {

TMachineAEtatsServeurHttp& MachineServeur() {
  return *dynamic_cast<TMachineAEtatsServeurHttp*>(
      TSingletonDictionnaireExtensions::Extension<IMachineAEtatsClientQuelm>().get());
}

TEST_F(EspacesApplicationServeurHttpBaseDemo, AStartOnTheDemonstrationBaseMissesNoService) {
  TRuzBase& image = *MachineServeur().BaseAffichee();
  TListeProxiesServicesInvocables* cliente = image.GetServicesCourants();
  ASSERT_NE(dynamic_cast<TProxiesBaseCliente*>(cliente), nullptr);
  for (const TGUID& service : KInterfacesServicesToujoursServeur)
    EXPECT_TRUE(cliente->ProxyRecense(service)) << service.Texte();
  for (const TGUID& service : KInterfacesServicesToujoursLocales)
    EXPECT_TRUE(cliente->ProxyRecense(service)) << service.Texte();
  image.EntrerModeLocal();
  TListeProxiesServicesInvocables* locale = image.GetServicesCourants();
  for (const TGUID& service :
       {IServiceGestionImportation::IID, IServiceRelationItemNiveauPersonnel::IID,
        IServiceCoursBasNiveau::IID, IServiceCorrectionAbsenceRessource::IID})
    EXPECT_TRUE(locale->ProxyRecense(service)) << service.Texte();
  image.SortirModeLocal();
  const std::string journaux =
      TexteJournaux(std::filesystem::path(FApplication->DossierDonnees()) / "Journaux");
  EXPECT_EQ(journaux.find("Service local non disponible"), std::string::npos) << journaux;
  EXPECT_EQ(journaux.find("Service non recensé pour la liaison"), std::string::npos) << journaux;
}

}  // namespace
}  // namespace calvane::espaces_essai
