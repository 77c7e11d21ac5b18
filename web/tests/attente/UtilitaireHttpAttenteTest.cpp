/*
 * Drives TUtilitaireHttpAttente through the life of an entry that waits for its answer: forwarded,
 * asked for again by the browser, then answered or timed out. Saisir puts an entry in FDialogue
 * and gives its identifier, and Repetition builds the later request that carries this identifier
 * in its waiting signature. TraiterAttenteSaisie then looks the entry up in the same FDialogue, so
 * both steps must share one fixture. Replies are read from FReponse after Terminer has been
 * called. Time comes from FHorloge, which the tests move forward by hand.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "schooldata/base/BaseXiMrv.h"
#include "sessions/dialogue/ParametresHttpRequeteCP.h"
#include "sessions/dialogue/ParametresHttpSession.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/attente/UtilitaireHttpAttente.h"
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"
#include "web/tests/WebEssai.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {
namespace {

class UtilitaireHttpAttenteTest : public ::testing::Test {
 protected:
  // The session is created in the body, once the members exist, because it takes FHorloge. Its
  // number, 1001, is the one that the test of the received answer passes back to FDialogue.
  UtilitaireHttpAttenteTest() {
    FSession = Creer<TParametresHttpSession>(1001, TypeEtatModeExclusifHttp::emeh_Normal, "", "",
                                             TRef<ICryptageXml>(), nullptr, FHorloge);
  }
  // Forwards an entry that waits for its answer; its identifier.
  uint32_t Saisir() {
    // The value 12 is what LaReponseArriveeEstRendue later searches for in the text of the entry,
    // so the two must change together.
    boost::json::object racine{{"donnees", {{"note", 12}}}};
    boost::json::object reponse;
    TParametresHttpRequeteCP parametres(*FSession, "SaisieNotes", racine, nullptr, reponse, nullptr,
                                        nullptr, FHorloge);
    uint32_t idSaisie = 0;
    // EXPECT and not ASSERT: the fatal macros return without a value, which does not compile in a
    // function that returns one. On failure the identifier may still be 0, and the calling test
    // goes on with it.
    EXPECT_TRUE(FDialogue.SaisieTrelvix(parametres, true, 0, "Notes", "", false, idSaisie));
    return idSaisie;
  }
  // The repeated request of the entry, with its waiting signature.
  std::unique_ptr<TParametresHttpRequeteCP> Repetition(boost::json::value ATraitementId) {
    // Boost.JSON turns a braced list into an object when each item is a pair that starts with a
    // string, hence the doubled braces even around a single member. The request is kept in FRacine
    // so that it outlives this call and can be compared with the reply.
    FRacine = {{"_SignatureAttente_",
                {{"Parametres", {{"repeterRequete", true}, {"delai", 1.5}}},
                 {"Donnees", {{"TraitementId", ATraitementId}}}}}};
    // The returned parameters work on the members FRacine and FReponse, so a second call
    // overwrites what the first one used. Finish with one repetition before building the next.
    FReponse.clear();
    return std::make_unique<TParametresHttpRequeteCP>(*FSession, "SaisieNotes", FRacine, nullptr,
                                                      FReponse, nullptr, nullptr, FHorloge);
  }

  THorlogeWebEssai FHorloge;
  TRef<TJournalWebEssai> FJournal = Creer<TJournalWebEssai>("Saisie");
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXmlDonnee{*FBase};
  TRef<TServiceTrelvixEssai> FService = Creer<TServiceTrelvixEssai>();
  // The second lambda reads FService when it is called, through this. FHorloge is the clock shared
  // with the session and the requests, so one Avancer ages the waiting entries too.
  TUtilitaireHttpDialogueServeurMrv FDialogue{
      *FBase,           FXmlDonnee,
      nullptr,          TRef<IBlackListServeurHttp>(),
      [] { return 1; }, [this] { return TRef<IServiceTrelvix>(FService.get()); },
      FHorloge};
  TRef<TUtilitaireDivers> FDivers = Creer<TUtilitaireDivers>(*FBase, FXmlDonnee);
  TRef<TUtilitaireHttpAttente> FAttente =
      Creer<TUtilitaireHttpAttente>(*FBase, *FDivers, FDialogue, FXmlDonnee);
  TRef<TParametresHttpSession> FSession;
  boost::json::object FRacine;
  boost::json::object FReponse;
};

TEST_F(UtilitaireHttpAttenteTest, SignatureEtParametresDAttente) {
  boost::json::object racine;
  // The date 0 stands for the present time of the clock and the delay 0 leaves "delai" out, as the
  // checks below show. Flags that are false are left out as well, not written as false.
  TUtilitaireHttpAttente::AjouterSignatureAttente(
      racine, FAttente->CreerParametresAttente(true, true, false, 0, 0));
  const boost::json::object& signature = racine.at("_SignatureAttente_").as_object();
  // Called without data, the signature holds "Parametres" alone, with no empty "Donnees" beside
  // it.
  EXPECT_EQ(signature.size(), 1u);
  const boost::json::object& parametres = signature.at("Parametres").as_object();
  EXPECT_EQ(parametres.at("sansBlocageInterface"), true);
  EXPECT_EQ(parametres.at("repeterRequete"), true);
  EXPECT_FALSE(parametres.contains("delai"));
  EXPECT_FALSE(parametres.contains("deserialisation"));
  TDateTime date = 0;
  ASSERT_TRUE(TJSONUtilitaire::GetDateTime(&parametres, "date", true, date));
  // Dates count in days, so 1.0 / 86400 is a tolerance of one second.
  EXPECT_NEAR(date, FHorloge.Maintenant(), 1.0 / 86400);

  boost::json::object autre;
  // A date that is not 0 is kept instead of the clock's: 45000.5 must come back as noon of day
  // 45000, within a second.
  TUtilitaireHttpAttente::AjouterSignatureAttente(
      autre, FAttente->CreerParametresAttente(false, false, true, 45000.5, 2.5),
      boost::json::object{{"TraitementId", 4}});
  const boost::json::object& complete = autre.at("_SignatureAttente_").as_object();
  EXPECT_EQ(complete.at("Donnees").at("TraitementId"), 4);
  const boost::json::object& parametresComplets = complete.at("Parametres").as_object();
  EXPECT_EQ(parametresComplets.at("delai"), 2.5);
  EXPECT_EQ(parametresComplets.at("deserialisation"), true);
  EXPECT_FALSE(parametresComplets.contains("sansBlocageInterface"));
  ASSERT_TRUE(TJSONUtilitaire::GetDateTime(&parametresComplets, "date", true, date));
  EXPECT_NEAR(date, 45000.5, 1.0 / 86400);
}

TEST_F(UtilitaireHttpAttenteTest, RepetitionSansIdentifiantLaisseLaReponse) {
  Saisir();
  // One identifier is the number 0 and the other is not a number. Neither can name the entry that
  // Saisir left waiting.
  for (const boost::json::value& identifiant : {boost::json::value(0), boost::json::value("x")}) {
    auto parametres = Repetition(identifiant);
    // Both outputs start with old content, so the checks prove that the call resets them even when
    // it finds no entry.
    std::optional<boost::json::object> reponse = boost::json::object{{"vieux", 1}};
    std::string parametresSaisie = "vieux";
    FAttente->TraiterAttenteSaisie(*parametres, reponse, parametresSaisie);
    EXPECT_FALSE(reponse);
    EXPECT_TRUE(parametresSaisie.empty());
    parametres->Terminer();
    // Only the empty data that every reply carries.
    EXPECT_EQ(boost::json::serialize(FReponse), R"({"donnees":{}})");
  }
  // The two failed look-ups have neither consumed nor removed the waiting entry.
  EXPECT_EQ(FDialogue.GetNbrSaisiesEnAttente(), 1u);
}

TEST_F(UtilitaireHttpAttenteTest, AvantLaReponseLaMemeSignatureRevient) {
  const uint32_t idSaisie = Saisir();
  auto parametres = Repetition(idSaisie);
  std::optional<boost::json::object> reponse;
  std::string parametresSaisie;
  FAttente->TraiterAttenteSaisie(*parametres, reponse, parametresSaisie);
  EXPECT_FALSE(reponse);
  parametres->Terminer();
  // The whole signature is compared, so the delay of 1.5 and the identifier must come back
  // unchanged for the browser to repeat the same request.
  EXPECT_EQ(FReponse.at("_SignatureAttente_"), FRacine.at("_SignatureAttente_"));
  EXPECT_FALSE(FReponse.contains("_Signature_"));
}

TEST_F(UtilitaireHttpAttenteTest, LaReponseArriveeEstRendue) {
  const uint32_t idSaisie = Saisir();
  bool detruire = false;
  // The answer reaches FDialogue before the request is repeated, so the repetition finds it at
  // once.
  ASSERT_TRUE(FDialogue.ReceptionReponseSaisieTrelvix(
      idSaisie, 1001, detruire, R"({"Reponse":{"ok":true}})", FSession.get()));
  auto parametres = Repetition(idSaisie);
  std::optional<boost::json::object> reponse;
  std::string parametresSaisie;
  FAttente->TraiterAttenteSaisie(*parametres, reponse, parametresSaisie);
  ASSERT_TRUE(reponse);
  // Along with the answer, the caller gets back the parameters of the entry as text, here those
  // built in Saisir.
  EXPECT_NE(parametresSaisie.find("\"note\":12"), std::string::npos) << parametresSaisie;
  parametres->Terminer();
  EXPECT_FALSE(FReponse.contains("_SignatureAttente_"));
}

TEST_F(UtilitaireHttpAttenteTest, ApresTrenteSecondesLaReponseEstEnErreur) {
  const uint32_t idSaisie = Saisir();
  // Just past the limit of thirty seconds, without any real waiting. The clock moves after Saisir,
  // since the age of the entry is what counts.
  FHorloge.Avancer(30.001);
  auto parametres = Repetition(idSaisie);
  std::optional<boost::json::object> reponse;
  std::string parametresSaisie;
  FAttente->TraiterAttenteSaisie(*parametres, reponse, parametresSaisie);
  EXPECT_FALSE(reponse);
  EXPECT_TRUE(parametresSaisie.empty());
  parametres->Terminer();
  // Comparing the full text also fixes the order of the members, which Boost.JSON keeps as
  // inserted, and shows that no waiting signature is left to make the browser ask again.
  EXPECT_EQ(boost::json::serialize(FReponse), R"({"donnees":{},"_Signature_":{"Erreur":true}})");
  // The entry that timed out is removed, not only reported.
  EXPECT_EQ(FDialogue.GetNbrSaisiesEnAttente(), 0u);
}

}  // namespace
}  // namespace calvane
