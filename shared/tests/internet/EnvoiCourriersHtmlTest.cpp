// One HTML mail on its own: its headers as the mail readers decode them, and a server that
// cannot be reached.

#include <gtest/gtest.h>

#include "shared/internet/EnvoiCourriersHtml.h"

namespace calvane {
namespace {

TEST(EnvoiCourriersHtml, HeaderWordsAreEncodedAndBridgedOnlyWhenCheaper) {
  struct Cas {
    const char* Ligne;
    const char* Attendu;
  };
  const Cas cas[] = {
      {"Subject: Réunion", "Subject: =?utf-8?Q?R=C3=A9union?="},
      // A short plain word between two encoded ones joins them into one encoded word.
      {"Subject: Été les élèves", "Subject: =?utf-8?Q?=C3=89t=C3=A9=20les=20=C3=A9l=C3=A8ves?="},
      // Two blanks and five dots cost 14 more characters encoded: two encoded words.
      {"Subject: Été ..... élèves",
       "Subject: =?utf-8?Q?=C3=89t=C3=A9?= ..... =?utf-8?Q?=C3=A9l=C3=A8ves?="},
      // A quoted name is encoded with both its quotes.
      {"From: \"José\" <j@l.test>", "From: =?utf-8?Q?=22Jos=C3=A9=22?= <j@l.test>"},
      {"Subject: plain", "Subject: plain"},
  };
  for (const Cas& c : cas) EXPECT_EQ(EncoderMotsEnteteCourrier(c.Ligne), c.Attendu) << c.Ligne;
}

TEST(EnvoiCourriersHtml, AHeaderIsFoldedAfterASemicolonNotPrecededByABlank) {
  EXPECT_EQ(PlierEnteteCourrier("Subject: un; deux"), "Subject: un;\r\n\tdeux\r\n");
  EXPECT_EQ(PlierEnteteCourrier("Subject: un ; deux"), "Subject: un ; deux\r\n");
}

TEST(EnvoiCourriersHtml, TheMailIsOneHtmlEntityInUsAsciiWithItsHeaders) {
  TypeParametresSmtp parametres;
  parametres.NomExpediteur = "Lycée";
  parametres.AdresseExpediteur = "vs@lycee.test;autre@lycee.test";
  const std::string texte = TEnvoiCourriersHtml::TexteCourrierIsole(
      "Calvane 1.2.3.4", "id@hote", "Wed, 09 Dec 2025 06:00:00 +0100", "lea@famille.test", "Clé",
      "Bonjour <Léa>\r\nfin", parametres);
  EXPECT_EQ(texte,
            "MIME-Version: 1.0\r\n"
            "Content-Type: text/html;\r\n\tcharset=\"us-ascii\"\r\n"
            "Content-Transfer-Encoding: 7bit\r\n"
            "From: =?utf-8?Q?=22Lyc=C3=A9e=22?= <vs@lycee.test>\r\n"
            "TO: <lea@famille.test>\r\n"
            "Subject: =?utf-8?Q?Cl=C3=A9?=\r\n"
            "Date: Wed, 09 Dec 2025 06:00:00 +0100\r\n"
            "X-Mailer: Calvane 1.2.3.4\r\n"
            "Message-ID: <id@hote>\r\n"
            "\r\n"
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>\r\n  "
            "<head>\r\n    <meta http-equiv=\"Content-Type\"\r\n          content=\"text/html; "
            "charset=us-ascii\">\r\n    <title>Cl&#233;</title>\r\n  </head>\r\n  <body>\r\n"
            "Bonjour &lt;L&#233;a&gt;<br>\r\nfin\r\n  </body>\r\n</html>\r\n");
}

TEST(EnvoiCourriersHtml, AnUnreachableServerAnswersFalse) {
  TypeParametresSmtp parametres;
  parametres.Confirmes = true;
  parametres.NomServeur = "127.0.0.1";
  parametres.PortTcpServeur = 1;
  parametres.AdresseExpediteur = "vs@lycee.test";
  parametres.TimeOut = 2000;
  EXPECT_FALSE(TEnvoiCourriersHtml::EnvoyerUnEMailIsole("Calvane", "Calvane 1", "a@b.test", "Objet",
                                                        "Corps", parametres, nullptr, nullptr));
}

}  // namespace
}  // namespace calvane
