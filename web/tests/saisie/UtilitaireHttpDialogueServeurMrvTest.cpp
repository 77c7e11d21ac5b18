/*
 * Exercises the dialogue that turns web entries into numbered calls to the data server's service,
 * here a test double that records each call's method number, arguments and JSON. Entries draw
 * identifiers from a shared counter, and answers come back later, matched by identifier. The cases
 * follow that path: what is sent, what is kept out of traces, what is refused before sending, and
 * how a late or failed answer ends. The last tests check the error texts and the method table that
 * gives the recorded method numbers their meaning.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>

#include "foundation/invocation/TableServiceInvocable.h"
#include "http/commun/CustomJournal.h"
#include "http/sortant/I_CompteRenduTraitementDecale.h"
#include "http/tests/EchangeEssai.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "sessions/dialogue/ParametresHttpRequeteCP.h"
#include "sessions/dialogue/ParametresHttpSession.h"
#include "sessions/polling/Polling.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/saisie/I_ServiceTrelvix.h"
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

class DialogueServeurMrvTest : public ::testing::Test {
 protected:
  // Parses the JSON of the call at AIndice, counted from 0 in sending order; at() throws if fewer
  // calls were recorded.
  boost::json::object JSONAppel(size_t AIndice) {
    return boost::json::parse(FService->Appels.at(AIndice).JSON).as_object();
  }

  THorlogeWebEssai FHorloge;
  // Never passed to FDialogue, yet the dialogue's lines are read from it, so it has to exist
  // before the calls it should record.
  TRef<TJournalWebEssai> FJournal = Creer<TJournalWebEssai>("Saisie");
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXmlDonnee{*FBase};
  TRef<TServiceTrelvixEssai> FService = Creer<TServiceTrelvixEssai>();
  // Declared last because it takes the base, the XML data and the clock by name and its lambda
  // reads FService. The constant 57 comes back as the last argument of the calls that carry
  // arguments, which makes it easy to spot.
  TUtilitaireHttpDialogueServeurMrv FDialogue{
      *FBase,
      FXmlDonnee,
      nullptr,
      TRef<IBlackListServeurHttp>(),
      [] { return 57; },
      [this] { return TRef<IServiceTrelvix>(FService.get()); },
      FHorloge};
};

TEST_F(DialogueServeurMrvTest, UneSaisieDuDialogueDeBaseVaAuServeurSousLaMethode0) {
  boost::json::object racine{{"donnees", {{"x", 1}}}};
  boost::json::object reponse;
  auto session = Creer<TParametresHttpSession>(1234, TypeEtatModeExclusifHttp::emeh_Normal, "", "",
                                               TRef<ICryptageXml>(), nullptr, FHorloge);
  TParametresHttpRequeteCP parametres(*session, "SaisieNote", racine, nullptr, reponse, nullptr,
                                      nullptr, FHorloge);
  uint32_t idSaisie = 0;
  ASSERT_TRUE(FDialogue.SaisieTrelvix(parametres, true, 0, "Note", "", false, idSaisie));
  EXPECT_EQ(idSaisie, 1u);
  ASSERT_EQ(FService->Appels.size(), 1u);
  EXPECT_EQ(FService->Appels[0].Methode, 0);
  // Starts with the session number 1234 and ends with the 57 supplied by the lambda; the JSON is
  // recorded apart.
  EXPECT_EQ(FService->Appels[0].Arguments, "1234,1,1,,57");
  EXPECT_EQ(JSONAppel(0).at("donnees").at("x"), 1);
}

TEST_F(DialogueServeurMrvTest, RecuperationDuMotDePassePrendLIdentifiantSuivantSansLeTracer) {
  boost::json::object racine;
  boost::json::object reponse;
  auto session = Creer<TParametresHttpSession>(77, TypeEtatModeExclusifHttp::emeh_Normal, "", "",
                                               TRef<ICryptageXml>(), nullptr, FHorloge);
  TParametresHttpRequeteCP parametres(*session, "SaisieNote", racine, nullptr, reponse, nullptr,
                                      nullptr, FHorloge);
  uint32_t premier = 0;
  // An ordinary entry goes first so that the recovery's identifier, premier + 1, proves that both
  // draw from the same counter. The trace folder is set only afterwards.
  ASSERT_TRUE(FDialogue.SaisieTrelvix(parametres, false, 0, "Note", "", false, premier));
  const std::string dossier = ::testing::TempDir() + "/saisies_mrv/";
  std::filesystem::create_directories(dossier);
  FDialogue.SetDossierTraceSaisies(dossier);

  uint32_t idSaisie = 0;
  ASSERT_TRUE(FDialogue.SaisieRecupMotDePasse(nullptr, 77, 12, 4, "N0uveau!", idSaisie));
  EXPECT_EQ(idSaisie, premier + 1);
  ASSERT_EQ(FService->Appels.size(), 2u);
  EXPECT_EQ(FService->Appels[1].Methode, 2);
  EXPECT_EQ(FService->Appels[1].Arguments, "77," + std::to_string(idSaisie) + ",57");
  const boost::json::object envoye = JSONAppel(1);
  // The service does receive the password; only the trace file and the journal must leave it out.
  EXPECT_EQ(envoye.at("MotDePasse"), "N0uveau!");
  EXPECT_EQ(envoye.at("Utilisateur").at("G"), 4);
  EXPECT_FALSE(envoye.contains("Cryptage"));
  // The trace file and the journal hold no password.
  std::ifstream fichier(dossier + "SaisieRecupMotDePasse.json");
  const std::string trace((std::istreambuf_iterator<char>(fichier)),
                          std::istreambuf_iterator<char>());
  // Finding the user first proves that the file was written: a missing file would read as empty
  // and let the two absence checks below pass for nothing.
  EXPECT_NE(trace.find("Utilisateur"), std::string::npos);
  EXPECT_EQ(trace.find("MotDePasse"), std::string::npos);
  EXPECT_EQ(trace.find("N0uveau!"), std::string::npos);
  for (const std::string& ligne : FJournal->Lignes)
    EXPECT_EQ(ligne.find("N0uveau!"), std::string::npos) << ligne;
  // The pending answer waits for the data server, untraced.
  EXPECT_EQ(FDialogue.GetNbrSaisiesEnAttente(), 1u);
  // After 31 seconds without an answer the request returns false but sets fin, which tells the
  // client to stop asking. The journal is read again because this end of wait may add lines.
  FHorloge.Avancer(31);
  bool fin = false;
  std::string parametresSaisie;
  std::optional<boost::json::object> reponseServeur;
  EXPECT_FALSE(
      FDialogue.DemandeClientReponseServeur(idSaisie, 77, fin, parametresSaisie, reponseServeur));
  EXPECT_TRUE(fin);
  for (const std::string& ligne : FJournal->Lignes)
    EXPECT_EQ(ligne.find("N0uveau!"), std::string::npos) << ligne;
}

// A failed sending still uses up its number: the first try gets 1 and leaves nothing pending, the
// next one gets 2. Numbers are therefore not proof that an entry reached the server.
TEST_F(DialogueServeurMrvTest, EchecDEnvoiDeLaRecuperationConsommeLIdentifiant) {
  FService->Echec = true;
  uint32_t idSaisie = 0;
  EXPECT_FALSE(FDialogue.SaisieRecupMotDePasse(nullptr, 77, 12, 4, "x", idSaisie));
  EXPECT_EQ(idSaisie, 1u);
  EXPECT_EQ(FDialogue.GetNbrSaisiesEnAttente(), 0u);
  ASSERT_FALSE(FJournal->Lignes.empty());
  EXPECT_NE(FJournal->Lignes.back().find("Exception SaisieRecupMotDePasse - IDSaisie : 1"),
            std::string::npos);
  FService->Echec = false;
  ASSERT_TRUE(FDialogue.SaisieRecupMotDePasse(nullptr, 77, 12, 4, "x", idSaisie));
  EXPECT_EQ(idSaisie, 2u);
}

TEST_F(DialogueServeurMrvTest, RienNEstEnvoyeDansLesCasRefuses) {
  struct Cas {
    const char* Nom;
    std::function<bool(TUtilitaireHttpDialogueServeurMrv&)> Appel;
    bool ModeExclusif;
  };
  // Starts at 99 so that the final 0 shows that the refused password recovery resets the caller's
  // variable instead of leaving it alone.
  uint32_t idSaisie = 99;
  // The first two cases are refused by their space even in normal mode; the others are refused
  // because of exclusive mode.
  const Cas cas[] = {
      {"authentification mobile",
       [](auto& ADialogue) { return ADialogue.Authentification_PourServeur(3, Mobile_Eleve); },
       false},
      {"authentification espace commun",
       [](auto& ADialogue) { return ADialogue.Authentification_PourServeur(3, Espace_Commun); },
       false},
      {"authentification mode exclusif",
       [](auto& ADialogue) { return ADialogue.Authentification_PourServeur(3, Espace_Eleve); },
       true},
      {"login CAS mode exclusif",
       [](auto& ADialogue) { return ADialogue.ModifierLoginCAS(3, Espace_Eleve, "cas"); }, true},
      {"IDNathan mode exclusif",
       [](auto& ADialogue) {
         return ADialogue.ModifierIDNathan(1, "id", 3, Creer<TCompteRenduTraitementDecale>());
       },
       true},
      {"mot de passe mode exclusif",
       [&idSaisie](auto& ADialogue) {
         return ADialogue.SaisieRecupMotDePasse(nullptr, 1, 2, 4, "x", idSaisie);
       },
       true},
  };
  for (const Cas& c : cas) {
    // The mode stays on FDialogue between calls, so each case sets its own, true or false.
    FDialogue.SetModeExclusif(c.ModeExclusif);
    EXPECT_FALSE(c.Appel(FDialogue)) << c.Nom;
  }
  EXPECT_EQ(idSaisie, 0u);
  // The week closing runs only outside exclusive mode and with the automatic closing on.
  FDialogue.SetModeExclusif(false);
  // Each condition is broken in turn: first normal mode with the closing off, then the closing on
  // in exclusive mode. Only the third call, with both satisfied, goes out.
  FBase->Blocs().Configuration->SetClotureAutomatiqueVerrouSemaines(false);
  FDialogue.MAJSemainesClotureesSiClotureAutomatique();
  FBase->Blocs().Configuration->SetClotureAutomatiqueVerrouSemaines(true);
  FDialogue.SetModeExclusif(true);
  FDialogue.MAJSemainesClotureesSiClotureAutomatique();
  // Covers the refused cases of the loop as well as the two closings, as nothing has cleared the
  // recorded calls.
  EXPECT_TRUE(FService->Appels.empty());
  FDialogue.SetModeExclusif(false);
  FDialogue.MAJSemainesClotureesSiClotureAutomatique();
  ASSERT_EQ(FService->Appels.size(), 1u);
  EXPECT_EQ(FService->Appels[0].Methode, 5);
}

TEST_F(DialogueServeurMrvTest, AuthentificationEtLoginCASDecriventLUtilisateurDeLEspace) {
  ASSERT_TRUE(FDialogue.Authentification_PourServeur(8, Espace_Parent));
  ASSERT_TRUE(FDialogue.ModifierLoginCAS(9, Espace_Etablissement, "jdupont"));
  ASSERT_EQ(FService->Appels.size(), 2u);
  EXPECT_EQ(FService->Appels[0].Methode, 4);
  const boost::json::object authentification = JSONAppel(0);
  // The user's kind G is derived from the space: 5 for Espace_Parent here, 34 for
  // Espace_Etablissement below.
  EXPECT_EQ(authentification.at("Utilisateur").at("G"), 5);
  EXPECT_EQ(authentification.at("Espace"), 2);
  EXPECT_TRUE(authentification.contains("DerniereConnexion"));
  EXPECT_EQ(FService->Appels[1].Methode, 1);
  // No session number or entry identifier is sent with a login change, unlike the entries.
  EXPECT_EQ(FService->Appels[1].Arguments, "57");
  const boost::json::object login = JSONAppel(1);
  EXPECT_EQ(login.at("Utilisateur").at("G"), 34);
  EXPECT_EQ(login.at("LoginCAS"), "jdupont");
}

// The report given to ModifierIDNathan is kept under the entry's identifier until ReponseIDNathan
// closes it: state 0 while waiting, 1 after a success, 2 after a failure.
TEST_F(DialogueServeurMrvTest, ReponseEnEchecDUnIdentifiantEditeur) {
  auto compteRendu = Creer<TCompteRenduTraitementDecale>();
  ASSERT_TRUE(FDialogue.ModifierIDNathan(1234, "ABC-1", 6, compteRendu));
  ASSERT_EQ(FService->Appels.size(), 1u);
  EXPECT_EQ(FService->Appels[0].Methode, 3);
  EXPECT_EQ(FService->Appels[0].Arguments, "1234,1,57");
  const boost::json::object envoye = JSONAppel(0);
  EXPECT_EQ(envoye.at("IDNathan"), "ABC-1");
  // The teacher is written without a kind, while the users of the other calls carry G.
  EXPECT_FALSE(envoye.at("Professeur").as_object().contains("G"));
  EXPECT_EQ(FDialogue.NombreComptesRendusNathan(), 1u);

  // This session needs a TPolling, since the result reaches the client as a message on its next
  // poll.
  auto session = Creer<TParametresHttpSession>(1234, TypeEtatModeExclusifHttp::emeh_Normal, "", "",
                                               TRef<ICryptageXml>(),
                                               std::make_unique<TPolling>(FHorloge), FHorloge);
  // The last argument true means failure: the report goes to state 2 and is dropped from the
  // waiting ones, and the poll then answers with "C":true.
  FDialogue.ReponseIDNathan(*session, 1, true);
  EXPECT_EQ(compteRendu->GetEtat(), 2);
  EXPECT_EQ(FDialogue.NombreComptesRendusNathan(), 0u);
  TRequeteEssai requete;
  requete.Verbe = "POST";
  requete.Cible = "/polling";
  TRef<TEchangeConnexionHttp> connexion = EchangeEssai(requete);
  std::optional<boost::json::object> reponse;
  session->FPolling->Traiter(*connexion, reponse);
  ASSERT_TRUE(reponse);
  EXPECT_EQ(boost::json::serialize(*reponse), R"({"T":[{"T":"ReponseIDNathan","C":true}]})");

  // A success completes the report; an unknown identifier changes nothing.
  auto autre = Creer<TCompteRenduTraitementDecale>();
  ASSERT_TRUE(FDialogue.ModifierIDNathan(1234, "ABC-2", 6, autre));
  // Identifier 99 was never given out, so the waiting report stays at 0. The second change has
  // identifier 2, and its answer brings the report to 1.
  FDialogue.ReponseIDNathan(*session, 99, false);
  EXPECT_EQ(autre->GetEtat(), 0);
  FDialogue.ReponseIDNathan(*session, 2, false);
  EXPECT_EQ(autre->GetEtat(), 1);
}

// G chooses the sentence and L fills it in for kinds 1 to 4, while kind 0 ignores L. An unlisted,
// negative, absent or non-integer G gives an empty text instead of an exception, as with "0"
// written as a string.
TEST(DialogueServeurMrvMessages, MessageDeChaqueGenreDErreur) {
  const std::pair<boost::json::object, std::string> cas[] = {
      {{{"G", 0}, {"L", "ignoré"}}, "Vous n'avez pas les droits nécessaires"},
      {{{"G", 1}, {"L", "M. Durand"}}, "M. Durand n'a pas été ajouté au cours"},
      {{{"G", 2}, {"L", "S12"}}, "Des ressources sont absentes (S12)."},
      {{{"G", 3}, {"L", "A, B"}}, "Des ressources sont incompatibles entre-elles (A, B)."},
      {{{"G", 4}, {"L", "devoir.pdf"}}, "La pièce jointe \"devoir.pdf\" a été refusée"},
      {{{"G", 5}, {"L", "x"}}, ""},
      {{{"G", -1}}, ""},
      {{{"L", "x"}}, ""},
      {{{"G", "0"}}, ""},
  };
  for (const auto& [erreur, attendu] : cas)
    EXPECT_EQ(TUtilitaireHttpDialogueServeurMrv::MessageErreurSaisie(erreur), attendu)
        << boost::json::serialize(erreur);
}

// The order is part of the protocol: a method's place in this list is the number seen in the
// recorded calls, such as 3 for ModifierIDNathan. Moving one would change the numbers of those
// after it.
TEST(ServiceTrelvixTable, MethodesDansLOrdreDuFil) {
  const TTableServiceInvocable& table = IServiceTrelvix::Table();
  EXPECT_EQ(table.Guid, TGUID::Depuis("{08A26AF4-B970-40BC-9FC4-B90FA2041CFD}"));
  const std::vector<std::pair<std::string, size_t>> methodes = {
      {"SaisieTrelvix", 6},           {"ModifierLoginCAS", 2},
      {"RecupererInfosConnexion", 4}, {"ModifierIDNathan", 4},
      {"Authentification", 1},        {"MAJSemainesClotureesSiClotureAutomatique", 0}};
  // Three other entries come first in the table, so method 0 is at index 3 and method 5 at index
  // 8.
  ASSERT_EQ(table.Methodes.size(), methodes.size() + 3);
  for (size_t i = 0; i < methodes.size(); ++i) {
    EXPECT_EQ(table.Methodes[i + 3].Nom, methodes[i].first);
    // The JSON counts as a parameter: SaisieTrelvix has 6, the JSON plus the five arguments
    // recorded as "1234,1,1,,57".
    EXPECT_EQ(table.Methodes[i + 3].Parametres.size(), methodes[i].second) << methodes[i].first;
  }
}

}  // namespace
}  // namespace calvane
