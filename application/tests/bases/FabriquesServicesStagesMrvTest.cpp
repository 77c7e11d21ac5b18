// Every school base the server makes lists the internship and tutor services, and their
// cascades reach one another through the base's list: a session deleted there takes its class
// links, a tutor made there gets its accounts from the accounts' queries.

#include <gtest/gtest.h>

#include <memory>

#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/BaseServeurEssai.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "services/responsables/ImplServiceMrv_MaitreDeStage.h"
#include "services/stages/ServicesStages.h"

namespace calvane {
namespace {

// The fixture joins the base and its list in both directions: the list makes services over the
// base, and the base is told about the list, which lets one service's cascade find another
// service.
class FabriquesServicesStagesMrv : public testing::Test {
 protected:
  FabriquesServicesStagesMrv() {
    EnregistrerUnitesServeur();
    // The server object is built in the constructor's body, after the registrations. As a direct
    // member it would be built before the body runs, when the list would find nothing registered.
    FServeur = std::make_unique<essai::TBaseServeurEssai>();
    TSetupBaseXi::SetServices(*FServeur->FBase, FServeur->FLocale.get());
  }
  // The base is given a plain pointer to the list. It is cleared here because FServeur, which owns
  // both, is destroyed only after this body has run.
  ~FabriquesServicesStagesMrv() override { TSetupBaseXi::SetServices(*FServeur->FBase, nullptr); }
  template <class X>
  X& Table() {
    return TableDeBase<X>(*FServeur->FBase);
  }
  // Services come from the base's list and are not constructed directly, so each test also goes
  // through the registrations.
  template <class I>
  TRef<I> Service() {
    return FServeur->FLocale->GetProxyParInterface<I>();
  }

  std::unique_ptr<essai::TBaseServeurEssai> FServeur;
};

TEST_F(FabriquesServicesStagesMrv, EachBaseListsEveryInternshipService) {
  size_t nombre = 0;
  // PourChaque calls the lambda once for each service type, passing the type as the template
  // argument S; no object of that type is needed to read its interface.
  TServicesStagesMrv::PourChaque([&]<class S>() {
    using I = typename S::TypeInterface;
    ++nombre;
    EXPECT_EQ(TRegistreInterfacesInvocables::Trouver(I::IID), &I::Table()) << I::Table().Nom;
    EXPECT_TRUE(FServeur->FLocale->ProxyRecense(I::IID)) << I::Table().Nom;
  });
  // The count is exact, so adding or removing a service in TServicesStagesMrv means changing this
  // number too.
  EXPECT_EQ(nombre, 10u);
}

TEST_F(FabriquesServicesStagesMrv, ASessionDeletedThroughTheServerBaseTakesItsClassLinks) {
  uint32_t type = 0;
  Service<IServiceTypeDeStage>()->Creer("Découverte", type);
  TypeSessionDeStage mars = Table<TXiSessionDeStage>().NouvelArticle();
  mars.Libelle = "Mars";
  mars.NumeroTypeDeStage = type;
  uint32_t session = 0;
  Service<IServiceSessionDeStage>()->CreerSurModele(mars, session);
  auto& classes = Table<TXiClasse>();
  TypeClasse classe = classes.NouvelArticle();
  // A row made straight in the table gets its identifier by hand. The constraints row is created
  // before the class, because the class stores the number that this creation returns.
  classe.Ident = classes.NouvelIdent();
  classe.Nom = "2A";
  auto& contraintes = Table<TXiContraintesClasse>();
  TypeContraintesClasse contrainte = contraintes.NouvelArticle();
  contrainte.Ident = contraintes.NouvelIdent();
  // The qualified name runs TCustomXi's own Creer, whatever the table's class declares under that
  // name.
  classe.NumeroContraintes = contraintes.TCustomXi::Creer(&contrainte);
  const uint32_t numeroClasse = classes.TCustomXi::Creer(&classe);
  ASSERT_NE(numeroClasse, 0u);
  uint32_t lien = 0;
  Service<IServiceRelationSessionDeStageRessource>()->Creer(session, Classe, numeroClasse, lien);
  // The link must exist first; otherwise its absence after the deletion would prove nothing.
  ASSERT_TRUE(Table<TXiRelationSessionDeStageRessource>().ArticleExiste(lien));

  // Only the session is named in this call. The link row disappears through the service's cascade,
  // which is what the last check looks for.
  Service<IServiceSessionDeStage>()->Supprimer(session);
  EXPECT_FALSE(Table<TXiSessionDeStage>().ArticleExiste(session));
  EXPECT_FALSE(Table<TXiRelationSessionDeStageRessource>().ArticleExiste(lien));
}

TEST_F(FabriquesServicesStagesMrv, ATutorMadeThroughTheServerBaseHasItsTwoAccounts) {
  ASSERT_TRUE(FServeur->FLocale->ProxyRecense(IServiceMaitreDeStage::IID));
  auto& entreprises = Table<TXiEntreprise>();
  TypeEntreprise entreprise = entreprises.NouvelArticle();
  entreprise.Ident = entreprises.NouvelIdent();
  entreprise.RaisonSociale = "Garage";
  const uint32_t garage = entreprises.TCustomXi::Creer(&entreprise);
  ASSERT_NE(garage, 0u);
  uint32_t tuteur = 0;
  Service<IServiceMaitreDeStage>()->Creer(garage, "Bernard", "Paul", tuteur);
  // The row is copied, not referred to, so its account numbers can still be read after the tutor
  // has been deleted below.
  const TypeMaitreDeStage ligne = Table<TXiMaitreDeStage>().Donnees(tuteur);
  EXPECT_TRUE(Table<TXiAuthentifiant>().ArticleExiste(ligne.NumeroAuthentifiant));
  EXPECT_TRUE(Table<TXiAuthentifiant>().ArticleExiste(ligne.NumeroAuthentifiantENT));
  // Zero means no account here: creation fills the other two numbers and leaves this one empty.
  EXPECT_EQ(ligne.NumeroAuthentifiantCAS, 0u);
  Service<IServiceMaitreDeStage>()->Supprimer(tuteur);
  EXPECT_FALSE(Table<TXiMaitreDeStage>().ArticleExiste(tuteur));
  EXPECT_FALSE(Table<TXiAuthentifiant>().ArticleExiste(ligne.NumeroAuthentifiantENT));
}

}  // namespace
}  // namespace calvane
