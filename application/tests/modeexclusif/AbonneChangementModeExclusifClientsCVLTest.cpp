/*
 * Drives the subscriber that reloads the base after exclusive mode ends, by raising mode events
 * through an invoker manager and reading one shared trace of journal lines and reloads. The
 * subscriber's components are lambdas over the fixture's fields, so a test can change the
 * pending-order flag or the mode state between events and the next check sees it. Deferred work is
 * stepped by hand with TraiterSuivant. The last tests compare the trace texts alone and need no
 * fixture.
 */
#include <gtest/gtest.h>

#include "application/modeexclusif/AbonneChangementModeExclusifClientsCVL.h"
#include "application/tests/modeexclusif/ModeExclusifEssai.h"
#include "foundation/objet/ServicesApplication.h"
#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {
namespace {

using P = TypeGenreProcess;

class AbonneChangementModeExclusif : public ::testing::Test {
 protected:
  // The loop is installed before the subscriber is built, and the destructor undoes this in
  // reverse order. The lambdas capture this, so FAbonne must not outlive the fields they read.
  AbonneChangementModeExclusif() {
    TServicesApplication::Installer(&FBoucle);
    TComposantsChangementModeExclusif composants;
    composants.IdentConnexionServeur = [] { return 7; };
    composants.OrdreEnAttente = [this] { return FOrdreEnAttente; };
    composants.TcpActif = [] { return true; };
    composants.RechargerBase = [this] { FTrace.push_back("recharger"); };
    composants.Journal = [this](const std::string& ALigne) { FTrace.push_back(ALigne); };
    composants.Etat = FEtat;
    composants.TraitementsDifferes = FDifferes;
    FAbonne = std::make_unique<TAbonneChangementModeExclusifClientsCVL>(FGestionnaire,
                                                                        std::move(composants));
  }
  ~AbonneChangementModeExclusif() override {
    FAbonne.reset();
    TServicesApplication::Installer(nullptr);
  }
  void Notifier(bool AMode, P AGenre, bool AValider, int32_t ADemandeur) {
    // Client number 3 and action 0 are fixed for all events; the journal line shows them as "#3"
    // and "Changement manuel".
    TEvenementChangementModeExclusif evenement{AMode, AGenre, 3, AValider, 0, ADemandeur, 1};
    FGestionnaire.InvocateurDeMethode<void(TEvenementChangementModeExclusif&)>()->GetInvocateur()(
        evenement);
  }

  TBouclePrincipale FBoucle;
  TGestionnaireInvocateursMultiples FGestionnaire;
  TRef<essai::TModeExclusifEssai> FEtat = Creer<essai::TModeExclusifEssai>();
  TRef<TGestionTraitementDiffere> FDifferes = Creer<TGestionTraitementDiffere>();
  bool FOrdreEnAttente = false;
  std::vector<std::string> FTrace;
  std::unique_ptr<TAbonneChangementModeExclusifClientsCVL> FAbonne;
};

// No order waits here, so the reload happens within the notification itself, after the journal
// line and without any TraiterSuivant.
TEST_F(AbonneChangementModeExclusif, AValidatedEndReloadsTheBase) {
  Notifier(false, P::GP_Serveur, true, 12);
  EXPECT_EQ(FTrace, (std::vector<std::string>{
                        "Changement mode exclusif (ME=FAUX Process=Serveur #3 Validation=VRAI "
                        "Action=Changement manuel Demandeur=12)",
                        "recharger"}));
}

TEST_F(AbonneChangementModeExclusif,
       AChangeOfTheServersOwnConnectionIsNeitherJournalledNorApplied) {
  // The requester, 7, is the number IdentConnexionServeur returns. With 12, as in the test above,
  // the same event is journalled and applied.
  Notifier(false, P::GP_Serveur, true, 7);
  EXPECT_TRUE(FTrace.empty());
}

TEST_F(AbonneChangementModeExclusif, ADesktopClientsModeIsJournalledButNotApplied) {
  Notifier(false, P::GP_Client, true, 12);
  ASSERT_EQ(FTrace.size(), 1u);
  EXPECT_NE(FTrace[0].find("Process=Client"), std::string::npos);
}

// Each event misses one condition for a reload: the first is not validated, the second is
// validated while the state still reports exclusive mode. Journal lines are expected, so only
// "recharger" is counted.
TEST_F(AbonneChangementModeExclusif, NoReloadWithoutValidationOrWhileExclusiveModeLasts) {
  Notifier(false, P::GP_Serveur, false, 12);
  FEtat->FModeExclusif = true;
  Notifier(false, P::GP_Serveur, true, 12);
  EXPECT_EQ(std::count(FTrace.begin(), FTrace.end(), "recharger"), 0);
}

TEST_F(AbonneChangementModeExclusif, WhileAnOrderWaitsTheReloadComesAfterItsAnswer) {
  FOrdreEnAttente = true;
  Notifier(false, P::GP_Serveur, true, 12);
  EXPECT_TRUE(FAbonne->ChangementModeEnCours());
  // The order still waits during this pass, so the change has to stay queued for the second
  // TraiterSuivant to find it.
  FDifferes->TraiterSuivant();
  EXPECT_EQ(std::count(FTrace.begin(), FTrace.end(), "recharger"), 0);
  FOrdreEnAttente = false;
  FDifferes->TraiterSuivant();
  EXPECT_EQ(FTrace.back(), "recharger");
  EXPECT_FALSE(FAbonne->ChangementModeEnCours());
}

TEST_F(AbonneChangementModeExclusif, TheDeferredChangeOutlivingTheSubscriberDoesNothing) {
  FOrdreEnAttente = true;
  Notifier(false, P::GP_Serveur, true, 12);
  FAbonne.reset();
  // With the order answered, the subscriber's absence is all that can still hold back the reload.
  // The queue belongs to the fixture and so outlives the subscriber.
  FOrdreEnAttente = false;
  FDifferes->TraiterSuivant();
  EXPECT_EQ(std::count(FTrace.begin(), FTrace.end(), "recharger"), 0);
}

struct CasTraceModeExclusif {
  TEvenementChangementModeExclusif Evenement;
  const char* Attendu;
};

class TraceModeExclusif : public ::testing::TestWithParam<CasTraceModeExclusif> {};

TEST_P(TraceModeExclusif, OneLinePerChangeOfMode) {
  EXPECT_EQ(TexteTraceChangementModeExclusif(GetParam().Evenement), GetParam().Attendu);
}

// The client number appears only for a client: the HTTP server case carries 9 but its text names
// no process. The action is written when it is not 0, or when the end is validated, as in the
// third case, where action 0 gives "changement manuel".
INSTANTIATE_TEST_SUITE_P(
    Cas, TraceModeExclusif,
    ::testing::Values(
        CasTraceModeExclusif{{true, P::GP_Serveur, 0, false, 0, 4, 1},
                             "Passage en mode exclusif du Serveur ; demandeur : #4"},
        CasTraceModeExclusif{{true, P::GP_Client, 9, false, 1, 9, 1},
                             "Passage en mode exclusif du Client #9 (Action=changement de "
                             "connexion) ; demandeur : #9"},
        CasTraceModeExclusif{
            {false, P::GP_Client, 9, true, 0, 2, 1},
            "Retour au mode normal du Client #9 (en validant Action=changement manuel) ; "
            "demandeur : #2"},
        CasTraceModeExclusif{{false, P::GP_ServeurHttp, 9, false, 0, 2, 1},
                             "Retour au mode normal ; demandeur : #2"}));

TEST(TraceVerrouModeExclusif, ALockForClientZeroIsForAllClients) {
  EXPECT_EQ(TexteTraceChangementVerrouModeExclusif({true, P::GP_Client, 0}),
            "Verrouillage mode exclusif de tous les Clients");
  EXPECT_EQ(TexteTraceChangementVerrouModeExclusif({false, P::GP_Client, 5}),
            "Deverrouillage mode exclusif du Client #5");
  EXPECT_EQ(TexteTraceChangementVerrouModeExclusif({true, P::GP_Serveur, 0}),
            "Verrouillage mode exclusif du Serveur");
}

}  // namespace
}  // namespace calvane
