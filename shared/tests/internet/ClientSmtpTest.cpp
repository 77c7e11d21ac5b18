#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Traceur.h"
#include "platform/essai/ServeurEssai.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/internet/ClientSmtp.h"
#include "shared/tests/internet/CertificatsEssai.h"
#include "shared/tests/internet/ServeurSmtpEssai.h"

namespace calvane {
namespace {

class ClientSmtp : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("SSL_CERT_FILE", KCertificatEssai.c_str(), 1); }
  void TearDown() override { ::unsetenv("SSL_CERT_FILE"); }

  static TypeParametresSmtp Parametres(uint16_t APort) {
    TypeParametresSmtp p;
    p.Confirmes = true;
    p.NomServeur = "localhost";
    p.PortTcpServeur = APort;
    p.NomExpediteur = "Vie scolaire";
    p.AdresseExpediteur = "vs@lycee.test";
    p.TimeOut = 10000;
    return p;
  }
};

TEST_F(ClientSmtp, UsesStartTlsThenSendsASecondEhloAndLogsInWithUtf8Base64) {
  TServeurSmtpEssai serveur({});
  TypeParametresSmtp p = Parametres(serveur.Serveur->Port());
  p.AvecAuthentification = true;
  p.Identifiant.Creer("usér");
  p.MotDePasse.Creer("mot dé passe");
  TCustomTraceur trace;
  TClientSmtp client(p, nullptr, &trace);
  client.DebutSessionSmtp();
  client.Envoyer("Subject: essai\r\n\r\nBonjour\r\n", {"eleve@famille.test"});
  client.FinSessionSmtp();

  const auto lignes = serveur.LignesRecues();
  ASSERT_GE(lignes.size(), 9u);
  EXPECT_TRUE(lignes[0].starts_with("EHLO "));
  EXPECT_EQ(lignes[1], "STARTTLS");
  EXPECT_TRUE(lignes[2].starts_with("EHLO "));
  EXPECT_EQ(lignes[3], "AUTH LOGIN");
  EXPECT_EQ(lignes[4], "dXPDqXI=");              // "usér" in UTF-8
  EXPECT_EQ(lignes[5], "bW90IGTDqSBwYXNzZQ==");  // "mot dé passe" in UTF-8
  EXPECT_EQ(lignes[6], "MAIL FROM: <vs@lycee.test>");
  EXPECT_EQ(lignes[7], "RCPT TO: <eleve@famille.test>");
  EXPECT_EQ(lignes[8], "DATA");
  EXPECT_EQ(lignes.back(), "QUIT");

  // Credentials never reach the trace, neither in clear nor in Base64.
  trace.Flux().SetPosition(0);
  std::string texte(static_cast<size_t>(trace.Flux().Size()), '\0');
  trace.Flux().ReadBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  EXPECT_EQ(texte.find("dXPDqXI="), std::string::npos);
  EXPECT_EQ(texte.find("bW90IGTDqSBwYXNzZQ=="), std::string::npos);
  EXPECT_NE(texte.find(">> ********"), std::string::npos);
  EXPECT_NE(texte.find("(Négociation TLS)"), std::string::npos);
}

TEST_F(ClientSmtp, IgnoresStartTlsWhenAskedTo) {
  TServeurSmtpEssai serveur({});
  TypeParametresSmtp p = Parametres(serveur.Serveur->Port());
  p.IgnorerStartTls = true;
  TClientSmtp client(p, nullptr, nullptr);
  client.Tester();
  const auto lignes = serveur.LignesRecues();
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_TRUE(lignes[0].starts_with("EHLO "));
  EXPECT_EQ(lignes[1], "MAIL FROM: <vs@lycee.test>");
  EXPECT_EQ(lignes[2], "QUIT");
}

TEST_F(ClientSmtp, ImplicitTlsReadsTheGreetingThroughTls) {
  TServeurSmtpEssai serveur({.StartTls = false, .TLSImplicite = true, .RefusRcpt = ""});
  TypeParametresSmtp p = Parametres(serveur.Serveur->Port());
  p.TLSImplicite = true;
  TClientSmtp client(p, nullptr, nullptr);
  client.DebutSessionSmtp();
  client.Envoyer("x\r\n", {"a@b.test"});
  client.FinSessionSmtp();
  ASSERT_EQ(serveur.Donnees.size(), 1u);
  EXPECT_EQ(serveur.Donnees[0], "x\r\n.\r\n");
}

TEST_F(ClientSmtp, DoublesTheDotOfEveryLineThatBeginsWithOneTheFirstToo) {
  struct Cas {
    std::string donnees, attendu;
  } cas[] = {
      {".premiere\r\nb\r\n", "..premiere\r\nb\r\n"},
      {"a\r\n.\r\nb\r\n", "a\r\n..\r\nb\r\n"},
      {"a\r\n..x\r\n", "a\r\n...x\r\n"},
      {"sans fin", "sans fin\r\n"},
      {"", "\r\n"},
  };
  for (const auto& c : cas) EXPECT_EQ(DonneesSmtpAvecPoints(c.donnees), c.attendu) << c.donnees;
}

TEST_F(ClientSmtp, WithoutStartTlsTheCredentialsGoOnlyWhenAPlainSessionIsChosen) {
  TServeurSmtpEssai serveur({.StartTls = false, .TLSImplicite = false, .RefusRcpt = ""});
  TypeParametresSmtp p = Parametres(serveur.Serveur->Port());
  p.AvecAuthentification = true;
  p.Identifiant.Creer("moi");
  p.MotDePasse.Creer("secret");
  {
    TClientSmtp client(p, nullptr, nullptr);
    try {
      client.DebutSessionSmtp();
      FAIL() << "pas d'exception";
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find("Communication non chiffrée"), std::string::npos);
    }
  }
  p.IgnorerStartTls = true;
  TClientSmtp client(p, nullptr, nullptr);
  client.DebutSessionSmtp();
  client.FinSessionSmtp();
  const auto lignes = serveur.LignesRecues();
  // The first session sent nothing after its greeting.
  ASSERT_GE(lignes.size(), 3u);
  EXPECT_TRUE(lignes[0].starts_with("EHLO "));
  EXPECT_TRUE(lignes[1].starts_with("EHLO "));
  EXPECT_EQ(lignes[2], "AUTH LOGIN");
}

TEST_F(ClientSmtp, SecondMailStartsWithRsetAndDataIsDotStuffedOnTheWire) {
  TServeurSmtpEssai serveur({.StartTls = false, .TLSImplicite = false, .RefusRcpt = ""});
  TClientSmtp client(Parametres(serveur.Serveur->Port()), nullptr, nullptr);
  client.DebutSessionSmtp();
  client.Envoyer(".un\r\n", {"a@b.test"});
  client.Envoyer("deux\r\n.\r\n", {"a@b.test"});
  client.FinSessionSmtp();
  const auto lignes = serveur.LignesRecues();
  const std::vector<std::string> attendu = {
      "MAIL FROM: <vs@lycee.test>", "RCPT TO: <a@b.test>", "DATA", "RSET",
      "MAIL FROM: <vs@lycee.test>", "RCPT TO: <a@b.test>", "DATA", "QUIT"};
  ASSERT_EQ(lignes.size(), attendu.size() + 1);
  EXPECT_EQ(std::vector<std::string>(lignes.begin() + 1, lignes.end()), attendu);
  ASSERT_EQ(serveur.Donnees.size(), 2u);
  EXPECT_EQ(serveur.Donnees[0], "..un\r\n.\r\n");
  EXPECT_EQ(serveur.Donnees[1], "deux\r\n..\r\n.\r\n");
}

TEST_F(ClientSmtp, RefusedRecipientNamesTheAddressAndTheServerReply) {
  TServeurSmtpEssai serveur({.StartTls = false, .RefusRcpt = "inconnu@b.test"});
  TClientSmtp client(Parametres(serveur.Serveur->Port()), nullptr, nullptr);
  client.DebutSessionSmtp();
  try {
    client.Envoyer("x\r\n", {"inconnu@b.test"});
    FAIL() << "pas d'exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              "Le courrier électronique n'a pas pu être délivré à inconnu@b.test.\r\n"
              "Echec de l'échange SMTP. Message du serveur : 550 5.1.1 mailbox unknown\r\n");
  }
  // The failed mail leaves the session to be reset before the next one.
  client.Envoyer("x\r\n", {"a@b.test"});
  client.FinSessionSmtp();
  EXPECT_EQ(serveur.LignesRecues()[3], "RSET");
}

TEST_F(ClientSmtp, RefusesAnAddressThatWouldSmuggleACommand) {
  TServeurSmtpEssai serveur({.StartTls = false, .TLSImplicite = false, .RefusRcpt = ""});
  TClientSmtp client(Parametres(serveur.Serveur->Port()), nullptr, nullptr);
  client.DebutSessionSmtp();
  EXPECT_THROW(client.Envoyer("x\r\n", {"a@b.test>\r\nRCPT TO: <c@d.test"}), Exception);
  client.FinSessionSmtp();
  for (const auto& ligne : serveur.LignesRecues()) EXPECT_FALSE(ligne.starts_with("RCPT"));
}

TEST_F(ClientSmtp, IncompleteSettingsAreRefused) {
  struct Cas {
    const char* nom;
    void (*modifier)(TypeParametresSmtp&);
  } cas[] = {
      {"non confirmés", [](TypeParametresSmtp& p) { p.Confirmes = false; }},
      {"sans serveur", [](TypeParametresSmtp& p) { p.NomServeur.clear(); }},
      {"port 0", [](TypeParametresSmtp& p) { p.PortTcpServeur = 0; }},
      {"copie sans adresse", [](TypeParametresSmtp& p) { p.ConserverUneCopie = true; }},
      {"authentification sans mot de passe",
       [](TypeParametresSmtp& p) {
         p.AvecAuthentification = true;
         p.Identifiant.Creer("moi");
       }},
  };
  for (const auto& c : cas) {
    TypeParametresSmtp p = Parametres(25);
    c.modifier(p);
    try {
      TClientSmtp client(p, nullptr, nullptr);
      ADD_FAILURE() << c.nom;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Les paramètres d'envoi des e-mails sont incomplets.") << c.nom;
    }
  }
}

TEST_F(ClientSmtp, WithAWaiterTheMainLoopRunsDuringAWholeTlsSession) {
  TBouclePrincipale boucle;
  // The greeting waits for a task posted on the loop: the session's start gets it only if the
  // loop turns while the client waits, however fast the server is otherwise.
  std::mutex verrou;
  std::condition_variable signal;
  bool executee = false;
  TServeurSmtpEssai::TOptions options;
  options.AvantAccueil = [&] {
    std::unique_lock<std::mutex> garde(verrou);
    signal.wait_for(garde, std::chrono::seconds(10), [&] { return executee; });
  };
  TServeurSmtpEssai serveur(std::move(options));
  boucle.Poster([&] {
    std::lock_guard<std::mutex> garde(verrou);
    executee = true;
    signal.notify_all();
  });
  TClientSmtp client(Parametres(serveur.Serveur->Port()), CreerAttenteRetourAsynchrone(boucle),
                     nullptr);
  client.DebutSessionSmtp();
  client.Envoyer(".point\r\n", {"a@b.test"});
  client.FinSessionSmtp();
  const auto lignes = serveur.LignesRecues();
  ASSERT_GE(lignes.size(), 3u);
  EXPECT_EQ(lignes[1], "STARTTLS");
  ASSERT_EQ(serveur.Donnees.size(), 1u);
  EXPECT_EQ(serveur.Donnees[0], "..point\r\n.\r\n");
  std::lock_guard<std::mutex> garde(verrou);
  EXPECT_TRUE(executee);
}

TEST_F(ClientSmtp, InterruptingFromTheMainLoopEndsTheWaitForASilentServer) {
  TBouclePrincipale boucle;
  TServeurEssai muet([](TConnexionEssai& c) { c.LireLigne(); });
  TypeParametresSmtp p = Parametres(muet.Port());
  p.TimeOut = 0;
  TClientSmtp client(p, CreerAttenteRetourAsynchrone(boucle), nullptr);
  boucle.DemarrerMinuterie(std::chrono::milliseconds(100), false, [&] { client.Interrompre(); });
  EXPECT_THROW(client.DebutSessionSmtp(), EAbort);
}

TEST_F(ClientSmtp, SilentServerTimesOut) {
  TServeurEssai serveur([](TConnexionEssai& c) { c.LireLigne(); });
  TypeParametresSmtp p = Parametres(serveur.Port());
  p.TimeOut = 300;
  TClientSmtp client(p, nullptr, nullptr);
  try {
    client.DebutSessionSmtp();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Délai d'attente dépassé, le serveur SMTP n'a pas répondu.");
  }
}

// Settings without a time-out still bound the wait: a silent server must
// not hold the thread for good. The clock jumps a minute at each look.
TEST_F(ClientSmtp, WithoutATimeOutASilentServerIsGivenUpAtTheClientsOwnBound) {
  for (const bool asynchrone : {false, true}) {
    SCOPED_TRACE(asynchrone);
    TBouclePrincipale boucle;
    TServeurEssai muet([](TConnexionEssai& c) { c.LireLigne(); });
    TypeParametresSmtp p = Parametres(muet.Port());
    p.TimeOut = 0;
    TClientSmtp client(p, asynchrone ? CreerAttenteRetourAsynchrone(boucle) : nullptr, nullptr);
    uint32_t maintenant = 0;
    uint32_t vues = 0;
    client.DefinirHorloge([&] {
      ++vues;
      return maintenant += 60000;
    });
    try {
      client.DebutSessionSmtp();
      ADD_FAILURE() << "pas d'exception";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Délai d'attente dépassé, le serveur SMTP n'a pas répondu.");
    }
    // Given up once the bound had passed, not at the first look.
    EXPECT_GE(uint64_t{vues} * 60000, uint64_t{TClientSmtp::KDelaiSansTimeOut});
  }
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST(ClientSmtpHostile, AReplyThatNeverEndsIsRefusedOnceTooLong) {
  TServeurEssai bavard([](TConnexionEssai& c) {
    const std::string bloc(64 * 1024, 'x');
    for (int i = 0; i < 24; ++i) c.Ecrire(bloc);
  });
  TypeParametresSmtp p;
  p.Confirmes = true;
  p.NomServeur = "127.0.0.1";
  p.PortTcpServeur = bavard.Port();
  p.NomExpediteur = "n";
  p.AdresseExpediteur = "a@b.test";
  p.TimeOut = 10000;
  TClientSmtp client(p, nullptr, nullptr);
  try {
    client.DebutSessionSmtp();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Echec de l'échange SMTP. Message du serveur : (réponse trop longue)");
  }
}

}  // namespace
}  // namespace calvane
