// The recovery of a forgotten password: the key mailed through a local mail server with the
// school's settings, the key given back within fifteen minutes, and the journal of each step.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <mutex>
#include <regex>
#include <string>

#include "shared/internet/StockageParametresInternet.h"
#include "platform/essai/ServeurEssai.h"
#include "platform/processus/Processus.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "sessions/tests/SessionsEssai.h"
#include "web/motdepasse/RequeteHttpRecupererInfosConnexion.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

// A mail server that accepts every mail and keeps its data.
struct TServeurSmtpRecuperation {
  // The lock guards the mails and the connection count, which the server's handler writes while
  // the test may read them. Serveur is declared last so that what its handler uses exists before
  // it starts and outlives it.
  std::mutex Verrou;
  std::vector<std::string> Donnees;
  int Connexions = 0;
  TServeurEssai Serveur{[this](TConnexionEssai& AConnexion) {
    {
      // The lock is held just for the count and released before the exchange, so a slow client
      // cannot block a test that reads the counters.
      std::lock_guard verrou(Verrou);
      ++Connexions;
    }
    AConnexion.Ecrire("220 essai.local ESMTP\r\n");
    for (;;) {
      const std::string ligne = AConnexion.LireLigne();
      // An empty line is taken as the end of the connection, which ends the loop when the client
      // leaves without QUIT.
      if (ligne.empty()) return;
      if (ligne.starts_with("EHLO")) {
        // The answer to EHLO is a single line that offers no extension, so the settings below must
        // tell the client to do without STARTTLS.
        AConnexion.Ecrire("250 essai.local\r\n");
      } else if (ligne == "DATA") {
        AConnexion.Ecrire("354 go\r\n");
        // After 354 the client sends headers and body in one run, ended by a dot alone on its
        // line, so this reads up to that mark and not line by line.
        std::string donnees = AConnexion.LireJusquA("\r\n.\r\n");
        {
          std::lock_guard verrou(Verrou);
          Donnees.push_back(std::move(donnees));
        }
        // The "]]>" in this reply is deliberate: it would close a CDATA section early, and the
        // first test checks that the journal splits it.
        AConnexion.Ecrire("250 queued ]]> done\r\n");
      } else if (ligne == "QUIT") {
        AConnexion.Ecrire("221 bye\r\n");
        return;
      } else {
        // The other commands, such as the sender and the recipient, are accepted without being
        // looked at, so no address is refused here.
        AConnexion.Ecrire("250 ok\r\n");
      }
    }
  }};

  // Returns a copy made under the lock, so the caller can go through the mails while the server
  // may still add some.
  std::vector<std::string> Recus() {
    std::lock_guard verrou(Verrou);
    return Donnees;
  }
  int NombreConnexions() {
    std::lock_guard verrou(Verrou);
    return Connexions;
  }
};

// Léa (row 1) has "lea@famille.test" and her login "lea.petit"; Zoé and Hugo share an address.
class RequeteHttpRecupererInfosConnexionTest : public ::testing::Test {
 protected:
  // The mail settings go to a temporary file named after the process, so test programs running
  // side by side do not overwrite one another's.
  RequeteHttpRecupererInfosConnexionTest()
      : FRegistreSmtp((std::filesystem::temp_directory_path() /
                       ("calvane-recup-" + std::to_string(IdentifiantProcessus()) + ".reg"))
                          .string()) {
    CreerLignesSpecialesWebEssai(*FBase);
    auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Login.Creer("lea.petit");
    compte.MotDePasse.Creer("Ancien12");
    // The account is created first because the pupil's row needs its number.
    FLea = EleveAvecAdresse("PETIT", "lea@famille.test", comptes.Creer(compte));
    EleveAvecAdresse("MARTIN", "partage@famille.test");
    EleveAvecAdresse("DURAND", "partage@famille.test");
    // The settings file is switched before the settings are written, so the write below lands in
    // the temporary file.
    TStockageParametresInternet::DefinirFichierRegistre(FRegistreSmtp);
    TypeParametresSmtp smtp = ParametresSmtpParDefaut();
    smtp.Confirmes = true;
    smtp.NomServeur = "127.0.0.1";
    // The local server is a member, already running when this body starts, so its port is known by
    // now.
    smtp.PortTcpServeur = FServeurSmtp.Serveur.Port();
    smtp.NomExpediteur = "Lycée Essai";
    smtp.AdresseExpediteur = "vie.scolaire@lycee.test";
    smtp.IgnorerStartTls = true;
    smtp.TimeOut = 10000;
    TStockageParametresInternet::Ecrire(smtp);
    FRegistre.ServiceWeb();
  }
  ~RequeteHttpRecupererInfosConnexionTest() override {
    // The storage lets go of the temporary file before that file and its lock file are deleted.
    // The setting is static and would otherwise still name a deleted file in the next test.
    TStockageParametresInternet::DefinirFichierRegistre("");
    std::filesystem::remove(FRegistreSmtp);
    std::filesystem::remove(FRegistreSmtp + ".verrou");
  }

  // Without an account of its own, the pupil keeps the fixture's shared one.
  uint32_t EleveAvecAdresse(const std::string& ANom, const std::string& AEmail,
                            uint32_t ACompte = 0) {
    auto& coordonnees = TableDeBase<TXiCoordonnees>(*FBase);
    TypeCoordonnees adresse = coordonnees.NouvelArticle();
    adresse.Email = AEmail;
    auto& eleves = TableDeBase<TXiEleve>(*FBase);
    const uint32_t numero = FPersonnes.Eleve(ANom);
    // The pupil is read back, changed and written whole, so only the address, and the account when
    // one is given, differ from what the fixture made.
    TypeEleve eleve = eleves.Donnees(numero);
    eleve.NumeroCoordonnees = coordonnees.Creer(adresse);
    if (ACompte != 0) eleve.NumeroAuthentifiant = ACompte;
    eleves.Modifier(numero, eleve);
    return numero;
  }

  // A session of the pupils' space before any login.
  std::unique_ptr<TSessionUtilisateurXmlMrv> SessionAnonyme() {
    // A normal pupil session is opened and then stripped of its user and of both login marks,
    // which leaves the state of a visitor who has not logged in.
    auto session = FRegistre.SessionWeb(Espace_Eleve, 0, {});
    TParametresHttpSessionMrv& parametres = session->ParametresMrv();
    parametres.FNumeroUtilisateur = 0;
    parametres.FIdentifie = false;
    parametres.SetAuthentifie(false);
    return session;
  }

  // Step 1 of the recovery. The address travels as JSON text inside the request's own JSON, so it
  // is serialized once by itself before the call.
  TRegistreWebEssai::TAppelWeb Adresse(TSessionUtilisateurXmlMrv& ASession,
                                       const std::string& AEmail) {
    return FRegistre.AppelWeb(
        ASession, "RecupererInfosConnexion",
        {{"donnees",
          {{"etape", 1},
           {"donnee", boost::json::serialize(boost::json::object{{"courriel", AEmail}})}}}});
  }
  // Step 3 of the recovery. It sends the key and the new password with the session's own
  // initialisation vector, and unlike step 1 passes the whole text through UuidEssai.
  TRegistreWebEssai::TAppelWeb Code(TSessionUtilisateurXmlMrv& ASession, const std::string& ACle,
                                    const std::string& AMotDePasse) {
    const std::string donnee = boost::json::serialize(
        boost::json::object{{"codeSecurite", ACle},
                            {"iv", ASession.Parametres().FVecteurInitialisationAES},
                            {"mdp", AMotDePasse}});
    return FRegistre.AppelWeb(ASession, "RecupererInfosConnexion",
                              {{"donnees", {{"etape", 3}, {"donnee", UuidEssai(donnee)}}}});
  }
  static std::string MessageErreur(const TRegistreWebEssai::TAppelWeb& AAppel) {
    const boost::json::object* signature = AAppel.Signature();
    // An answer without a signature or without the message gives an empty text, so comparing with
    // "" checks that the step was not refused.
    if (!signature || !signature->contains("MessageErreur")) return {};
    return std::string(signature->at("MessageErreur").as_string());
  }
  // The key of the one mail received.
  std::string CleRecue() {
    const auto recus = FServeurSmtp.Recus();
    // With no mail, or more than one, the key is empty rather than a guess between several.
    if (recus.size() != 1) return {};
    std::smatch trouve;
    std::regex_search(recus[0], trouve,
                      std::regex(R"(: ([A-Za-z0-9]{4}(-[A-Za-z0-9]{4}){3})<br>)"));
    // When the pattern is not found, the group is simply empty, so callers get "" here as well.
    return trouve[1].str();
  }

  // The order of these members matters: the base comes before the people and the registry that
  // refer to it, and the clock before the registry that uses it.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  TServeurSmtpRecuperation FServeurSmtp;
  TRef<TJournalWebEssai> FJournal = Creer<TJournalWebEssai>("RecupMdp");
  std::string FRegistreSmtp;
  uint32_t FLea = 0;
};

TEST_F(RequeteHttpRecupererInfosConnexionTest, OneAccountGetsItsKeyAndLoginByMail) {
  auto session = SessionAnonyme();
  // The address is typed with capitals while the base holds it in lower case. The search must
  // ignore case, and the mail goes to the address as it was typed.
  const auto appel = Adresse(*session, "LEA@famille.test");
  EXPECT_EQ(MessageErreur(appel), "") << boost::json::serialize(appel.Reponse);
  const boost::json::object donnees = appel.Donnees();
  EXPECT_EQ(donnees.at("MailEnvoye"), true) << boost::json::serialize(donnees);
  EXPECT_EQ(donnees.at("ErreurSMTP"), false);
  EXPECT_EQ(donnees.at("Etape"), 1);
  EXPECT_TRUE(donnees.contains("reglesSaisieMDP"));
  EXPECT_FALSE(donnees.contains("ListeUtilisateurs"));

  const auto recus = FServeurSmtp.Recus();
  ASSERT_EQ(recus.size(), 1u);
  const std::string cle = CleRecue();
  ASSERT_FALSE(cle.empty()) << recus[0];
  // The key mailed and the key kept in the session must be the same, since step 3 is judged by the
  // latter.
  EXPECT_EQ(cle, session->ParametresMrv().FCleSecuriteRecuperation);
  EXPECT_NE(recus[0].find("Rappel de votre identifiant : lea.petit"), std::string::npos)
      << recus[0];
  EXPECT_NE(recus[0].find("TO: <LEA@famille.test>"), std::string::npos) << recus[0];
  // The key expires fifteen minutes after the clock's 46000.25 (09/12/2025 06:00).
  EXPECT_NE(recus[0].find("soit le 09/12/2025 06:15:00"), std::string::npos) << recus[0];

  // The journal keeps the exchange, never the message with the key, and escapes what the
  // server said.
  ASSERT_EQ(FJournal->Lignes.size(), 1u);
  const std::string& ligne = FJournal->Lignes[0];
  // The whole line must match, not a part of it. The class [^] accepts line breaks, which a dot
  // would not, and the recorded exchange runs over several lines.
  EXPECT_TRUE(std::regex_match(
      ligne, std::regex(R"(<Recup D="09/12/2025 06:00:00" IP="" S="12" N="1" G="Espace_Eleve" )"
                        R"(E="1" ME="1" DE="09/12/2025 06:00:00" DV="0" SE="0" MR="0">)"
                        R"(<Erreur><!\[CDATA\[[^]*\]\]></Erreur></Recup>)")))
      << ligne;
  // The exchange is recorded down to the recipient, while the next check makes sure that the key
  // sent in the message is not.
  EXPECT_NE(ligne.find("RCPT TO: <LEA@famille.test>"), std::string::npos) << ligne;
  EXPECT_EQ(ligne.find(cle), std::string::npos) << ligne;
  // The server's "]]>" is cut between two CDATA sections, which keeps the journal line well
  // formed.
  EXPECT_NE(ligne.find("]]]]><![CDATA[>"), std::string::npos) << ligne;
}

TEST_F(RequeteHttpRecupererInfosConnexionTest, AnAddressOfNoneOrOfSeveralSendsNothing) {
  struct Cas {
    const char* Adresse;
    const char* Message;
  };
  const Cas cas[] = {
      {"inconnu@famille.test",
       "Cette adresse e-mail n'est pas référencée dans la base.\r\nVeuillez vérifier votre "
       "saisie"},
      {"partage@famille.test",
       "Cette adresse e-mail est référencée plusieurs fois dans la base.\r\nLa procédure "
       "automatique de récupération du mot de passe ne peut pas fonctionner, nous vous invitons "
       "à prendre contact avec l'établissement."},
  };
  for (const Cas& c : cas) {
    // A new session is opened for each address, because a session with a recovery under way
    // answers that the server is busy.
    auto session = SessionAnonyme();
    const auto appel = Adresse(*session, c.Adresse);
    EXPECT_EQ(MessageErreur(appel), c.Message) << c.Adresse;
    EXPECT_EQ(appel.Donnees().at("MailEnvoye"), false) << c.Adresse;
    // Nobody learns who else holds the address.
    EXPECT_FALSE(appel.Donnees().contains("ListeUtilisateurs")) << c.Adresse;
    // No key is drawn for a refused address, so step 3 has nothing to accept afterwards.
    EXPECT_TRUE(session->ParametresMrv().FCleSecuriteRecuperation.empty()) << c.Adresse;
  }
  // Counting connections is stricter than counting mails: the server must not even have been
  // called.
  EXPECT_EQ(FServeurSmtp.NombreConnexions(), 0);
}

TEST_F(RequeteHttpRecupererInfosConnexionTest, ASecondAddressInTheSameSessionFindsTheServerBusy) {
  auto session = SessionAnonyme();
  Adresse(*session, "lea@famille.test");
  // The second address is one that has its own error message. Getting the busy message instead
  // shows that the pending recovery is checked first.
  const auto seconde = Adresse(*session, "partage@famille.test");
  EXPECT_EQ(MessageErreur(seconde), "Le serveur est occupé");
  EXPECT_EQ(FServeurSmtp.Recus().size(), 1u);
  // The refused attempt is recorded as well, so two requests leave two lines.
  ASSERT_EQ(FJournal->Lignes.size(), 2u);
  EXPECT_NE(FJournal->Lignes[1].find(R"( SE="1" )"), std::string::npos) << FJournal->Lignes[1];
}

TEST_F(RequeteHttpRecupererInfosConnexionTest, AKeyBackAfterFifteenMinutesAndOneSecondIsExpired) {
  auto session = SessionAnonyme();
  Adresse(*session, "lea@famille.test");
  // 15 * 60 + 1 is 901 seconds, the first whole second past the limit; the test of the right key
  // covers 900 seconds, which still passes.
  FHorloge.Avancer(15 * 60 + 1);
  const auto appel = Code(*session, CleRecue(), "Nouveau34");
  EXPECT_EQ(MessageErreur(appel), "Code invalide ou expiré");
  // An expired key must stop the request before the password goes to the data server.
  EXPECT_TRUE(FRegistre.ServiceWeb().Appels.empty());
  // The recovery is closed: not even the right key in time passes now.
  EXPECT_EQ(MessageErreur(Code(*session, CleRecue(), "Nouveau34")), "Le serveur est occupé");
}

TEST_F(RequeteHttpRecupererInfosConnexionTest, AWrongKeyIsRefusedAndAStep3WithoutKeyIsBusy) {
  auto anonyme = SessionAnonyme();
  // Without step 1 the session holds no key, and the answer is that the server is busy, not that
  // the code is wrong.
  EXPECT_EQ(MessageErreur(Code(*anonyme, "aaaa-aaaa-aaaa-aaaa", "Nouveau34")),
            "Le serveur est occupé");
  auto session = SessionAnonyme();
  Adresse(*session, "lea@famille.test");
  // This text can never be a drawn key: fifteen times "a" calls for the check character "U", not
  // "a". The test therefore cannot pass a right key by chance.
  EXPECT_EQ(MessageErreur(Code(*session, "aaaa-aaaa-aaaa-aaaa", "Nouveau34")),
            "Code invalide ou expiré");
  EXPECT_TRUE(FRegistre.ServiceWeb().Appels.empty());
}

// Within the fifteen minutes the password goes to the data server; the poll that follows
// gives its answer and closes the recovery.
TEST_F(RequeteHttpRecupererInfosConnexionTest, TheRightKeyInTimeForwardsThePasswordAndPolls) {
  auto session = SessionAnonyme();
  Adresse(*session, "lea@famille.test");
  // Exactly 900 seconds: the limit itself is still in time.
  FHorloge.Avancer(15 * 60);
  const auto appel = Code(*session, CleRecue(), "Nouveau34");
  EXPECT_EQ(MessageErreur(appel), "") << boost::json::serialize(appel.Reponse);
  ASSERT_EQ(FRegistre.ServiceWeb().Appels.size(), 1u);
  const TAppelTrelvixEssai& transmis = FRegistre.ServiceWeb().Appels[0];
  EXPECT_EQ(transmis.Methode, 2);
  const boost::json::object json = boost::json::parse(transmis.JSON).as_object();
  EXPECT_EQ(json.at("MotDePasse"), "Nouveau34");
  // The call does not wait for the outcome. It returns a waiting signature, whose TraitementId
  // links the data server's later answer to this request.
  ASSERT_TRUE(appel.Reponse.contains("_SignatureAttente_"))
      << boost::json::serialize(appel.Reponse);
  const uint32_t identifiant = static_cast<uint32_t>(
      appel.Reponse.at("_SignatureAttente_").at("Donnees").at("TraitementId").to_number<int64_t>());

  bool detruire = false;
  // The test plays the data server here and hands in its answer under that identifier and session.
  // This comes before the poll, so that the poll finds a result.
  ASSERT_TRUE(FRegistre.DialogueWeb().ReceptionReponseSaisieTrelvix(
      identifiant, session->Parametres().FNumeroSession, detruire, R"({"echec":false})",
      &session->Parametres()));
  // The poll sends the signature back as it was received, with no data of its own.
  const auto attente = FRegistre.AppelWeb(
      *session, "RecupererInfosConnexion",
      {{"_SignatureAttente_", appel.Reponse.at("_SignatureAttente_")}, {"donnees", {}}});
  EXPECT_EQ(attente.Donnees().at("Etape"), 3) << boost::json::serialize(attente.Reponse);
  EXPECT_EQ(attente.Donnees().at("EstEchec"), false);
  // Three lines are expected: the address, the key with the password, and the answer found by the
  // poll.
  ASSERT_EQ(FJournal->Lignes.size(), 3u);
  EXPECT_NE(FJournal->Lignes[1].find(R"( E="3" ME="0" DE=)"), std::string::npos)
      << FJournal->Lignes[1];
  EXPECT_NE(FJournal->Lignes[1].find(R"( DV="1" SE="0" MR="0">)"), std::string::npos)
      << FJournal->Lignes[1];
  EXPECT_NE(FJournal->Lignes[2].find(R"( E="4" ME="0" )"), std::string::npos)
      << FJournal->Lignes[2];
  EXPECT_NE(FJournal->Lignes[2].find(R"( DV="0" SE="1" MR="1">)"), std::string::npos)
      << FJournal->Lignes[2];
}

// The data server's answer that comes back while the forwarding call still waits for its
// acknowledgement is kept for the poll that follows, not dropped as expired.
TEST_F(RequeteHttpRecupererInfosConnexionTest, AnAnswerBeforeTheAcknowledgementReachesThePoll) {
  auto session = SessionAnonyme();
  Adresse(*session, "lea@famille.test");
  bool recue = false;
  // The hook has to be in place before Code is called, as the answer must arrive while that call
  // is still running. It uses the session and the flag by reference, and both live until the end
  // of the test.
  FRegistre.ServiceWeb().RecuperationRepondue = [&](uint32_t ANumeroSession, uint32_t AIdSaisie) {
    bool detruire = false;
    recue = FRegistre.DialogueWeb().ReceptionReponseSaisieTrelvix(
        AIdSaisie, ANumeroSession, detruire, R"({"echec":false})", &session->Parametres());
  };
  const auto appel = Code(*session, CleRecue(), "Nouveau34");
  // This shows that the hook did run and that the early answer was accepted. Without it, the
  // poll's result would not prove the order of events.
  EXPECT_TRUE(recue);
  ASSERT_TRUE(appel.Reponse.contains("_SignatureAttente_"))
      << boost::json::serialize(appel.Reponse);
  const auto attente = FRegistre.AppelWeb(
      *session, "RecupererInfosConnexion",
      {{"_SignatureAttente_", appel.Reponse.at("_SignatureAttente_")}, {"donnees", {}}});
  EXPECT_EQ(attente.Donnees().at("Etape"), 3) << boost::json::serialize(attente.Reponse);
  EXPECT_EQ(attente.Donnees().at("EstEchec"), false);
}

TEST_F(RequeteHttpRecupererInfosConnexionTest, AShortPasswordWithTheRightKeyIsRefusedWithTheRules) {
  auto session = SessionAnonyme();
  Adresse(*session, "lea@famille.test");
  // The minimum is set to 8, and "court" has 5 characters. The key is right and in time, so the
  // length is what gets the request refused.
  ParametresDeBase<TParametresConfiguration>(*FBase).SetTailleMinMotDePasse(8);
  const auto appel = Code(*session, CleRecue(), "court");
  // The refusal comes as an erreurMDP object among the data, telling which rule was broken, and
  // nothing is forwarded.
  ASSERT_TRUE(appel.Donnees().contains("erreurMDP")) << boost::json::serialize(appel.Reponse);
  EXPECT_EQ(appel.Donnees().at("erreurMDP").at("erreurTailleMDP"), true);
  EXPECT_TRUE(FRegistre.ServiceWeb().Appels.empty());
}

// The key: four groups of four drawn characters, the last group closed by the check character
// 61 - (sum of the drawn ranks + 1) mod 62; draws of 248 or more are drawn again.
TEST(CleSecuriteRecuperation, FourGroupsOfFourWithTheCheckCharacter) {
  struct Cas {
    std::vector<uint8_t> Tirages;
    const char* Cle;
  };
  // Each drawn character adds its rank plus one. Fifteen zeros make 15, and 61 - 15 = 46 is "U".
  // In the second case 61 adds 62 and the fourteen others 14, so 76 mod 62 = 14, and 61 - 14 = 47
  // is "V". Draws stop at 248 because it is 4 * 62, which leaves each character equally likely.
  const Cas cas[] = {
      {std::vector<uint8_t>(15, 0), "aaaa-aaaa-aaaa-aaaU"},
      // 62 is "a" again, 61 is "9"; 250 is drawn again.
      {{61, 250, 62, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "9aaa-aaaa-aaaa-aaaV"},
  };
  for (const Cas& c : cas) {
    size_t rang = 0;
    const std::string cle = GenererCleSecurite([&](uint8_t* AOctets, size_t ATaille) {
      // Reading with at() makes the test fail with an exception if the generator asks for more
      // bytes than the case provides, instead of reading past the end.
      for (size_t i = 0; i < ATaille; ++i) AOctets[i] = c.Tirages.at(rang++);
    });
    EXPECT_EQ(cle, c.Cle);
  }
}

TEST(LigneJournalRecupMdp, EscapesTheAttributesAndSplitsTheEndOfTheSection) {
  TypeLigneRecupMdp ligne;
  // The half is noon: 46000.5 is 12:00 on the day whose 46000.25 is 06:00.
  ligne.Date = 46000.5;
  ligne.IP = "1.2.3.4\"<x>";
  ligne.Session = 7;
  ligne.Espace = "Espace_Parent";
  ligne.Etape = 1;
  // Entities are not decoded inside a CDATA section, so "]]>" cannot be escaped the way the
  // attributes are. It is cut after "]]", and a second section begins with ">".
  ligne.Trace = "a]]>b";
  // The values left unset are still written, as 0, whereas the DE attribute seen in the mailed
  // key's line is left out altogether.
  EXPECT_EQ(LigneJournalRecupMdp(ligne),
            R"(<Recup D="09/12/2025 12:00:00" IP="1.2.3.4&quot;&lt;x&gt;" S="7" N="0" )"
            R"(G="Espace_Parent" E="1" ME="0" DV="0" SE="0" MR="0">)"
            R"(<Erreur><![CDATA[a]]]]><![CDATA[>b]]></Erreur></Recup>)");
}

}  // namespace
}  // namespace calvane
