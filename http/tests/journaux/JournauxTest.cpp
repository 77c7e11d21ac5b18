/*
 * Checks what the HTTP journals write, byte for byte, under a clock that the test controls. Most
 * tests create a journal over a temporary folder, activate it, feed it lines or events built from
 * simulated exchanges, then read the file back through Lire. The journals covered are the XML and
 * event journals, the raw HTTP traces and the simple periodic one, with their daily or monthly
 * files. The last test leaves files aside and checks how journals are found by name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/formatage/DateHeure.h"
#include "http/journaux/JournalHttpCommun.h"
#include "http/tests/EchangeEssai.h"
#include "platform/xml/VerificationXml.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// A journal whose clock the test sets.
template <class TJournal>
class TAvecHorloge : public TJournal {
 public:
  using TJournal::TJournal;
  // This start value fixes the expected names and stamps: 2024-01-02 for a daily file, 2024-01 for
  // a monthly one, 10:00:00 for the time.
  TDateTime Horloge = EncoderDateHeure(2024, 1, 2, 10, 0, 0);

 protected:
  // The journal asks for the time through this virtual method, so changing Horloge between two
  // calls is enough to pass midnight.
  TDateTime Maintenant() override { return Horloge; }
};

class JournauxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier =
        fs::temp_directory_path() /
        ("calvane-journaux-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(FDossier);
  }
  void TearDown() override { fs::remove_all(FDossier); }

  // The last part is only an extension: Chemin("Blacklist", ".log") ends in Blacklist\.log, and
  // the journal puts the date before it to give 2024-01-02.log. The backslash has to be taken as a
  // folder separator.
  std::string Chemin(const std::string& ASousDossier, const std::string& AExtension) {
    return (FDossier / ASousDossier).string() + "\\" + AExtension;
  }
  static std::string Lire(const std::string& AFichier) {
    // Lines the journals still hold must reach the disk before the file is opened, or the
    // comparison would miss them.
    TCustomJournal::ViderJournaux();
    std::ifstream flux(AFichier, std::ios::binary);
    std::stringstream texte;
    texte << flux.rdbuf();
    return texte.str();
  }

  fs::path FDossier;
};

TEST_F(JournauxTest, XmlJournalIsAWellFormedDocumentAfterEveryLine) {
  auto journal = Creer<TAvecHorloge<TJournalHttpXml>>("Blacklist", "v=\"1\"", "", false, "", false,
                                                      20, true, "Journaux/Blacklist.xsl",
                                                      "Blacklist", Chemin("Blacklist", ".log"));
  journal->SetActif(true);
  std::string fichier = journal->GetNomFichierCourant();
  EXPECT_EQ(fs::path(fichier).filename(), "2024-01-02.log");
  journal->AjouterEvenement("premier <a> & b");
  // The closing tag is on disk right after the first event, so the file can be parsed at any
  // moment between two lines.
  EXPECT_EQ(Lire(fichier),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<?xml-stylesheet href=\"Journaux/Blacklist.xsl\" type=\"text/xsl\"?>\r\n"
            "<Blacklist v=\"1\">\r\n"
            "<Event>premier &lt;a&gt; &amp; b</Event>\r\n"
            "\r\n</Blacklist>");
  for (int i = 0; i < 3; ++i) {
    // Each new line has to go in front of the closing tag already written, which is why the
    // document is parsed again on every turn. The second argument replaces the default element
    // name Event.
    journal->AjouterEvenement("ligne " + std::to_string(i), "Autre");
    EXPECT_TRUE(EstXmlBienForme(Lire(fichier))) << Lire(fichier);
  }
  EXPECT_NE(Lire(fichier).find("<Autre>ligne 2</Autre>\r\n\r\n</Blacklist>"), std::string::npos);
}

TEST_F(JournauxTest, EventsJournalEscapesWhatCameFromTheRequest) {
  auto journal = Creer<TAvecHorloge<TJournalHttpEvenements>>("Evenements", "", false, 100, true,
                                                             Chemin("Evenements", ".log"));
  journal->SetActif(true);
  TRequeteEssai requete;
  requete.Cible = "/page";
  // The value tries to close its attribute and open an element. In the X attribute its quotes,
  // signs and letters become question marks while digits, dots and the space stay: five marks for
  // "/><x, the space, then three for a=". The call name and the error text are escaped as entities
  // instead.
  requete.Entetes = {{"X-Forwarded-For", "192.0.2.1\"/><x a=\""}};
  TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
  echange->SetCodeReponse(404, "Not Found");
  echange->GetSuivi().NomAppel = "Fonction\"<x>";
  echange->GetSuivi().Erreur = "erreur & <b>";
  echange->GetSuivi().NumeroSession = 12;
  // The event refers to the exchange rather than to a snapshot of it: recorded again further down,
  // it shows the new reply code.
  TEnvoiReponseHttp evenement{TRef<IConnexionHttp>(echange.get())};
  ASSERT_TRUE(journal->AccepteEvenement(evenement));
  journal->EnregistrerEvenement(evenement);
  std::string contenu = Lire(journal->GetNomFichierCourant());
  EXPECT_TRUE(EstXmlBienForme(contenu)) << contenu;
  EXPECT_NE(contenu.find(
                "<E H=\"10:00:00\" IP=\"192.0.2.1\" M=\"GET\" S=\"404\" X=\"192.0.2.1????? ???\" "
                "NS=\"12\" A=\"Fonction&quot;&lt;x&gt;\" ERR=\"erreur &amp; &lt;b&gt;\" />"),
            std::string::npos)
      << contenu;
  // The tracking record is cleared once written.
  EXPECT_EQ(echange->GetSuivi().NomAppel, "");
  // A 200 reply without call name: URI, no S.
  echange->SetCodeReponse(200, "OK");
  // The address /page is written with two backslashes in place of its slash.
  journal->EnregistrerEvenement(evenement);
  EXPECT_NE(Lire(journal->GetNomFichierCourant()).find("M=\"GET\" URI=\"\\\\page\" X="),
            std::string::npos);
  // This journal takes the sending of a reply but refuses the reception of the request's header.
  EXPECT_FALSE(
      journal->AccepteEvenement(TReceptionEnteteRequeteHttp(TRef<IConnexionHttp>(echange.get()))));
}

TEST_F(JournauxTest, DailyJournalMovesToANewFileAtMidnightAndPurgesFirst) {
  auto journal =
      Creer<TAvecHorloge<TTraceHttpCommun>>("Traces", "", true, 1, true, Chemin("Traces", ".txt"));
  journal->SetActif(true);
  fs::create_directories(FDossier / "Traces");
  {
    // The inner block closes the stream, so all 1,100,000 bytes are on disk before the journal
    // looks at its folder. That size is enough for the older file to be purged when the first line
    // is written.
    std::ofstream ancien(FDossier / "Traces" / "2024-01-01.txt", std::ios::binary);
    ancien << std::string(1100000, 'x');
  }
  journal->Horloge = EncoderDateHeure(2024, 1, 2, 23, 59, 59);
  journal->Tracer("avant minuit");
  TCustomJournal::ViderJournaux();
  EXPECT_FALSE(fs::exists(FDossier / "Traces" / "2024-01-01.txt"));
  // Two seconds later on the test's clock the date has changed, so the next line goes to
  // 2024-01-03 and the previous day's file stays.
  journal->Horloge = EncoderDateHeure(2024, 1, 3, 0, 0, 1);
  journal->Tracer("après minuit");
  TCustomJournal::ViderJournaux();
  EXPECT_EQ(journal->GetListeFichiers(), (std::vector<std::string>{"2024-01-02", "2024-01-03"}));
  EXPECT_EQ(Lire(journal->GetCheminFichier("2024-01-03")), "après minuit\r\n");
  // This deletes the file the journal was writing to. The next line must create it again, holding
  // that line alone, and not go to a file that no longer has a name.
  journal->SupprimerFichier("2024-01-03");
  EXPECT_EQ(journal->GetListeFichiers(), (std::vector<std::string>{"2024-01-02"}));
  journal->Tracer("recréé");
  EXPECT_EQ(Lire(journal->GetCheminFichier("2024-01-03")), "recréé\r\n");
}

TEST_F(JournauxTest, TracesJournalDoesNotTraceItsOwnConsultation) {
  auto journal =
      Creer<TAvecHorloge<TTraceHttpCommun>>("Traces", "", true, 5, true, Chemin("Traces", ".txt"));
  journal->SetActif(true);
  TRequeteEssai requete;
  // The name in the query matches the journal "Traces" whatever its case. Without this exception,
  // each look at the traces would add to them; here not even a file is created.
  requete.Cible = "/log.html?n=TRACES";
  TRef<TEchangeConnexionHttp> consultation = EchangeEssai(requete);
  journal->EnregistrerEvenement(
      TReceptionEnteteRequeteHttp(TRef<IConnexionHttp>(consultation.get())));
  TCustomJournal::ViderJournaux();
  EXPECT_TRUE(journal->GetListeFichiers().empty());
  requete.Cible = "/page?x=1";
  requete.Verbe = "POST";
  // The accented letter is two bytes in UTF-8, and each byte outside plain ASCII is written as a
  // dot, hence a=.. in the expected text.
  requete.Corps = "a=\xc3\xa9";
  TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
  journal->EnregistrerEvenement(TReceptionEnteteRequeteHttp(TRef<IConnexionHttp>(echange.get())));
  // The body follows the header of the same exchange directly, with no second line of time and
  // number between them.
  journal->EnregistrerEvenement(TReceptionDonneesRequeteHttp(TRef<IConnexionHttp>(echange.get())));
  std::string contenu = Lire(journal->GetNomFichierCourant());
  std::string numero = std::to_string(echange->GetNumeroEchange());
  EXPECT_EQ(contenu, "10:00:00 (#" + numero + "), " + std::string(49, '<') +
                         "\r\nPOST /page?x=1 HTTP/1.1\r\n\r\na=..\r\n");
}

// The bytes a peer sent, as the traces keep them: a password set through a service is written
// masked, in the request and in the reply, and the file is for the server's account only, one
// that an older run left open to others included.
TEST_F(JournauxTest, TracesMaskTheSecretsOfTheBodiesInAFileOfTheOwnerOnly) {
  auto journal =
      Creer<TAvecHorloge<TTraceHttpCommun>>("Traces", "", true, 5, true, Chemin("Traces", ".txt"));
  journal->SetElementsSecrets({"MotDePasse"});
  journal->SetActif(true);
  fs::create_directories(FDossier / "Traces");
  const fs::path fichier = journal->GetNomFichierCourant();
  // The file exists before the journal's first write, under the very name it will use. Its text
  // must still open the file at the end, while its rights shrink from owner and readers to the
  // owner alone.
  std::ofstream(fichier, std::ios::binary) << "avant\r\n";
  fs::permissions(fichier, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::others_read);
  TRequeteEssai requete;
  requete.Cible = "/calvane/administration/serveurhttp/ParametresMessagerie";
  requete.Verbe = "POST";
  requete.Corps =
      "<AParametres><Identifiant>smtp</Identifiant><MotDePasse "
      "xsi:type=\"xsd:string\">S3cr\xc3\xa9t</MotDePasse></AParametres>";
  TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
  // The reply carries the same element under a prefix, so the masking is checked on the local name
  // and in both directions.
  echange->SetTexteReponse("<ns:MotDePasse>Rendu</ns:MotDePasse>");
  journal->EnregistrerEvenement(TReceptionDonneesRequeteHttp(TRef<IConnexionHttp>(echange.get())));
  journal->EnregistrerEvenement(TEnvoiReponseHttp(TRef<IConnexionHttp>(echange.get())));
  const std::string contenu = Lire(fichier.string());
  EXPECT_NE(contenu.find("<Identifiant>smtp</Identifiant><MotDePasse "
                         "xsi:type=\"xsd:string\">********</MotDePasse>"),
            std::string::npos)
      << contenu;
  EXPECT_NE(contenu.find("<ns:MotDePasse>********</ns:MotDePasse>"), std::string::npos) << contenu;
  // Only the plain ASCII start of the secret is searched for: its accented letter would be written
  // as dots, so a search for the whole word could not notice a leak.
  EXPECT_EQ(contenu.find("S3cr"), std::string::npos) << contenu;
  EXPECT_EQ(contenu.find("Rendu"), std::string::npos) << contenu;
  EXPECT_EQ(contenu.rfind("avant\r\n", 0), 0u) << contenu;
  EXPECT_EQ(fs::status(fichier).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(JournauxTest, SimplePeriodicJournalTracesItsDeactivation) {
  auto journal = Creer<TAvecHorloge<TJournalHttpPeriodiqueSimple>>(
      "Appli", false, 0, true, true, false, Chemin("Appli", ".trace"));
  journal->SetActif(true);
  // A second activation changes nothing: the expected text holds a single activation line.
  journal->SetActif(true);
  journal->Indenter();
  journal->Tracer("ligne");
  journal->Desindenter();
  // One call more than Indenter: the depth must stop at zero, and the deactivation line comes out
  // without indentation.
  journal->Desindenter();
  journal->SetActif(false);
  journal->Tracer("ignorée");
  EXPECT_EQ(fs::path(journal->GetNomFichierCourant()).filename(), "2024-01.trace");
  EXPECT_EQ(Lire(journal->GetNomFichierCourant()),
            "02/01/2024 10:00:00:000 : Trace activée\r\n"
            "02/01/2024 10:00:00:000 :   ligne\r\n"
            "02/01/2024 10:00:00:000 : Trace désactivée\r\n");
}

// Every field of the stamp apart, and files that share a day of the month or a month of the year
// with the one before.
TEST_F(JournauxTest, SimpleDailyJournalStampsEachLineAndWritesIntoItsDaysFile) {
  // With the fourth and sixth arguments the reverse of those in the previous test, no activation
  // line is written and files are daily instead of monthly.
  auto journal = Creer<TAvecHorloge<TJournalHttpPeriodiqueSimple>>(
      "Quotidien", false, 0, false, true, true, Chemin("Quotidien", ".log"));
  journal->SetActif(true);
  struct TCas {
    TDateTime Moment;
    const char* Texte;
  };
  const TCas cas[] = {
      {EncoderDateHeure(2024, 1, 2, 1, 2, 3, 45), "a"},
      {EncoderDateHeure(2024, 1, 2, 23, 59, 58, 7), "b"},
      {EncoderDateHeure(2024, 2, 2, 14, 35, 46, 999), "c"},
      {EncoderDateHeure(2025, 2, 2, 9, 8, 7, 600), "d"},
  };
  for (const TCas& ligne : cas) {
    journal->Horloge = ligne.Moment;
    journal->Tracer(ligne.Texte);
  }
  // Short values are padded with zeros: 45 milliseconds give 045, 7 give 007, and the hour 1 gives
  // 01.
  EXPECT_EQ(Lire(journal->GetCheminFichier("2024-01-02")),
            "02/01/2024 01:02:03:045 : a\r\n"
            "02/01/2024 23:59:58:007 : b\r\n");
  EXPECT_EQ(Lire(journal->GetCheminFichier("2024-02-02")), "02/02/2024 14:35:46:999 : c\r\n");
  EXPECT_EQ(Lire(journal->GetCheminFichier("2025-02-02")), "02/02/2025 09:08:07:600 : d\r\n");
  EXPECT_EQ(journal->GetListeFichiers(),
            (std::vector<std::string>{"2024-01-02", "2024-02-02", "2025-02-02"}));
}

TEST_F(JournauxTest, TableOfJournalsByName) {
  auto premier = Creer<TTraceHttpCommun>("Meme", "", true, 5, true, Chemin("A", ".txt"));
  {
    auto second = Creer<TTraceHttpCommun>("Meme", "", true, 5, true, Chemin("B", ".txt"));
    EXPECT_EQ(TCustomJournal::GetJournalParNom("Meme"), second.get());
    // The name now belongs to the second journal, so destroying the first must not take that entry
    // out of the table.
    premier.Reset();
    EXPECT_EQ(TCustomJournal::GetJournalParNom("Meme"), second.get());
  }
  EXPECT_EQ(TCustomJournal::GetJournalParNom("Meme"), nullptr);
  // Tracing to a name that is no longer in the table does nothing and must not fail.
  TCustomJournal::TracerDansJournal("Meme", "rien");
}

}  // namespace
}  // namespace calvane
