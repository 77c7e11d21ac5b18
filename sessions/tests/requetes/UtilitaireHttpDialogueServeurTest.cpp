/*
 * Drives the web-write dialogue with no real data server behind it: entries go in through
 * SaisieTrelvix, the test double keeps them in Recues, and each test plays the server by calling
 * ReceptionReponseSaisieTrelvix. The outcome is then fetched as a browser would, either by
 * repeating the request (DemandeClientReponseServeur) or, for a session with polling, from its
 * queue. Expiry is tested by advancing the shared clock and calling NettoyerPileAttente. Journal
 * lines are compared as exact text, so a change of wording or spacing in the dialogue breaks tests
 * here. The debug tests also write real files to the temporary folder and switch an option shared
 * beyond the fixture, which they put back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <filesystem>
#include <fstream>

#include "foundation/invocation/InvocateurMultiple.h"
#include "foundation/objet/OptionsLibrairies.h"
#include "http/tests/EchangeEssai.h"
#include "platform/fichiers/FichierPrive.h"
#include "sessions/tests/requetes/RequetesEssai.h"

namespace calvane {
namespace {

using TGenreDialogue = TypeGenreEspace;

// Each test gets a fresh fixture, hence a fresh dialogue whose first entry is number 1; the
// journal texts with "IDSaisie : 1" depend on that. The default session is teacher 5's, number
// 1001, without polling, so its answers stay in the dialogue until they are claimed or expire.
class DialogueSaisie : public ::testing::Test {
 protected:
  void SetUp() override {
    // Nothing below hands this journal to the dialogue, yet the tests read the dialogue's lines
    // from it.
    FJournal = Creer<TJournalRequetesEssai>("Saisie");
    FBlackList = Creer<TBlackListRequetesEssai>();
    FDialogue = std::make_unique<TDialogueRequetesEssai>(&FEvenements, FBlackList, FHorloge);
    FSession = SessionRequetesEssai(TGenreDialogue::Espace_Professeur, 5, FHorloge, 1001);
    FEvenements.InvocateurDeMethode<void(TExpirationSaisieHttp&)>()->Abonner(
        TPtrMethode<void(TExpirationSaisieHttp&)>::De<&DialogueSaisie::SurExpiration>(this));
  }
  // Left to member order, the dialogue would outlive FSession and FExpirations, which are declared
  // after it. Releasing it here means it goes while everything it or the expiry handler may touch
  // still exists.
  void TearDown() override { FDialogue.reset(); }

  // Copies the two numbers out of the event, session first and entry second, which is the order
  // the expiry test compares.
  void SurExpiration(TExpirationSaisieHttp& AEvenement) {
    FExpirations.emplace_back(AEvenement.NumeroSession, AEvenement.IdSaisie);
  }

  // Sends one entry of the session; answers its identifier (0 when refused).
  uint32_t Saisir(bool AAttendre = true, const std::string& AIdClient = "c1",
                  int64_t ATailleMax = 1000, TParametresHttpSessionMrv* ASession = nullptr) {
    // The signature names member 5 even when another session is passed, so the sessions differ by
    // their own number and user, not by the root. The call dies when this method returns: whatever
    // a later answer needs, the dialogue must have kept for itself.
    TAppelRequeteEssai appel(ASession ? *ASession : *FSession, "SaisieNotes",
                             RacineSigneeEssai(5, 3), FHorloge);
    uint32_t identifiant = 0;
    // The "1" is what the journal lines show as GenreSaisie.
    bool envoye = FDialogue->SaisieTrelvix(*appel.Parametres, AAttendre, ATailleMax, "1", AIdClient,
                                           true, identifiant);
    // A failed sending has already been given a number, as its journal line shows, so the returned
    // flag decides and not the identifier.
    return envoye ? identifiant : 0;
  }
  // An empty debug folder of that name, the session's.
  std::filesystem::path DossierDebugVide(const std::string& ANom) {
    // The name is fixed, so files left by a run that stopped before its own removal would be
    // counted again; hence the removal first. The folder itself is not created here, only named to
    // the session.
    const std::filesystem::path dossier = std::filesystem::temp_directory_path() / ANom;
    std::filesystem::remove_all(dossier);
    FSession->FDossierDebug = dossier.string();
    return dossier;
  }
  // What the session's polling queue hands the browser's next poll.
  static std::optional<boost::json::object> Sonder(TParametresHttpSessionMrv& ASession) {
    // The session must have been made with AAvecPolling set, since FPolling is null otherwise. The
    // result stays empty if the poll has nothing to hand over at once.
    TRequeteEssai requete;
    requete.Verbe = "POST";
    requete.Cible = "/polling";
    TRef<TEchangeConnexionHttp> connexion = EchangeEssai(requete);
    std::optional<boost::json::object> reponse;
    ASession.FPolling->Traiter(*connexion, reponse);
    return reponse;
  }
  // Only the length matters to the size checks; the content is filler.
  static std::unique_ptr<TFluxSerialisable> Fichier(size_t ATaille) {
    auto flux = std::make_unique<TFluxSerialisable>();
    flux->WriteBuffer(std::string(ATaille, 'x'));
    return flux;
  }

  // The expiry limits are tested to the millisecond, so the tests rely on this clock standing
  // still between calls to Avancer. It and FEvenements are declared before the dialogue that is
  // built on them.
  THorlogeEssai FHorloge;
  TGestionnaireInvocateursMultiples FEvenements;
  TRef<TJournalRequetesEssai> FJournal;
  TRef<TBlackListRequetesEssai> FBlackList;
  std::unique_ptr<TDialogueRequetesEssai> FDialogue;
  TRef<TParametresHttpSessionMrv> FSession;
  std::vector<std::pair<uint32_t, uint32_t>> FExpirations;
};

// A refusal in exclusive mode must not consume a number: the calls give 1, 2, refused, then 3.
// Uploads are refused in that mode as well.
TEST_F(DialogueSaisie, EntriesAreNumberedFromOneAndExclusiveModeUsesNoNumber) {
  EXPECT_EQ(Saisir(), 1u);
  EXPECT_EQ(Saisir(false), 2u);
  FDialogue->SetModeExclusif(true);
  EXPECT_EQ(Saisir(), 0u);
  EXPECT_FALSE(FDialogue->AjouterPieceJointe("c9", "f", 1001, Fichier(3)));
  FDialogue->SetModeExclusif(false);
  EXPECT_EQ(Saisir(), 3u);
  // The refused entry never reached the server, so index 2 holds entry 3. Entry 2 was sent without
  // waiting, which leaves 1 and 3 pending.
  ASSERT_EQ(FDialogue->Recues.size(), 3u);
  EXPECT_EQ(FDialogue->Recues[1].IdSaisie, 2u);
  EXPECT_FALSE(FDialogue->Recues[1].AttendreReponse);
  EXPECT_EQ(FDialogue->Recues[2].Session, 1001u);
  // Only the entries that wait are kept.
  EXPECT_EQ(FDialogue->GetNbrSaisiesEnAttente(), 2u);
  // The two spaces after the identifier belong to the expected text.
  EXPECT_EQ(FJournal->Lignes.front(),
            "SaisieAvecReponse - GenreSaisie : 1 - IDSaisie : 1  - Session : 1001 - "
            "IDClientLeger : c1");
}

TEST_F(DialogueSaisie, EntryTextIsTheRequestRoot) {
  Saisir();
  std::optional<boost::json::object> texte = TJSONUtilitaire::Parse(FDialogue->Recues[0].JSON);
  ASSERT_TRUE(texte);
  // Compared as parsed objects, so the order of the keys in the text sent does not matter.
  EXPECT_EQ(*texte, RacineSigneeEssai(5, 3));
}

TEST_F(DialogueSaisie, TheRepeatGetsTheAnswerOnceItCameAndOnlyOnce) {
  uint32_t id = Saisir();
  // Set to the opposite of what is expected, so that the check proves the call writes it; detruire
  // below starts true for the same reason.
  bool fin = true;
  std::string parametres;
  std::optional<boost::json::object> reponse;
  // The returned flag tells whether an answer is delivered, and fin whether the browser should
  // give up: false and false means ask again, false and true means there is nothing left to wait
  // for.
  EXPECT_FALSE(FDialogue->DemandeClientReponseServeur(id, 1001, fin, parametres, reponse));
  EXPECT_FALSE(fin) << "still waiting";
  bool detruire = true;
  EXPECT_TRUE(FDialogue->ReceptionReponseSaisieTrelvix(id, 1001, detruire,
                                                       R"({"Reponse":{"ok":1}})", FSession.get()));
  EXPECT_FALSE(detruire);
  EXPECT_EQ(FDialogue->GetNbrSaisiesEnAttente(), 1u) << "kept for the repeat without polling";
  EXPECT_TRUE(FDialogue->DemandeClientReponseServeur(id, 1001, fin, parametres, reponse));
  EXPECT_FALSE(fin);
  ASSERT_TRUE(reponse);
  EXPECT_EQ(boost::json::serialize(*reponse), R"({"Reponse":{"ok":1}})");
  // The repeat also gets back the text of the entry as it was sent.
  EXPECT_EQ(parametres, FDialogue->Recues[0].JSON);
  EXPECT_EQ(FDialogue->GetNbrSaisiesEnAttente(), 0u);
  EXPECT_FALSE(FDialogue->DemandeClientReponseServeur(id, 1001, fin, parametres, reponse));
  EXPECT_TRUE(fin) << "unknown once taken";
}

// The data server may answer while the entry's call still waits for its acknowledgement: the
// answer is kept for the repeat all the same.
TEST_F(DialogueSaisie, AnAnswerArrivingWhileTheEntryIsSentIsKept) {
  bool recue = false;
  // Runs inside EnvoyerSaisie, before SaisieTrelvix has returned. The entry must therefore be
  // registered as pending before it is sent; otherwise this answer would find no entry and be
  // lost.
  FDialogue->PendantEnvoi = [&](uint32_t ANumeroSession, uint32_t AIdSaisie) {
    bool detruire = false;
    recue = FDialogue->ReceptionReponseSaisieTrelvix(AIdSaisie, ANumeroSession, detruire,
                                                     R"({"Reponse":{"ok":1}})", nullptr);
  };
  const uint32_t id = Saisir();
  ASSERT_NE(id, 0u);
  // Checked after the call because the answer was taken during it; true proves the entry was
  // already known at that moment.
  EXPECT_TRUE(recue);
  bool fin = true;
  std::string parametres;
  std::optional<boost::json::object> reponse;
  EXPECT_TRUE(FDialogue->DemandeClientReponseServeur(id, 1001, fin, parametres, reponse));
  ASSERT_TRUE(reponse);
  EXPECT_EQ(boost::json::serialize(*reponse), R"({"Reponse":{"ok":1}})");
}

TEST_F(DialogueSaisie, AnotherSessionNamingTheEntryGetsNothingAndTheEntryStays) {
  uint32_t id = Saisir();
  bool detruire = false;
  FDialogue->ReceptionReponseSaisieTrelvix(id, 1001, detruire, R"({"Reponse":{}})", nullptr);
  bool fin = false;
  std::string parametres;
  std::optional<boost::json::object> reponse;
  // Session 2002 is told the wait is over, exactly as for an unknown entry, and receives neither
  // the answer nor the entry's text. The last call shows that this attempt did not use up the
  // answer.
  EXPECT_FALSE(FDialogue->DemandeClientReponseServeur(id, 2002, fin, parametres, reponse));
  EXPECT_TRUE(fin);
  EXPECT_FALSE(reponse);
  EXPECT_TRUE(parametres.empty());
  EXPECT_TRUE(FDialogue->DemandeClientReponseServeur(id, 1001, fin, parametres, reponse));
}

TEST_F(DialogueSaisie, UnansweredEntryExpiresAfterThirtySeconds) {
  uint32_t id = Saisir();
  // The limit is strict: at 30 s the entry stays, at 30.001 s it goes. Expiry happens in the
  // clean-up call, not when the clock moves.
  FHorloge.Avancer(30);
  FDialogue->NettoyerPileAttente();
  EXPECT_EQ(FDialogue->GetNbrSaisiesEnAttente(), 1u) << "exactly 30 s is not yet expired";
  FHorloge.Avancer(0.001);
  FDialogue->NettoyerPileAttente();
  EXPECT_EQ(FDialogue->GetNbrSaisiesEnAttente(), 0u);
  EXPECT_EQ(FExpirations, (std::vector<std::pair<uint32_t, uint32_t>>{{1001, id}}));
  EXPECT_EQ(FJournal->Lignes.back(),
            "  [Expiration Saisie] (Pas de reponse du serveur) : GenreSaisie : 1 - IDSaisie : 1");
  // An answer that comes after expiry is refused, and the journal line has no GenreSaisie because
  // the entry that carried it is gone.
  bool detruire = false;
  EXPECT_FALSE(FDialogue->ReceptionReponseSaisieTrelvix(id, 1001, detruire, "{}", nullptr));
  EXPECT_EQ(FJournal->Lignes.back(),
            " -> ReceptionReponseSaisieTrelvix (Saisie expirée) : IDSaisie : 1 - Session : 1001");
}

TEST_F(DialogueSaisie, RepeatAfterThirtySecondsEndsTheWait) {
  uint32_t id = Saisir();
  // No clean-up is run here: the repeat itself notices that 31 s exceeds the limit, ends the wait
  // and removes the entry. Unlike a request from another session, it still receives the entry's
  // text.
  FHorloge.Avancer(31);
  bool fin = false;
  std::string parametres;
  std::optional<boost::json::object> reponse;
  EXPECT_FALSE(FDialogue->DemandeClientReponseServeur(id, 1001, fin, parametres, reponse));
  EXPECT_TRUE(fin);
  EXPECT_FALSE(parametres.empty());
  EXPECT_EQ(FDialogue->GetNbrSaisiesEnAttente(), 0u);
}

TEST_F(DialogueSaisie, AnsweredButUnclaimedEntryExpiresWithTheAnswerNoted) {
  uint32_t id = Saisir();
  bool detruire = false;
  // Having an answer does not exempt an entry from expiry. The journal tells the two cases apart,
  // since here the server did its part and only the browser never came back.
  FDialogue->ReceptionReponseSaisieTrelvix(id, 1001, detruire, R"({"Reponse":{}})", nullptr);
  FHorloge.Avancer(31);
  FDialogue->NettoyerPileAttente();
  EXPECT_EQ(FJournal->Lignes.back(),
            "  [Expiration Saisie] (avec reponse du serveur) : GenreSaisie : 1 - IDSaisie : 1");
}

TEST_F(DialogueSaisie, WithPollingTheReportIsQueuedAndTheEntryForgotten) {
  // Same number as FSession but with a polling queue. The dialogue finds that queue through the
  // session passed with the answer, so both calls below are given this one.
  TRef<TParametresHttpSessionMrv> session =
      SessionRequetesEssai(TGenreDialogue::Espace_Professeur, 5, FHorloge, 1001, true);
  uint32_t id = Saisir(true, "c1", 1000, session.get());
  bool detruire = false;
  EXPECT_TRUE(FDialogue->ReceptionReponseSaisieTrelvix(
      id, 1001, detruire, R"({"Reponse":{"v":2},"Erreur_Saisie":true})", session.get()));
  // Once the report is queued no repeat is needed, so the entry is dropped at once, unlike in a
  // session without polling.
  EXPECT_EQ(FDialogue->GetNbrSaisiesEnAttente(), 0u);
  std::optional<boost::json::object> reponse = Sonder(*session);
  ASSERT_TRUE(reponse);
  // The identifier travels as a string, and the error flag is merged into the content of "Reponse"
  // rather than set beside it.
  EXPECT_EQ(
      boost::json::serialize(*reponse),
      R"({"T":[{"T":"ReponseSaisie","C":{"id":"1","donnees":{"v":2,"_erreurSaisie_":true}}}]})");
}

TEST_F(DialogueSaisie, CriticalErrorOfKindTwoEndsTheSessionAndIsTraced) {
  uint32_t id = Saisir();
  bool detruire = false;
  // Kind 2 asks for the session to be destroyed and reports an event to the blacklist. In
  // "Reponse_Log" the number 3 is skipped, as only strings are journalled, and the entry's own
  // text closes the trace.
  FDialogue->ReceptionReponseSaisieTrelvix(
      id, 1001, detruire,
      R"({"Reponse_Log":["a",3,"b"],"Erreur_Critique":{"L":"chiffrement","G":2}})", nullptr);
  EXPECT_TRUE(detruire);
  ASSERT_EQ(FBlackList->Evenements.size(), 1u);
  EXPECT_EQ(FBlackList->Evenements[0].first, "10.0.0.7");
  EXPECT_EQ(FBlackList->Evenements[0].second,
            TypeEvenementAccesSurSite::E_A_ChiffrementRessourceIncorrect);
  EXPECT_EQ(
      FJournal->Lignes.back(),
      " -> ReceptionReponseSaisieTrelvix : GenreSaisie : 1 - IDSaisie : 1 - Session : 1001"
      "\r\n    LOG - a\r\n    LOG - b\r\n    TraiterSaisie> [Erreur Critique] chiffrement;\r\n" +
          FDialogue->Recues[0].JSON + "\r\n");
  // Kind 1 neither ends the session nor adds an event; detruire still holds true from the first
  // answer, so false here proves it was rewritten.
  uint32_t autre = Saisir();
  FDialogue->ReceptionReponseSaisieTrelvix(autre, 1001, detruire,
                                           R"({"Erreur_Critique":{"L":"x","G":1}})", nullptr);
  EXPECT_FALSE(detruire);
  EXPECT_EQ(FBlackList->Evenements.size(), 1u);
}

TEST_F(DialogueSaisie, ReportCarriesTheEntryErrors) {
  // Without "Reponse" there is no report, even when the error flag is set, and a false flag adds
  // nothing. In the last case "x" is kept, {"G":0} becomes the text given by MessageErreur,
  // {"G":3} yields an empty text and is dropped, and 7 is dropped as neither text nor object.
  struct {
    const char* Reponse;
    const char* Rapport;  // empty: none
  } cas[] = {
      {R"({"Erreur_Saisie":true})", ""},
      {R"({"Reponse":{"a":1}})", R"({"a":1})"},
      {R"({"Reponse":{"a":1},"Erreur_Saisie":false})", R"({"a":1})"},
      {R"({"Reponse":{},"Erreur_Saisie":true,"Messages_Erreur":["x",{"G":0},{"G":3},7]})",
       R"({"_erreurSaisie_":true,"_messagesErreur_":["x","Vous n'avez pas les droits"]})"},
  };
  for (const auto& c : cas) {
    std::optional<boost::json::object> rapport =
        FDialogue->GetJSONReponseSaisie(*TJSONUtilitaire::Parse(c.Reponse));
    if (std::string(c.Rapport).empty()) {
      EXPECT_FALSE(rapport) << c.Reponse;
    } else {
      ASSERT_TRUE(rapport) << c.Reponse;
      EXPECT_EQ(boost::json::serialize(*rapport), c.Rapport);
    }
  }
}

TEST_F(DialogueSaisie, UploadsGoWithTheirEntryWithinTheSizeAllowed) {
  ASSERT_TRUE(FDialogue->AjouterPieceJointe("c1", "petit", 1001, Fichier(10)));
  // The clean-up below runs at 340 s: past the 300 s limit for the first upload, but only 100 s
  // after the second. Both files survive because the limit runs from the latest upload under the
  // same client identifier.
  FHorloge.Avancer(240);
  ASSERT_TRUE(FDialogue->AjouterPieceJointe("c1", "gros", 1001, Fichier(2000)));
  EXPECT_EQ(FJournal->Lignes.back(),
            "AjouterPieceJointe - Session : 1001 - IDClientLeger : c1 - "
            "Taille PJ : 2000");
  FHorloge.Avancer(100);
  FDialogue->NettoyerPileAttente();
  // Two files count as one, since the number is that of the groups waiting under a client
  // identifier.
  EXPECT_EQ(FDialogue->GetNbrPiecesJointesEnAttente(), 1u) << "the second upload refreshed it";
  // With 1000 allowed, the 10 bytes pass and the 2000 are dropped, while the entry itself is still
  // sent. The oversized file does not stay waiting either.
  Saisir(true, "c1", 1000);
  EXPECT_EQ(FDialogue->Recues.back().Fichiers, std::vector<std::string>{"petit"});
  EXPECT_EQ(FDialogue->GetNbrPiecesJointesEnAttente(), 0u);
  EXPECT_NE(std::find(FJournal->Lignes.begin(), FJournal->Lignes.end(),
                      "piece jointe supprimée : superieur à la taille autorisée"),
            FJournal->Lignes.end());

  FDialogue->AjouterPieceJointe("c2", "f", 1001, Fichier(1));
  // A maximum of 0 means the request accepts no files at all; they are discarded with a journal
  // line of their own and the entry goes without them.
  Saisir(true, "c2", 0);
  EXPECT_TRUE(FDialogue->Recues.back().Fichiers.empty());
  EXPECT_NE(std::find(FJournal->Lignes.begin(), FJournal->Lignes.end(),
                      "Pieces jointes assignée non autorisé sur la requete"),
            FJournal->Lignes.end());
}

// The client chooses its entry identifiers: another session naming the same one takes none of
// the files, which wait for their own session's entry.
TEST_F(DialogueSaisie, AnEntryTakesOnlyTheFilesItsOwnSessionUploaded) {
  ASSERT_TRUE(FDialogue->AjouterPieceJointe("c1", "copie", 1001, Fichier(10)));
  TRef<TParametresHttpSessionMrv> autre =
      SessionRequetesEssai(TGenreDialogue::Espace_Professeur, 7, FHorloge, 1002);
  // Same client identifier "c1" but session 1002: files must be matched on both, or this entry
  // would carry off a file of session 1001.
  Saisir(true, "c1", 1000, autre.get());
  EXPECT_TRUE(FDialogue->Recues.back().Fichiers.empty());
  EXPECT_EQ(FDialogue->GetNbrPiecesJointesEnAttente(), 1u);
  Saisir(true, "c1", 1000);
  EXPECT_EQ(FDialogue->Recues.back().Fichiers, std::vector<std::string>{"copie"});
}

TEST_F(DialogueSaisie, UnclaimedUploadsGoAfterFiveMinutes) {
  FDialogue->AjouterPieceJointe("c3", "f", 1001, Fichier(1));
  // Just past the limit of 300 s, with no second upload to refresh it.
  FHorloge.Avancer(300.001);
  FDialogue->NettoyerPileAttente();
  EXPECT_EQ(FDialogue->GetNbrPiecesJointesEnAttente(), 0u);
  EXPECT_EQ(
      FJournal->Lignes.back(),
      "  [Expiration Piece jointe] Une piece jointe n'a pas été demandée - IDClientLeger : c3");
}

TEST_F(DialogueSaisie, SendingFailureIsJournalledAndAnsweredFalse) {
  // The double throws before recording anything. The dialogue must catch this, withdraw the entry
  // from those waiting and answer false, so that the caller never waits for a reply that cannot
  // come.
  FDialogue->EchecEnvoi = true;
  EXPECT_EQ(Saisir(), 0u);
  EXPECT_EQ(FDialogue->GetNbrSaisiesEnAttente(), 0u);
  EXPECT_EQ(FJournal->Lignes.back(),
            "Exception SaisieAvecReponse - GenreSaisie : 1 - IDSaisie : 1 - IDClientLeger : c1");
}

// With the libraries' debug option, a request writes its root, its parameters XML and its
// reply under the session's debug folder, and an entry its parameters under "Saisies", all
// owner-only; the requests that carry a password, and any request with the option off, write
// nothing.
TEST_F(DialogueSaisie, DebugFilesOfTheRequestsAndEntriesGoToTheSessionsDebugFolder) {
  namespace fs = std::filesystem;
  const fs::path dossier = DossierDebugVide("calvane-debug-requetes-essai");
  // The option is shared beyond this test, so its value is kept and put back. The checks made
  // while it is on are EXPECT and not ASSERT, so a failing one does not leave the test before
  // that.
  const bool debug = OptionsLibrairies().debug;
  const auto appeler = [&](const std::string& ANom, bool ASaisie) {
    TAppelRequeteEssai appel(*FSession, ANom, RacineSigneeEssai(5, 3, "<P><L/></P>"), FHorloge);
    uint32_t identifiant = 0;
    if (ASaisie)
      EXPECT_TRUE(
          FDialogue->SaisieTrelvix(*appel.Parametres, false, 1000, "1", "c1", false, identifiant));
    appel.Terminer();
  };
  // Runs before the option is turned on; the final count of files leaves no room for anything it
  // might write.
  appeler("ListeEleves", false);
  OptionsLibrairies().debug = true;
  appeler("SaisieNotes", true);
  appeler("SaisieMotDePasse", true);
  appeler("Authentification", false);
  // The publisher's login and password, and the recovery's new password.
  appeler("ConnexionNathan", false);
  appeler("RecupererInfosConnexion", false);
  // A password accepted for forwarding stays out of the copy, whatever the request's name and
  // wherever it lies, and so does a key.
  {
    boost::json::object racine = RacineSigneeEssai(5, 3);
    // One marker value is placed at the top level, in a nested object and in an array, under names
    // that differ in case and form, so a single search of the files finds any leak. The request's
    // own name is not one that is excluded, so only the filtering of fields can keep the marker
    // out.
    racine["donnees"] = {{"nouveauMDP_CONTROLE", "EnClair1"},
                         {"autre", 1},
                         {"motDePasse", "EnClair1"},
                         {"compte", {{"ancienMDP", "EnClair1"}, {"Login", "lea"}}},
                         {"liste", boost::json::array{{{"Password", "EnClair1"}}}},
                         {"Cle", "EnClair1"}};
    TAppelRequeteEssai appel(*FSession, "SaisieCompte", racine, FHorloge);
    uint32_t identifiant = 0;
    EXPECT_TRUE(
        FDialogue->SaisieTrelvix(*appel.Parametres, false, 1000, "1", "c2", false, identifiant));
    appel.Terminer();
  }
  OptionsLibrairies().debug = debug;

  const fs::path requetes = dossier / "Requetes";
  for (const fs::path& fichier :
       {requetes / "SaisieNotes.json", requetes / "SaisieNotes.xml",
        requetes / "SaisieNotesReponse.json", requetes / "Saisies" / "SaisieNotes.json",
        requetes / "Saisies" / "SaisieNotes.xml"}) {
    EXPECT_TRUE(fs::exists(fichier)) << fichier;
    EXPECT_EQ(ModeFichier(fichier.string()), 0600) << fichier;
  }
  // The copy must be more than present: it has to parse and still hold the signature.
  const boost::json::value racine = [&] {
    std::ifstream flux(requetes / "Saisies" / "SaisieNotes.json");
    return boost::json::parse(std::string(std::istreambuf_iterator<char>(flux), {}));
  }();
  EXPECT_EQ(racine.at("_Signature_").at("onglet"), 3);
  size_t fichiers = 0;
  for (const auto& entree : fs::recursive_directory_iterator(dossier))
    if (entree.is_regular_file()) {
      ++fichiers;
      std::ifstream flux(entree.path());
      const std::string texte(std::istreambuf_iterator<char>(flux), {});
      EXPECT_EQ(texte.find("EnClair1"), std::string::npos) << entree.path();
    }
  // Shows that the entry was written with its secrets removed, not skipped altogether, which would
  // also have passed the search above.
  EXPECT_TRUE(fs::exists(requetes / "Saisies" / "SaisieCompte.json"));
  // SaisieNotes' five, and SaisieCompte's request, entry and reply copies.
  EXPECT_EQ(fichiers, 8u);
  fs::remove_all(dossier);
}

// The data server's answer goes beside the entry's parameters, its secrets left out; an entry
// whose request carries a password, or any entry with the option off, writes none.
TEST_F(DialogueSaisie, WithTheDebugOptionTheAnswerIsWrittenBesideTheEntry) {
  namespace fs = std::filesystem;
  const fs::path dossier = DossierDebugVide("calvane-debug-reponses-essai");
  const bool debug = OptionsLibrairies().debug;
  const auto repondre = [&](const std::string& ANom) {
    uint32_t identifiant = 0;
    {
      // The inner block destroys the request before the answer arrives, so the dialogue must have
      // kept the request's name to be able to name the answer's file.
      TAppelRequeteEssai appel(*FSession, ANom, RacineSigneeEssai(5, 3), FHorloge);
      EXPECT_TRUE(
          FDialogue->SaisieTrelvix(*appel.Parametres, true, 0, "1", "c1", false, identifiant));
    }
    bool detruire = false;
    EXPECT_TRUE(FDialogue->ReceptionReponseSaisieTrelvix(
        identifiant, 1001, detruire, R"({"Reponse":{"ok":1},"Cle":"EnClair1"})", FSession.get()));
  };
  // Answered with the option not yet turned on, whereas the two after it are answered with it on.
  repondre("SaisieAbsences");
  OptionsLibrairies().debug = true;
  repondre("SaisieNotes");
  repondre("SaisieMotDePasse");
  OptionsLibrairies().debug = debug;

  const fs::path saisies = dossier / "Requetes" / "Saisies";
  const fs::path reponse = saisies / "SaisieNotes_ReponseServeur.json";
  ASSERT_TRUE(fs::exists(reponse));
  EXPECT_EQ(ModeFichier(reponse.string()), 0600);
  std::ifstream flux(reponse);
  const boost::json::value ecrite =
      boost::json::parse(std::string(std::istreambuf_iterator<char>(flux), {}));
  EXPECT_EQ(ecrite.at("Reponse").at("ok"), 1);
  // Only the key is left out; the rest of the answer is kept.
  EXPECT_FALSE(ecrite.as_object().contains("Cle"));
  EXPECT_FALSE(fs::exists(saisies / "SaisieAbsences_ReponseServeur.json"));
  EXPECT_FALSE(fs::exists(saisies / "SaisieMotDePasse_ReponseServeur.json"));
  fs::remove_all(dossier);
}

// An answer that does not read leaves the entry's fate unknown: the browser's repeat, or its
// polling queue, is told the entry failed, never that it was saved.
TEST_F(DialogueSaisie, AnAnswerThatDoesNotReadIsReportedAsARefusal) {
  // Empty, cut short, valid JSON that is not an object, and a bare word: all four must be treated
  // alike.
  for (const char* illisible : {"", "{\"Reponse\":", "[1,2]", "Reponse"}) {
    const uint32_t id = Saisir();
    bool detruire = true;
    // The answer counts as received, so the entry stops waiting for the server, and an unreadable
    // text is no reason to end the session.
    EXPECT_TRUE(
        FDialogue->ReceptionReponseSaisieTrelvix(id, 1001, detruire, illisible, FSession.get()));
    EXPECT_FALSE(detruire);
    const std::string ligne =
        " -> ReceptionReponseSaisieTrelvix (Reponse illisible) : IDSaisie : " + std::to_string(id) +
        " - Session : 1001";
    EXPECT_NE(std::find(FJournal->Lignes.begin(), FJournal->Lignes.end(), ligne),
              FJournal->Lignes.end())
        << illisible;
    bool fin = true;
    std::string parametres;
    std::optional<boost::json::object> reponse;
    ASSERT_TRUE(FDialogue->DemandeClientReponseServeur(id, 1001, fin, parametres, reponse))
        << illisible;
    ASSERT_TRUE(reponse);
    // The error flag alone would give no report, so what is kept in place of the unreadable answer
    // must hold a "Reponse" too; that is how the failure reaches the browser.
    const std::optional<boost::json::object> rapport = FDialogue->GetJSONReponseSaisie(*reponse);
    ASSERT_TRUE(rapport) << illisible;
    EXPECT_EQ(boost::json::serialize(*rapport), R"({"_erreurSaisie_":true})") << illisible;
  }

  // The same failure through the other route: with polling, the refusal has to arrive in the queue
  // without any repeat from the browser.
  TRef<TParametresHttpSessionMrv> session =
      SessionRequetesEssai(TGenreDialogue::Espace_Professeur, 5, FHorloge, 1002, true);
  const uint32_t id = Saisir(true, "c1", 1000, session.get());
  bool detruire = false;
  EXPECT_TRUE(FDialogue->ReceptionReponseSaisieTrelvix(id, 1002, detruire, "{", session.get()));
  std::optional<boost::json::object> notifications = Sonder(*session);
  ASSERT_TRUE(notifications);
  // The identifier is built from the number returned, since the entries of the loop have already
  // used up the first ones.
  EXPECT_EQ(boost::json::serialize(*notifications),
            R"({"T":[{"T":"ReponseSaisie","C":{"id":")" + std::to_string(id) +
                R"(","donnees":{"_erreurSaisie_":true}}}]})");
}

}  // namespace
}  // namespace calvane
