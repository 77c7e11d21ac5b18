/*
 * Checks that a base made by the server lists its competence, exam and family services, then uses
 * some of them to create, refuse and delete rows. Calls go through the proxies and results are
 * read from the base's tables, which shows that both work on the same data. The list is attached
 * to the base before the first service call and detached at the end, while both still exist.
 */
#include <gtest/gtest.h>

#include <memory>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/familles/TableMrv_Famille.h"
#include "schooldata/notation/ServiceLivretScolaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/competences/ServiceMrv_Competence.h"
#include "services/competences/ServiceMrv_ElementPilierDeCompetence.h"
#include "services/competences/ServiceMrv_Palier.h"
#include "services/competences/ServiceMrv_PilierDeCompetence.h"
#include "services/familles/ServiceMrv_Famille.h"
#include "services/familles/ServiceMrv_SousFamille.h"
#include "services/interfaces/familles/ServiceRelationFamille.h"
#include "services/interfaces/notation/ServiceEnseignementLivretScolaire.h"
#include "services/interfaces/notation/ServiceEvaluationLivretScolaire.h"
#include "services/interfaces/notation/ServiceInfosLivretScolaireEleve.h"
#include "services/interfaces/notation/ServiceJeuCoefficient.h"
#include "services/notation/ServiceMrv_ItemLivretScolaire.h"
#include "services/notation/ServiceMrv_NoteExamen.h"
#include "services/structure/ServiceMrv_RelationClassePilierDeCompetence.h"
#include "storage/tables/competences/ServiceInfosBrevetEleve.h"
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"
#include "storage/tables/competences/ServiceSousItem.h"
#include "storage/tables/niveaux/ServiceExamenScolaire.h"
#include "storage/tables/notation/ServiceCorrespondanceLivretScolaire.h"

namespace calvane {
namespace {

// The server's start-up registrations give every school base it makes its own competence tree,
// pillar, exam, coefficient and family services, reached in the base's list by their interfaces.
TEST(FabriquesServicesCompetencesMrv, EachBaseGetsItsCompetenceTreeExamAndFamilyServices) {
  EnregistrerUnitesServeur();
  TInstanciateurBaseServeurHttp instanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> base;
  TRef<TRuzBase> image;
  instanciateur.InstancierBase(1, base, image);
  // The list is built on the image that InstancierBase has just filled, so the two lines cannot
  // change places.
  TProxiesServicesLocauxMrv locale(nullptr, static_cast<IInterface*>(image.get()));
  // Each interface is checked without stopping at the first gap, and the failure message carries
  // the identifier, so one run names all the services that are not listed.
  for (const TGUID& iid : {IServicePilierDeCompetence::IID,
                           IServicePalier::IID,
                           IServiceCompetence::IID,
                           IServiceElementPilierDeCompetence::IID,
                           IServiceSousItem::IID,
                           IServiceRelationClassePilierDeCompetence::IID,
                           IServiceRelationElevePilierDeCompetence::IID,
                           IServiceInfosBrevetEleve::IID,
                           IServiceExamenScolaire::IID,
                           IServiceNoteExamen::IID,
                           IServiceJeuCoefficient::IID,
                           IServiceFamille::IID,
                           IServiceSousFamille::IID,
                           IServiceRelationFamille::IID,
                           IServiceItemLivretScolaire::IID,
                           IServiceEvaluationLivretScolaire::IID,
                           IServiceInfosLivretScolaireEleve::IID,
                           IServiceEnseignementLivretScolaire::IID,
                           IServiceLivretScolaire::IID,
                           IServiceCorrespondanceLivretScolaire::IID})
    EXPECT_TRUE(locale.ProxyRecense(iid)) << iid.Texte();

  TSetupBaseXi::SetServices(*base, &locale);
  const TRef<IServicePilierDeCompetence> piliers =
      locale.GetProxyParInterface<IServicePilierDeCompetence>();
  ASSERT_TRUE(piliers);
  uint32_t pilier = 0;
  // The call writes the new row's number into its last argument, and that number is then looked up
  // directly in the base's table.
  piliers->Creer("Langues", "LV", "ESSAI-LV", 40, OCPIL_Utilisateur, false, pilier);
  EXPECT_EQ(TableDeBase<TXiPilierDeCompetence>(*base).Donnees(pilier).Code, "ESSAI-LV");
  // Order 0 is below the lowest accepted value, while 40 passed above. The name and code are new,
  // so they do not repeat those of the first pillar.
  EXPECT_THROW(piliers->Creer("Zéro", "Z", "ESSAI-Z", 0, OCPIL_Utilisateur, false, pilier),
               EOrdrePlusPetitQueUn);

  uint32_t famille = 0, sousFamille = 0, membre = 0;
  // The family is created for the single kind FAM_Eleve, which the refused link below relies on.
  locale.GetProxyParInterface<IServiceFamille>()->Creer("Internes", TypeGenresFamille{FAM_Eleve},
                                                        famille);
  locale.GetProxyParInterface<IServiceSousFamille>()->Creer("Garçons", famille, sousFamille);
  // The sub-family belongs to a family of FAM_Eleve, so a FAM_Salle member must be refused. The
  // exception's type is left open here, unlike the pillar's, so a change of type would not fail
  // this test.
  EXPECT_ANY_THROW(locale.GetProxyParInterface<IServiceRelationFamille>()->Creer(
      sousFamille, FAM_Salle, 1, membre));
  // The family still has its sub-family at this point: having one does not block the deletion.
  // Only the family's own row is checked afterwards.
  locale.GetProxyParInterface<IServiceFamille>()->Supprimer(famille);
  EXPECT_FALSE(TableDeBase<TXiFamille>(*base).ArticleExiste(famille));
  // The list is a local declared after the base and is destroyed before it, so the base must not
  // keep its address.
  TSetupBaseXi::SetServices(*base, nullptr);
}

}  // namespace
}  // namespace calvane
