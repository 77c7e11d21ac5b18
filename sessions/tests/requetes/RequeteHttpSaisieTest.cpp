/*
 * Follows a write from the browser's call to the dialogue that forwards it, and back to the reply.
 * A write that waits is stored under a number, and the reply carries that number in a waiting
 * node; the browser repeats its call with it until the report has come or the delay has run out.
 * The tests play the other side themselves, by handing a report to the dialogue and by moving the
 * clock. They also fix what a repeat may not do: send the write again, take another session's
 * report or skip the signature check.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "sessions/requetes/RequeteHttpSaisie.h"
#include "sessions/tests/requetes/RequetesEssai.h"

namespace calvane {
namespace {

using TGenreSaisieEssai = TypeGenreEspace;

class RequetesSaisie : public ::testing::Test {
 protected:
  // The dialogue must exist before the request, which is built on it. The parent's session gets
  // number 1001, the number that the tests later give with a report so that it finds its entry.
  void SetUp() override {
    FJournal = Creer<TJournalRequetesEssai>("Saisie");
    FExceptions = Creer<TJournalRequetesEssai>("Exceptions");
    FBase = Creer<TBaseRequetesEssai>();
    FDialogue = std::make_unique<TDialogueRequetesEssai>(nullptr, nullptr, FHorloge);
    FParent = SessionRequetesEssai(TGenreSaisieEssai::Espace_Parent, 20, FHorloge, 1001);
    FSaisie = Requete(true);
  }
  void TearDown() override {
    // The request goes first because it was built on the dialogue.
    FSaisie.Reset();
    FDialogue.reset();
  }
  TRef<TRequeteHttpSaisie> Requete(bool AAttendre) {
    // AAttendre chooses between waiting for a report and answering at once. The 28 comes back as
    // "Saisie" in the data sent to the dialogue.
    auto requete = Creer<TRequeteHttpSaisie>(FBase.get(), *FDialogue, AAttendre, true, 28);
    requete->ListeControleSecurite().AjouterSecurite(
        Creer<TControleSecuriteSignatureXml>(FBase.get()));
    return requete;
  }
  // One call of the parent naming pupil AMembre; answers the reply data.
  boost::json::object Appeler(TRequeteHttpSaisie& ARequete, boost::json::object ARacine,
                              TParametresHttpSessionMrv* ASession = nullptr,
                              boost::json::object ANonSec = {}) {
    // Without a session of its own the call is made in the parent's session.
    TAppelRequeteEssai appel(ASession ? *ASession : *FParent, "SaisieAgenda", std::move(ARacine),
                             FHorloge, std::move(ANonSec));
    ARequete.Executer(*appel.Parametres, "c1", 1000);
    return appel.Terminer();
  }
  // A repeat is signed like a first call and adds the number of the entry it waits for, so the
  // controls can check it in the same way.
  static boost::json::object Repetition(uint32_t AMembre, uint32_t AIdentifiant) {
    boost::json::object racine = RacineSigneeEssai(AMembre, GenreMembreHttp_Eleve);
    racine["_SignatureAttente_"] = {{"Parametres", boost::json::object()},
                                    {"Donnees", {{"TraitementId", AIdentifiant}}}};
    return racine;
  }
  // Builds the waiting node with the clock's present time. It matches a reply only if the clock
  // has not moved since that reply was made.
  std::string AttenteDe(uint32_t AIdentifiant) const {
    boost::json::object attendu;
    boost::json::object parametres;
    TJSONUtilitaire::SetDateTime(&parametres, "date", true, FHorloge.Maintenant());
    attendu["Parametres"] = parametres;
    attendu["Donnees"] = {{"TraitementId", AIdentifiant}};
    return boost::json::serialize(attendu);
  }

  THorlogeEssai FHorloge;
  TRef<TJournalRequetesEssai> FJournal;
  TRef<TJournalRequetesEssai> FExceptions;
  TRef<TBaseRequetesEssai> FBase;
  std::unique_ptr<TDialogueRequetesEssai> FDialogue;
  TRef<TParametresHttpSessionMrv> FParent;
  TRef<TRequeteHttpSaisie> FSaisie;
};

TEST_F(RequetesSaisie, WaitingWriteIsRepeatedUntilTheReportComes) {
  boost::json::object reponse = Appeler(*FSaisie, RacineSigneeEssai(1, GenreMembreHttp_Eleve));
  ASSERT_EQ(FDialogue->Recues.size(), 1u);
  ASSERT_TRUE(reponse.contains("_SignatureAttente_"));
  EXPECT_EQ(boost::json::serialize(reponse["_SignatureAttente_"]), AttenteDe(1));

  // Two seconds are well within the delay and no report has come, so the repeat gets the same
  // number back. Only "Donnees" is compared, because it holds no date.
  FHorloge.Avancer(2);
  reponse = Appeler(*FSaisie, Repetition(1, 1));
  EXPECT_EQ(boost::json::serialize(reponse["_SignatureAttente_"].at("Donnees")),
            R"({"TraitementId":1})");
  EXPECT_FALSE(reponse.contains("RapportSaisie"));

  bool detruire = false;
  // Delivers the report for entry 1 of session 1001. The next reply carries the content of
  // "Reponse" and no waiting node.
  FDialogue->ReceptionReponseSaisieTrelvix(1, 1001, detruire, R"({"Reponse":{"N":"9"}})", nullptr);
  reponse = Appeler(*FSaisie, Repetition(1, 1));
  EXPECT_EQ(boost::json::serialize(reponse), R"({"donnees":{},"RapportSaisie":{"N":"9"}})");
  EXPECT_EQ(FDialogue->Recues.size(), 1u) << "a repeat sends nothing";
}

TEST_F(RequetesSaisie, UnansweredRepeatAfterThirtySecondsGetsAnError) {
  Appeler(*FSaisie, RacineSigneeEssai(1, GenreMembreHttp_Eleve));
  // One second past the thirty allowed, so the repeat is answered with an error instead of another
  // wait.
  FHorloge.Avancer(31);
  boost::json::object reponse = Appeler(*FSaisie, Repetition(1, 1));
  EXPECT_EQ(boost::json::serialize(reponse), R"({"donnees":{},"_Signature_":{"Erreur":true}})");
  // After the cleaning no entry is left for a write whose delay has run out.
  FDialogue->NettoyerPileAttente();
  EXPECT_EQ(FDialogue->GetNbrSaisiesEnAttente(), 0u);
}

TEST_F(RequetesSaisie, RepeatOfAnUnknownEntryGetsAnError) {
  // No write was made in this test, so number 77 was never given out.
  boost::json::object reponse = Appeler(*FSaisie, Repetition(1, 77));
  EXPECT_EQ(boost::json::serialize(reponse), R"({"donnees":{},"_Signature_":{"Erreur":true}})");
}

TEST_F(RequetesSaisie, RepeatNamingAnotherFamilysPupilIsRefused) {
  Appeler(*FSaisie, RacineSigneeEssai(1, GenreMembreHttp_Eleve));
  bool detruire = false;
  FDialogue->ReceptionReponseSaisieTrelvix(1, 1001, detruire, R"({"Reponse":{}})", nullptr);
  // The number is right and the report is ready, but pupil 3 is not a child of parent 20. The
  // signature control refuses before the report is looked up, so the entry still counts as
  // waiting.
  boost::json::object reponse = Appeler(*FSaisie, Repetition(3, 1));
  EXPECT_FALSE(reponse.contains("RapportSaisie"));
  EXPECT_TRUE(reponse["_Signature_"].at("Erreur").as_bool());
  EXPECT_EQ(FDialogue->GetNbrSaisiesEnAttente(), 1u) << "the report stays for its own session";
}

TEST_F(RequetesSaisie, AnotherSessionsRepeatDoesNotTakeTheReport) {
  Appeler(*FSaisie, RacineSigneeEssai(1, GenreMembreHttp_Eleve));
  bool detruire = false;
  FDialogue->ReceptionReponseSaisieTrelvix(1, 1001, detruire, R"({"Reponse":{"x":1}})", nullptr);
  // Same space, same user and same pupil, with only the session number changed to 2002. The
  // signature therefore passes, and the session is what denies the report.
  TRef<TParametresHttpSessionMrv> voisin =
      SessionRequetesEssai(TGenreSaisieEssai::Espace_Parent, 20, FHorloge, 2002);
  boost::json::object reponse = Appeler(*FSaisie, Repetition(1, 1), voisin.get());
  EXPECT_EQ(boost::json::serialize(reponse), R"({"donnees":{},"_Signature_":{"Erreur":true}})");
  // The failed attempt did not use up the report: its own session still gets it.
  reponse = Appeler(*FSaisie, Repetition(1, 1));
  EXPECT_EQ(boost::json::serialize(reponse["RapportSaisie"]), R"({"x":1})");
}

TEST_F(RequetesSaisie, WriteThatDoesNotWaitIsAnsweredAtOnce) {
  TRef<TRequeteHttpSaisie> directe = Requete(false);
  boost::json::object reponse = Appeler(*directe, RacineSigneeEssai(1, GenreMembreHttp_Eleve));
  EXPECT_EQ(boost::json::serialize(reponse), R"({"donnees":{}})");
  ASSERT_EQ(FDialogue->Recues.size(), 1u);
  // The dialogue receives the write but is told not to keep an entry for it.
  EXPECT_FALSE(FDialogue->Recues[0].AttendreReponse);
  EXPECT_EQ(FDialogue->GetNbrSaisiesEnAttente(), 0u);
}

TEST_F(RequetesSaisie, TheServerReplacesTheBrowsersInfosSaisie) {
  boost::json::object racine = RacineSigneeEssai(2, GenreMembreHttp_Eleve);
  // The browser claims another kind of write and another user. Both must be gone from what is
  // sent.
  racine["InfosSaisie"] = {{"Saisie", 1}, {"Utilisateur", {{"N", "99"}, {"G", 3}}}};
  boost::json::object nonSec;
  nonSec["fichiers"] = boost::json::array{"AAAA"};
  Appeler(*FSaisie, racine, nullptr, nonSec);
  ASSERT_EQ(FDialogue->Recues.size(), 1u);
  boost::json::object envoye = *TJSONUtilitaire::Parse(FDialogue->Recues[0].JSON);
  boost::json::object attendues;
  TJSONUtilitaire::SetInteger(&attendues, "Saisie", 28);
  // Space, user and date come from the session and the server's clock. The texts are compared
  // whole, and Boost.JSON keeps keys in the order of insertion, so these lines must follow the
  // order used by the request.
  TJSONUtilitaire::SetInteger(&attendues, "Espace", 2);
  TJSONUtilitaire::SetDateTime(&attendues, "DateServeurHttp", true, FHorloge.Maintenant());
  attendues["Utilisateur"] = {{"N", "20"}, {"G", 5}};
  EXPECT_EQ(boost::json::serialize(envoye["InfosSaisie"]), boost::json::serialize(attendues));
  // The part sent beside the secured data is carried over to the dialogue unchanged.
  EXPECT_EQ(boost::json::serialize(envoye["fichiers"]), R"(["AAAA"])");
}

TEST_F(RequetesSaisie, ExclusiveModeSendsNothingAndSaysSo) {
  // The state is set on the session before the call; the reply then has its own flag and no error,
  // and the dialogue receives nothing.
  FParent->FEtatModeExclusif = TypeEtatModeExclusifHttp::emeh_ModeExclusif;
  boost::json::object reponse = Appeler(*FSaisie, RacineSigneeEssai(1, GenreMembreHttp_Eleve));
  EXPECT_TRUE(FDialogue->Recues.empty());
  EXPECT_EQ(boost::json::serialize(reponse),
            R"({"donnees":{},"_Signature_":{"ModeExclusif":true}})");
}

TEST_F(RequetesSaisie, RefusedByTheDialogueWhileWaitingGetsAnError) {
  // Makes the dialogue fail the sending. The caller gets an error at once and no number to repeat
  // with.
  FDialogue->EchecEnvoi = true;
  boost::json::object reponse = Appeler(*FSaisie, RacineSigneeEssai(1, GenreMembreHttp_Eleve));
  EXPECT_EQ(boost::json::serialize(reponse), R"({"donnees":{},"_Signature_":{"Erreur":true}})");
}

TEST_F(RequetesSaisie, RightsRefusalAnswersTheRightsMessage) {
  TRef<TParametresHttpSessionMrv> professeur =
      SessionRequetesEssai(TGenreSaisieEssai::Espace_Professeur, 7, FHorloge);
  auto notes = Creer<TRequeteHttpSaisie>(FBase.get(), *FDialogue, true, false, 1);
  auto droit = Creer<TControleSecuriteSaisieAutorisee>(FBase.get());
  // The same kind, 1, is given to the request and to its control; the control judges by its own
  // value. Teacher 7 lacks that right in the test base, so the write stops before the dialogue.
  droit->SetGenreSaisie(1);
  notes->ListeControleSecurite().AjouterSecurite(droit);
  boost::json::object reponse =
      Appeler(*notes, RacineSigneeEssai(7, GenreMembreHttp_Enseignant), professeur.get());
  EXPECT_TRUE(FDialogue->Recues.empty());
  EXPECT_EQ(
      boost::json::serialize(reponse["_Signature_"]),
      R"({"Erreur":true,"MessageErreur":"Vos droits sont insuffisants pour effectuer cette opération."})");
}

}  // namespace
}  // namespace calvane
