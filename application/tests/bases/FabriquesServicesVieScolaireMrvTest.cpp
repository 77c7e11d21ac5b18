#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_RelationAbsenceRessourceProf.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "services/interfaces/absences/ServiceRelationAbsenceRessourceProf.h"
#include "services/interfaces/viescolaire/ServiceActeurDossier.h"
#include "services/interfaces/viescolaire/ServiceCommunication.h"
#include "services/interfaces/viescolaire/ServiceCorrespondance.h"
#include "services/interfaces/viescolaire/ServiceDepersonnalisation.h"
#include "services/interfaces/viescolaire/ServiceDossier.h"
#include "services/interfaces/viescolaire/ServiceLieuDossier.h"
#include "services/interfaces/viescolaire/ServiceObjetDossier.h"
#include "services/interfaces/viescolaire/ServiceObservationIndividuEleve.h"
#include "storage/tables/absences/ServiceAbsenceRessource.h"

namespace calvane {
namespace {

// A school base made by the server's start-up registrations, with its local list.
class FabriquesServicesVieScolaireMrv : public testing::Test {
 protected:
  FabriquesServicesVieScolaireMrv() {
    EnregistrerUnitesServeur();
    FInstanciateur.InstancierBase(1, FBase, FImage);
  }
  ~FabriquesServicesVieScolaireMrv() override {
    FLocale.reset();
    FImage.Reset();
  }
  void SetUp() override {
    ASSERT_TRUE(FBase);
    FLocale = std::make_unique<TProxiesServicesLocauxMrv>(nullptr,
                                                          static_cast<IInterface*>(FImage.get()));
  }
  void TearDown() override { FLocale->Vider(); }

  TInstanciateurBaseServeurHttp FInstanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> FBase;
  TRef<TRuzBase> FImage;
  std::unique_ptr<TProxiesServicesLocauxMrv> FLocale;
};

// The server's start-up registrations give every school base its school-life file, subject,
// place, actor, communication, observation and correspondence services and the purge, found in
// the base's local list by their interfaces and working on that base's tables.
TEST_F(FabriquesServicesVieScolaireMrv, TheServerMakesTheFileServicesAndThePurgeOnEachBase) {
  for (const TGUID& guid : {IServiceDossier::IID, IServiceObjetDossier::IID,
                            IServiceLieuDossier::IID, IServiceActeurDossier::IID,
                            IServiceCommunication::IID, IServiceObservationIndividuEleve::IID,
                            IServiceCorrespondance::IID, IServiceDepersonnalisation::IID})
    EXPECT_TRUE(FLocale->ProxyRecense(guid)) << guid.Texte();

  const TRef<IServiceObjetDossier> objets = FLocale->GetProxyParInterface<IServiceObjetDossier>();
  const TRef<IServiceLieuDossier> lieux = FLocale->GetProxyParInterface<IServiceLieuDossier>();
  ASSERT_TRUE(objets && lieux);
  TypeObjetDossier objet;
  objet.Libelle = "Retards répétés";
  uint32_t numeroObjet = 0;
  objets->Creer(objet, numeroObjet);
  objets->ModifierLibelle(numeroObjet, "Retards");
  EXPECT_EQ(TableDeBase<TXiObjetDossier>(*FBase).Donnees(numeroObjet).Libelle, "Retards");
  uint32_t lieu = 0;
  lieux->Creer(LD_VieScolaire, "Cour", lieu);
  lieux->Supprimer(lieu);
  EXPECT_FALSE(TableDeBase<TXiLieuDossier>(*FBase).ArticleExiste(lieu));

  // The purge is there through its proxy; the pupils' absences it starts with are the data
  // server's, outside this list.
  EXPECT_TRUE(FLocale->GetProxyParInterface<IServiceDepersonnalisation>());
}

// The outings' links to their teachers are a service of each base beside the resource absences
// that make them: a missing link is refused, alone or in an array.
TEST_F(FabriquesServicesVieScolaireMrv, EachBaseHasTheOutingsTeacherLinks) {
  EXPECT_TRUE(FLocale->ProxyRecense(IServiceAbsenceRessource::IID));
  const TRef<IServiceRelationAbsenceRessourceProf> liens =
      FLocale->GetProxyParInterface<IServiceRelationAbsenceRessourceProf>();
  ASSERT_TRUE(liens);
  EXPECT_ANY_THROW(liens->Supprimer(0));
  EXPECT_ANY_THROW(liens->Supprimer(12345));
  const TRef<IResultat> resultat = liens->SupprimerTableau({12345}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
}

// An array deletion of outing links reports its failures only: the links that go are not
// counted, so a caller asking for the result whatever happens reads no success.
TEST_F(FabriquesServicesVieScolaireMrv, TheOutingsTeacherLinksDeletedOverAnArrayCountNoSuccess) {
  const TRef<IServiceRelationAbsenceRessourceProf> liens =
      FLocale->GetProxyParInterface<IServiceRelationAbsenceRessourceProf>();
  ASSERT_TRUE(liens);
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
  const auto professeur = [&](uint32_t AIdent, const char* ANom) {
    TypeProfesseur ligne = professeurs.NouvelArticle();
    ligne.Ident = AIdent;
    ligne.Nom = ANom;
    return professeurs.TCustomXi::Creer(&ligne);
  };
  const uint32_t martin = professeur(900001, "MARTIN");
  const uint32_t durand = professeur(900002, "DURAND");
  auto& absences = TableDeBase<TXiAbsenceRessource>(*FBase);
  TypeAbsenceRessource absence{0, 1, 1, 0, TypeGenreRessource::Professeur, martin, ""};
  const uint32_t sortie = absences.TCustomXi::Creer(&absence);
  uint32_t premier = 0, second = 0;
  liens->Creer(sortie, martin, premier);
  liens->Creer(sortie, durand, second);
  auto& table = TableDeBase<TXiRelationAbsenceRessourceProf>(*FBase);
  ASSERT_TRUE(table.ArticleExiste(premier));
  ASSERT_TRUE(table.ArticleExiste(second));

  const TRef<IResultat> resultat =
      liens->SupprimerTableau({premier, 12345, second}, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_FALSE(table.ArticleExiste(premier));
  EXPECT_FALSE(table.ArticleExiste(second));
  auto* tableau = dynamic_cast<IResultatOperationTableau*>(resultat.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 0);
  EXPECT_EQ(tableau->ArticlesEnErreur(), std::vector<uint32_t>{12345});
}

}  // namespace
}  // namespace calvane
