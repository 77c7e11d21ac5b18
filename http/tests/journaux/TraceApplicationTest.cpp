/*
 * Checks the lines written to the application trace for exclusive-mode and server-link events. The
 * object under test attaches to one or two event managers when constructed, turns each event into
 * a line for the trace, and detaches when destroyed. The tests raise events straight through the
 * managers and compare the lines kept in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "http/journaux/GestionEvenementsPourTraceApplicationServeurHttp.h"

namespace calvane {
namespace {

// The application trace, its lines kept in memory.
class TTraceEnMemoire : public TJournalHttpPeriodiqueSimple {
 public:
  TTraceEnMemoire()
      : TJournalHttpPeriodiqueSimple("TraceApplicationEssai", false, 0, false, false, true, "") {}
  // Lines stop here instead of going to a file, which is why the empty path given above is enough;
  // they arrive without a time stamp.
  void EcrireLigne(const std::string& ATexte) override { Lignes.push_back(ATexte); }
  std::vector<std::string> Lignes;
};

// The application's and the link's event managers, as the exclusive-mode manager and the
// data-server connection raise their events through them.
class TraceApplicationTest : public ::testing::Test {
 protected:
  // An inactive trace receives nothing, so each test starts with it on.
  void SetUp() override { FTrace->SetActif(true); }

  template <class E>
  void Declencher(TGestionnaireInvocateursMultiples& AGestionnaire, E AEvenement) {
    // The type of the event selects the invoker through its signature. Handlers take a reference,
    // so the event is received by value to give them a named object to bind to.
    AGestionnaire.InvocateurDeMethode<void(E&)>()->GetInvocateur()(AEvenement);
  }

  // Both managers belong to the fixture and so outlive the local object that is given their
  // addresses.
  TGestionnaireInvocateursMultiples FAppli;
  TGestionnaireInvocateursMultiples FCS;
  TRef<TTraceEnMemoire> FTrace = Creer<TTraceEnMemoire>();
};

TEST_F(TraceApplicationTest, EachEventOfTheApplicationAndOfTheLinkGivesItsLine) {
  TGestionEvenementsPourTraceApplicationServeurHttp gestion(&FAppli, FTrace.get(), &FCS);
  // Each value can be followed into its line: true gives VRAI, 12 gives #12, 1 is the action and
  // 34 the requester, while 56 is not written.
  Declencher(FAppli, TEvenementChangementModeExclusif{true, TypeGenreProcess::GP_ServeurHttp, 12,
                                                      false, 1, 34, 56});
  Declencher(FAppli,
             TEvenementChangementVerrouModeExclusif{false, TypeGenreProcess::GP_Serveur, 0});
  Declencher(FCS, TEvenementConnexionServeur{true, 3, 4});
  Declencher(FCS, TEvenementDeconnexionServeur{false, 3, 4});
  Declencher(FCS,
             TEvenementDeconnexionApplicatif{3, TypeModeDeconnexionApplicatif::MDA_Silencieux, 0});
  // The silent cause is written between angle brackets, this one without.
  Declencher(FCS, TEvenementDeconnexionApplicatif{
                      3, TypeModeDeconnexionApplicatif::MDA_AdresseIpBlacklistee, 0});
  Declencher(FCS,
             TEvenementErreurSocketTCP{TypeEvenementErreurSocket::EES_Connexion, 10061, 0, "192.0.2.1", ""});
  EXPECT_EQ(FTrace->Lignes,
            (std::vector<std::string>{
                "Changement mode exclusif (ME=VRAI Process=ServeurHttp #12 Validation=FAUX "
                "Action=1 Demandeur=34)",
                "Changement verrou mode exclusif (Verrou=FAUX Process=Serveur #0)",
                "Connecté au serveur",
                "Deconnecté du serveur",
                "Déconnexion applicatif (cause = <Silencieux>)",
                "Déconnexion applicatif (cause = AdresseIpBlacklistee)",
                "Erreur réseau (Event = Connect ; Code = 10061)",
            }));
}

TEST_F(TraceApplicationTest, NothingIsWrittenOnceDestroyedNorWhileTheTraceIsOff) {
  {
    TGestionEvenementsPourTraceApplicationServeurHttp gestion(&FAppli, FTrace.get(), &FCS);
    FTrace->SetActif(false);
    Declencher(FCS, TEvenementConnexionServeur{true, 1, 2});
    // Switched on again before the block ends, so the events raised after the destruction would
    // show if the object were still attached.
    FTrace->SetActif(true);
  }
  Declencher(FCS, TEvenementConnexionServeur{true, 1, 2});
  Declencher(FAppli, TEvenementChangementVerrouModeExclusif{true, TypeGenreProcess::GP_Client, 7});
  EXPECT_TRUE(FTrace->Lignes.empty());
}

TEST_F(TraceApplicationTest, WithoutTheLinkOnlyTheApplicationEventsAreTraced) {
  // A null link is accepted: the event raised on the other manager then has no listener and leaves
  // no line.
  TGestionEvenementsPourTraceApplicationServeurHttp gestion(&FAppli, FTrace.get(), nullptr);
  Declencher(FCS, TEvenementConnexionServeur{true, 1, 2});
  Declencher(FAppli, TEvenementChangementVerrouModeExclusif{true, TypeGenreProcess::GP_Client, 7});
  EXPECT_EQ(FTrace->Lignes,
            (std::vector<std::string>{
                "Changement verrou mode exclusif (Verrou=VRAI Process=Client #7)"}));
}

}  // namespace
}  // namespace calvane
