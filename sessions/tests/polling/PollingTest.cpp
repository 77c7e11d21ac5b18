#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <functional>
#include <typeindex>

#include "http/tests/EchangeEssai.h"
#include "sessions/tests/SessionsEssai.h"

namespace calvane {
namespace {

TRef<TEchangeConnexionHttp> RequetePolling() {
  TRequeteEssai requete;
  requete.Verbe = "POST";
  requete.Cible = "/polling";
  return EchangeEssai(requete);
}

TEST(Polling, EmptyAnswerAfterItsLifetime) {
  THorlogeEssai horloge;
  TPolling polling(horloge);
  for (int essai = 0; essai < 20; ++essai) {
    EXPECT_GE(polling.DureeDeVie(), 28000);
    EXPECT_LE(polling.DureeDeVie(), 29499);
    int64_t duree = polling.DureeDeVie();
    TRef<TEchangeConnexionHttp> connexion = RequetePolling();
    std::optional<boost::json::object> reponse;
    polling.Traiter(*connexion, reponse);
    EXPECT_TRUE(connexion->GetReponseDifferee());
    horloge.Avancer(duree / 1000.0);
    polling.Traiter(*connexion, reponse);
    EXPECT_FALSE(reponse) << "held for exactly its lifetime";
    horloge.Avancer(0.001);
    polling.Traiter(*connexion, reponse);
    ASSERT_TRUE(reponse);
    EXPECT_FALSE(connexion->GetReponseDifferee());
    EXPECT_EQ(boost::json::serialize(*reponse), R"({"T":[]})");
  }
}

// A held request runs again on no clock of the server's: it asks to run just past its
// lifetime, and whatever is queued meanwhile wakes it.
TEST(Polling, AHeldRequestAsksForItsEndAndIsWokenByWhatIsQueued) {
  THorlogeEssai horloge;
  TPolling polling(horloge);
  const int64_t duree = polling.DureeDeVie();
  TRef<TEchangeConnexionHttp> connexion = RequetePolling();
  int reveils = 0;
  connexion->ReveilDiffere = [&] { ++reveils; };
  std::optional<boost::json::object> reponse;
  polling.Traiter(*connexion, reponse);
  ASSERT_TRUE(connexion->GetReponseDifferee());
  EXPECT_EQ(connexion->DelaiRelanceDifferee, std::optional<uint32_t>(duree + 1));
  horloge.Avancer(10);
  connexion->DelaiRelanceDifferee.reset();
  polling.Traiter(*connexion, reponse);
  EXPECT_EQ(connexion->DelaiRelanceDifferee, std::optional<uint32_t>(duree + 1 - 10000));
  EXPECT_EQ(reveils, 0);
  struct Cas {
    const char* Nom;
    std::function<void()> Mettre;
  } const cas[] = {
      {"notification", [&] { polling.Notification("x", 1); }},
      {"exclusive mode", [&] { polling.SetModeExclusif(true); }},
      {"input report", [&] { polling.ReceptionSaisie("1_2", boost::json::object()); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const int avant = reveils;
    c.Mettre();
    EXPECT_EQ(reveils, avant + 1);
    polling.Traiter(*connexion, reponse);
    EXPECT_TRUE(reponse);
    EXPECT_FALSE(connexion->GetReponseDifferee());
    // Answered: the request that comes next is held anew.
    connexion = RequetePolling();
    connexion->ReveilDiffere = [&] { ++reveils; };
    polling.Traiter(*connexion, reponse);
    ASSERT_TRUE(connexion->GetReponseDifferee());
  }
}

TEST(Polling, ExclusiveModeOnThenOffGivesOnlyTheLastOneAfterTheOthers) {
  THorlogeEssai horloge;
  TPolling polling(horloge);
  polling.SetModeExclusif(true);
  boost::json::object rapport;
  rapport["ok"] = true;
  polling.ReceptionSaisie("12_34", rapport);
  polling.SetModeExclusif(false);
  TRef<TEchangeConnexionHttp> connexion = RequetePolling();
  std::optional<boost::json::object> reponse;
  polling.Traiter(*connexion, reponse);
  ASSERT_TRUE(reponse);
  EXPECT_EQ(boost::json::serialize(*reponse),
            R"({"T":[{"T":"ReponseSaisie","C":{"id":"12_34","donnees":{"ok":true}}},)"
            R"({"T":"modification_ModeExclusif","C":false}]})");
  polling.Traiter(*connexion, reponse);
  EXPECT_FALSE(reponse);
}

class PollingSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FOptions.ActiverPolling = true;
    FAnalyse =
        Creer<TAnalyseRequeteXML>(nullptr, FOptions, &CleRsaEssai(), TEtapesSessions::Simples(),
                                  TEnvironnementRegistresScolaires{}, FHorloge);
    FAnalyse->SetGestionnaireRequetes(Creer<TGestionnaireEssai>());
    FNumero = FAnalyse->CreerSession(*RequetePolling(), TypeGenreEspace::Espace_Eleve);
  }

  // A polling request carrying ANumero; the connection, held or answered.
  TRef<TEchangeConnexionHttp> Interroger(uint32_t ANumero) {
    TRef<TEchangeConnexionHttp> connexion = RequetePolling();
    FParametres.NumeroSession = FNumero;
    FParametres.NumeroOrdreChiffre = TClientEssai::Chiffrer(std::to_string(ANumero), "", "");
    FAnalyse->Polling(*connexion, FParametres);
    return connexion;
  }

  THorlogeEssai FHorloge;
  TOptionsDialogueHttp FOptions;
  TRef<TAnalyseRequeteXML> FAnalyse;
  uint32_t FNumero = 0;
  TParametresRequetePolling FParametres;
};

TEST_F(PollingSessionTest, EntryAnswerWhileHeldAndReusedNumber) {
  TRef<TEchangeConnexionHttp> connexion = Interroger(1);
  EXPECT_TRUE(connexion->GetReponseDifferee());
  TSessionXML* session = FAnalyse->TrouverSession(FNumero);
  ASSERT_NE(session, nullptr);
  session->Parametres().FPolling->ReceptionSaisie("1_2", boost::json::object());
  FAnalyse->Polling(*connexion, FParametres);
  EXPECT_FALSE(connexion->GetReponseDifferee());
  boost::json::object reponse = boost::json::parse(connexion->GetTexteReponse()).as_object();
  std::string donnees = TClientEssai::Dechiffrer(std::string(reponse.at("donneesSec").as_string()),
                                                 "", "", FOptions.ActiverCompressionPourAES);
  EXPECT_EQ(donnees, R"({"T":[{"T":"ReponseSaisie","C":{"id":"1_2","donnees":{}}}]})");
  EXPECT_EQ(connexion->GetContentType(), "application/json");
  EXPECT_EQ(session->NumeroOrdrePolling(), 1u);
  // The browser's next request carries 2; repeating 1 ends the session.
  Interroger(1);
  EXPECT_EQ(FAnalyse->TrouverSession(FNumero), nullptr);
  EXPECT_EQ(Interroger(2)->GetStatut(), 404);
}

TEST_F(PollingSessionTest, ExclusiveModeReachesTheQueue) {
  TRef<TEchangeConnexionHttp> connexion = Interroger(1);
  FAnalyse->OnChangementModeExclusif(true, false);
  FAnalyse->OnChangementModeExclusif(false, false);
  FAnalyse->Polling(*connexion, FParametres);
  boost::json::object reponse = boost::json::parse(connexion->GetTexteReponse()).as_object();
  EXPECT_EQ(
      TClientEssai::Dechiffrer(std::string(reponse.at("donneesSec").as_string()), "", "", true),
      R"({"T":[{"T":"modification_ModeExclusif","C":false}]})");
}

}  // namespace
}  // namespace calvane
