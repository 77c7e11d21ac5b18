// The classes invited to a meeting session: a link needs its class and its session, a deletion
// needs its link and the array deletion counts none; bringing the meetings up to date goes
// through the meetings' service, whose refusal takes the new link back.

#include <gtest/gtest.h>

#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/rencontres/TableMrv_RelationClasseSessionRencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/rencontres/ImplServiceMrv_Rencontre_Direct.h"
#include "services/structure/ImplServiceMrv_RelationClasseSessionRencontre.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Holds a session, two classes and the two services that a link goes through: the one under test
// and the meetings' service that it calls.
class RelationClasseSessionRencontre : public testing::Test {
 protected:
  RelationClasseSessionRencontre() {
    FService = TServiceInvocable::CreerService<TServiceRelationClasseSessionRencontre>(
        FListe, *FImage.Ruz, *FEssai.FBase);
    // Not kept in a member: the link service finds it through FListe when it has the meetings
    // updated.
    TServiceInvocable::CreerService<TServiceRencontreDirect>(FListe, *FImage.Ruz, *FEssai.FBase);
    // Gives the base a pointer to the fixture's list, which the destructor has to take back while
    // the list still exists.
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    auto& sessions = FEssai.Table<TXiSessionRencontre>();
    TypeSessionRencontre session = sessions.NouvelArticle();
    // Set by hand, since the row is created below by the base class's Creer, named explicitly so
    // that the version of the session table is bypassed.
    session.Ident = 900001;
    session.Libelle = "Rencontres parents-professeurs";
    FSession = sessions.TCustomXi::Creer(&session);
    FClasse = FEssai.NouvelleClasse("6A");
    FAutreClasse = FEssai.NouvelleClasse("6B");
  }
  // The base lets go of the list before the list is emptied; in the other order it would for a
  // moment point to services already released.
  ~RelationClasseSessionRencontre() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }
  TXiRelationClasseSessionRencontre& Liens() {
    return FEssai.Table<TXiRelationClasseSessionRencontre>();
  }

  essai::TBaseXiMrvEssai FEssai;
  // Declared after FEssai because it is built on its base. Members are destroyed in reverse order,
  // so the image goes before the base.
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceRelationClasseSessionRencontre> FService;
  uint32_t FSession = 0, FClasse = 0, FAutreClasse = 0;
};

TEST_F(RelationClasseSessionRencontre, ALinkNeedsItsClassAndItsSession) {
  // Checked here because a fatal assertion cannot be used in the fixture's constructor; with no
  // session the refusals below would prove nothing.
  ASSERT_NE(FSession, 0u);
  uint32_t lien = 0;
  FService->Creer(FClasse, FSession, lien);
  ASSERT_NE(lien, 0u);
  EXPECT_EQ(Liens().ClassesDeSession(FSession), std::vector<uint32_t>{FClasse});
  const int32_t avant = Liens().ListeNumeros().Count();
  uint32_t refuse = 0;
  EXPECT_ANY_THROW(FService->Creer(4242, FSession, refuse));
  // This class has no link yet, so the unknown session is the only reason for the refusal.
  EXPECT_ANY_THROW(FService->Creer(FAutreClasse, 4242, refuse));
  // A refused creation leaves no row behind, whichever of the two ends was missing.
  EXPECT_EQ(Liens().ListeNumeros().Count(), avant);
}

TEST_F(RelationClasseSessionRencontre, TheArrayDeletionCountsNoSuccess) {
  uint32_t premier = 0, second = 0;
  FService->Creer(FClasse, FSession, premier);
  FService->Creer(FAutreClasse, FSession, second);
  // A single deletion throws on an unknown number, 0 included, while the array deletion below
  // reports it in its result.
  EXPECT_THROW(FService->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(FService->Supprimer(4242), EExceptionArticleInexistant);

  // The unknown number sits in the middle, so the deletion of the second link proves that the loop
  // went on after the error.
  const TRef<IResultat> resultat =
      FService->SupprimerTableau({premier, 4242, second}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(resultat);
  // Two links are deleted and the count is still 0. The list of rows in error is what separates
  // 4242 from the others.
  EXPECT_EQ(dynamic_cast<IResultatOperationTableau*>(resultat.get())->NombreSucces(), 0);
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{4242});
  EXPECT_FALSE(Liens().ArticleExiste(premier));
  EXPECT_FALSE(Liens().ArticleExiste(second));
}

// The meetings' service completes the session's meetings for a class that joined it; the link
// stays.
TEST_F(RelationClasseSessionRencontre, AJoiningClassHasTheMeetingsServiceUpdateTheSession) {
  uint32_t lien = 0;
  // Creates the link and then calls the meetings' service; the number returned must be that of the
  // one link the session holds.
  FService->CreerEtActualiserRencontres(FClasse, FSession, lien);
  EXPECT_NE(lien, 0u);
  EXPECT_EQ(Liens().RelationsDeSession(FSession), std::vector<uint32_t>{lien});
  // Even with the option to continue after an error, an unknown session is thrown and not gathered
  // in a result.
  EXPECT_ANY_THROW(
      FService->CreerTableauEtActualiserRencontres({FClasse}, 4242, OOT_ContinuerSiErreur))
      << "an unknown session";
}

TEST(ServiceMrvRelationClasseSessionRencontreTable, SlotsOfTheMeetingSessionClassService) {
  // The table is filled by this registration, so it has to come before the comparison.
  EnregistrerServiceRelationClasseSessionRencontre();
  essai::VerifierEmplacements(IServiceRelationClasseSessionRencontre::Table(),
                              "{C358259E-BC7C-46A3-B2B7-5A7005B48076}",
                              {"CreerTableauEtActualiserRencontres", "Creer",
                               "CreerEtActualiserRencontres", "Supprimer", "SupprimerTableau"});
}

}  // namespace
}  // namespace calvane
