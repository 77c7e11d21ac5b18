// The MIME text of an HTML mail, compared with the bytes a mail reader decodes.

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "foundation/texte/Chaine.h"
#include "services/mail/CourrierHtml.h"
#include "shared/internet/ClientSmtp.h"

namespace calvane {
namespace {

TEST(CourrierHtml, HeaderLinesAreEncodedFoldedAndKeptOnOneLine) {
  struct Cas {
    std::string Ligne;
    std::string Attendu;
  };
  const std::string longue(40, 'e');
  const Cas cas[] = {
      {"Subject: Réunion", "Subject: =?utf-8?Q?R=C3=A9union?=\r\n"},
      // The three-letter word costs 4 more characters encoded: one encoded word.
      {"Subject: Été les élèves",
       "Subject: =?utf-8?Q?=C3=89t=C3=A9=20les=20=C3=A9l=C3=A8ves?=\r\n"},
      // Two blanks and five dots cost 12 more characters encoded: two encoded words.
      {"Subject: Été .... élèves",
       "Subject: =?utf-8?Q?=C3=89t=C3=A9?= .... =?utf-8?Q?=C3=A9l=C3=A8ves?=\r\n"},
      // A quoted name is encoded with both its quotes.
      {"From: \"José\" <j@l.test>", "From: =?utf-8?Q?=22Jos=C3=A9=22?= <j@l.test>\r\n"},
      {"Subject: a; b", "Subject: a;\r\n\tb\r\n"},
      {"Subject: a ; b", "Subject: a ; b\r\n"},
      // A value cannot add a header line of its own.
      {"Subject: a\r\nBcc: x@y.test", "Subject: a  Bcc: x@y.test\r\n"},
      // An encoded word keeps to 75 characters: the next one goes on a folded line, and a
      // character's bytes stay in one word.
      {"Subject: é" + std::string(60, 'e') + "é",
       "Subject: =?utf-8?Q?=C3=A9" + std::string(57, 'e') + "?=\r\n =?utf-8?Q?eee=C3=A9?=\r\n"},
  };
  for (const Cas& c : cas) EXPECT_EQ(PlierEnteteCourrier(c.Ligne), c.Attendu) << c.Ligne;
}

// The local offset east of UTC: a bias of -120 minutes is "+0200".
TEST(CourrierHtml, TheDateCarriesTheLocalOffset) {
  std::tm local{};
  local.tm_year = 126;
  local.tm_mon = 11;
  local.tm_mday = 9;
  local.tm_wday = 3;
  local.tm_hour = 6;
  local.tm_min = 5;
  local.tm_sec = 7;
  local.tm_gmtoff = 7200;
  EXPECT_EQ(TCourrierHtml::FormaterDateRfc822(local), "Wed, 09 Dec 2026 06:05:07 +0200");
  local.tm_gmtoff = -(3 * 3600 + 30 * 60);
  EXPECT_EQ(TCourrierHtml::FormaterDateRfc822(local), "Wed, 09 Dec 2026 06:05:07 -0330");
  local.tm_gmtoff = 0;
  EXPECT_EQ(TCourrierHtml::FormaterDateRfc822(local), "Wed, 09 Dec 2026 06:05:07 +0000");
}

TypeParametresSmtp ParametresEssai() {
  TypeParametresSmtp parametres;
  parametres.NomExpediteur = "José";
  parametres.AdresseExpediteur = "vs@lycee.test;autre@lycee.test";
  return parametres;
}

TCourrierHtml& Remplir(TCourrierHtml& ACourrier) {
  ACourrier.SetTitre("Clé");
  ACourrier.SetNomMailer("Calvane 1.2");
  ACourrier.SetIdentifiant("id@hote");
  ACourrier.Finaliser("Wed, 09 Dec 2026 06:00:00 +0100");
  ACourrier.SetContenuHtml("  \r\n<html><body>Léa</body></html>\r\n");
  return ACourrier;
}

// The whole message: one text/html entity whose header block carries the mail headers.
TEST(CourrierHtml, AMailIsOneUsAsciiHtmlEntityWithItsHeaders) {
  TCourrierHtml courrier("S0");
  Remplir(courrier).AjouterDestinataire({"<a@f.test>", "\"B\" <b@f.test>", "c@f.test"},
                                        TCourrierHtml::Direct);
  courrier.AjouterDestinataire("<d@f.test>", TCourrierHtml::EnCopie);
  courrier.AjouterDestinataire("<e@f.test>", TCourrierHtml::EnCopieCachee);
  EXPECT_EQ(courrier.EntetesEtContenu(ParametresEssai()),
            "MIME-Version: 1.0\r\n"
            "Content-Type: text/html;\r\n\tcharset=\"us-ascii\"\r\n"
            "Content-Transfer-Encoding: 7bit\r\n"
            "From: =?utf-8?Q?=22Jos=C3=A9=22?= <vs@lycee.test>\r\n"
            "TO: <a@f.test>,\r\n"
            "\t\"B\" <b@f.test>,\r\n"
            "\tc@f.test\r\n"
            "CC: <d@f.test>\r\n"
            "Subject: =?utf-8?Q?Cl=C3=A9?=\r\n"
            "Date: Wed, 09 Dec 2026 06:00:00 +0100\r\n"
            "X-Mailer: Calvane 1.2\r\n"
            "Message-ID: <id@hote>\r\n"
            "\r\n"
            "<html><body>L&eacute;a</body></html>\r\n");
  EXPECT_EQ(courrier.AdressesDestinataires(),
            (std::vector<std::string>{"a@f.test", "b@f.test", "c@f.test", "d@f.test", "e@f.test"}));
  EXPECT_EQ(courrier.ContenuHtml(), "  \r\n<html><body>Léa</body></html>\r\n");
}

// A name or an address cannot close the quotes or the angle brackets that hold it; each
// address of a list separated by ";" gets the display name.
TEST(CourrierHtml, AddressTextsKeepNameAndAddressInTheirDelimiters) {
  struct Cas {
    const char* Prenom;
    const char* Nom;
    const char* Email;
    std::vector<std::string> Attendu;
  };
  const Cas cas[] = {
      {"Léa", "Martin", "lea@f.test", {"\"Léa Martin\" <lea@f.test>"}},
      {"", "Martin", "m@f.test", {"\"Martin\" <m@f.test>"}},
      {"Léa", "", "l@f.test", {"\"Léa\" <l@f.test>"}},
      {"", "", "n@f.test", {"<n@f.test>"}},
      {"", "Dupont", "a@f.test;b@f.test", {"\"Dupont\" <a@f.test>", "\"Dupont\" <b@f.test>"}},
      {"\"Chef\"",
       "<x@y.test>",
       "a@f.test>, <z@f.test",
       {"\"_Chef_ _x@y.test_\" <a@f.test_, _z@f.test>"}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TCourrierHtml::FormerAdresseEMail(c.Prenom, c.Nom, c.Email), c.Attendu) << c.Email;
}

// The title of the document frame is escaped; its quotes are kept.
TEST(CourrierHtml, TheDocumentFrameEscapesItsTitle) {
  const std::string debut = TCourrierHtml::DebutHTML("A&B <i> \"x\"");
  EXPECT_NE(debut.find("<title>A&amp;B &lt;i&gt; \"x\"</title>"), std::string::npos) << debut;
  EXPECT_TRUE(debut.starts_with("<!DOCTYPE HTML PUBLIC"));
  EXPECT_TRUE(debut.ends_with("  </head>\r\n  <body>\r\n"));
  EXPECT_EQ(TCourrierHtml::FinHTML(), "  </body>\r\n</html>");
}

TEST(CourrierHtml, BlindCopiesAloneWriteNoRecipientHeader) {
  TCourrierHtml courrier("S0");
  Remplir(courrier).AjouterDestinataire("<cache@f.test>", TCourrierHtml::EnCopieCachee);
  const std::string texte = courrier.EntetesEtContenu(ParametresEssai());
  EXPECT_EQ(texte.find("TO:"), std::string::npos);
  EXPECT_EQ(texte.find("CC:"), std::string::npos);
  EXPECT_EQ(texte.find("cache@f.test"), std::string::npos);
  EXPECT_EQ(courrier.AdressesDestinataires(), std::vector<std::string>{"cache@f.test"});
}

TEST(CourrierHtml, AMultipartEntityWritesItsPreambleOnceAndEachSectionBetweenBoundaries) {
  TObjetMime mime("multipart/mixed", "");
  mime.SetSeparateur("B");
  mime.AjouterSection("text/plain", "7bit").SetContenu("un");
  mime.AjouterSection("text/plain", "").SetContenu("deux");
  EXPECT_EQ(mime.EnChaine({"X-A: 1"}, true),
            "MIME-Version: 1.0\r\nContent-Type: multipart/mixed\r\nX-A: 1\r\n"
            "\r\nThis is a multi-part message in MIME format.\r\n"
            "\r\n--B\r\nContent-Type: text/plain\r\nContent-Transfer-Encoding: 7bit\r\n\r\nun\r\n"
            "\r\n--B\r\nContent-Type: text/plain\r\n\r\ndeux\r\n"
            "\r\n--B--\r\n");
  EXPECT_THROW(mime.GetSection(2), std::exception);
}

// SMTP refuses lines over 998 octets: a long body line is cut at a blank or after a ">".
TEST(CourrierHtml, LongBodyLinesAreCutBeforeTheLimit) {
  const std::string avecBlanc = std::string(990, 'a') + " " + std::string(20, 'b');
  EXPECT_EQ(CouperLignesCorps(avecBlanc), std::string(990, 'a') + "\r\n" + std::string(20, 'b'));
  const std::string avecBalise = "<p>" + std::string(990, 'c') + "<br>" + std::string(10, 'd');
  EXPECT_EQ(CouperLignesCorps(avecBalise),
            "<p>" + std::string(990, 'c') + "<br>\r\n" + std::string(10, 'd'));
  const std::string courte = "court\r\nligne\r\n";
  EXPECT_EQ(CouperLignesCorps(courte), courte);
  for (const std::string& ligne : ChaineDecouper(CouperLignesCorps(std::string(3000, 'x')), "\r\n"))
    EXPECT_LE(ligne.size(), TObjetMime::kLongueurLigneMaximale);
}

TEST(CourrierHtml, TheArchiveCopyShowsItsRecipientsAfterTheBody) {
  TCourrierHtml courrier("S0");
  Remplir(courrier).AjouterDestinataire("<a@f.test>", TCourrierHtml::Direct);
  courrier.AjouterDestinataire("<b@f.test>", TCourrierHtml::EnCopieCachee);
  std::tm maintenant{};
  maintenant.tm_year = 126;
  maintenant.tm_mon = 11;
  maintenant.tm_mday = 31;
  maintenant.tm_wday = 4;
  maintenant.tm_hour = 5;
  maintenant.tm_min = 7;
  courrier.CreerCopieDeSauvegarde("archive@lycee.test;chef@lycee.test", maintenant);
  const std::string ligne(80, '=');
  EXPECT_EQ(courrier.ContenuHtml(),
            "  \r\n<html><body>" + ligne +
                "<br>\r\nMail envoyé le jeu. 31/12/2026 05:07 aux "
                "destinataires suivants :<br>\r\nA: &lt;a@f.test&gt;<br>\r\nCc: <br>\r\n"
                "Cci: &lt;b@f.test&gt;<br>\r\n" +
                ligne + "<br>\r\n<br>\r\nLéa</body></html>\r\n");
  EXPECT_EQ(courrier.Identifiant(), "Copyid@hote");
  EXPECT_EQ(courrier.AdressesDestinataires(),
            (std::vector<std::string>{"archive@lycee.test", "chef@lycee.test"}));
}

}  // namespace
}  // namespace calvane
