/*
 * Checks the text of exported iCalendar files: line ends, language tags, escaping, conversion from
 * local time to UTC, holidays and file names. A small subclass of the exporter composes a calendar
 * from the base's own building blocks, and the helper functions are also tested alone. Expected
 * times rest on the process's time zone, so tests that convert times hold a TZoneParisEssai while
 * they run, and the fixture also fixes the clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "platform/erreurs/Exception.h"
#include "printing/ical/DatesIcal.h"
#include "printing/ical/ExportIcal.h"
#include "printing/tests/ical/ZoneParisEssai.h"

namespace calvane {
namespace {

// A writer of one event and the holidays given, to see the frame the base gives.
class TExportIcalEssai : public TExportIcal {
 public:
  using TExportIcal::TExportIcal;
  bool GenererICAL(TListeExportIcal*, uint32_t) override { return false; }

  std::string Generer(const std::string& AResume, const std::string& ADebutLocal) {
    ViderCalendrier();
    DebuterGeneration();
    Ajouter("BEGIN:VCALENDAR");
    Ajouter("BEGIN:VEVENT");
    Ajouter("DTSTART:" + TexteHeureEvenement(ADebutLocal));
    AjouterTexte("SUMMARY", AResume);
    Ajouter("END:VEVENT");
    // The same first and last day: a single day off, which is titled Férié.
    EcrireFerie(4, TDatesIcal::Encoder(2014, 11, 11, 0, 0),
                TDatesIcal::Encoder(2014, 11, 11, 0, 0));
    // Several days, which are titled Vacances instead.
    EcrireFerie(5, TDatesIcal::Encoder(2014, 12, 20, 0, 0), TDatesIcal::Encoder(2015, 1, 4, 0, 0));
    Ajouter("END:VCALENDAR");
    return TexteCalendrier();
  }
  void Ecrire(const std::string& ANom, const std::string& ATexte) {
    EcrireFichierTexte(ANom, ATexte);
  }
};

class ExportIcal : public testing::Test {
 protected:
  ExportIcal() {
    // The current time goes into the DTSTAMP line and the holidays' UID, so with the real clock
    // the expected texts would change from run to run.
    FExport.SetMaintenant([] { return TDatesIcal::Encoder(2014, 9, 1, 10, 15); });
  }
  // Declared before the exporter: members are built in this order and destroyed in reverse, so the
  // zone is in place for the exporter's whole life.
  TZoneParisEssai FZone;
  TExportIcalEssai FExport{TypeDomaine{}, testing::TempDir(), false, true};
};

TEST_F(ExportIcal, EveryLineEndsWithCrLfAndTextsCarryTheLanguage) {
  const std::string texte = FExport.Generer("Maths", "20140901T083000");
  EXPECT_EQ(texte.substr(0, 17), "BEGIN:VCALENDAR\r\n");
  EXPECT_EQ(texte.substr(texte.size() - 15), "END:VCALENDAR\r\n");
  // No UTF-8 byte order mark may appear anywhere in the text.
  EXPECT_EQ(texte.find("\xEF\xBB\xBF"), std::string::npos);
  std::istringstream lignes(texte);
  std::string ligne;
  // Splitting at the line feed leaves the carriage return at the end of each piece, where it can
  // be checked; an empty piece would be a bare line feed.
  while (std::getline(lignes, ligne, '\n')) {
    ASSERT_FALSE(ligne.empty());
    EXPECT_EQ(ligne.back(), '\r') << ligne;
  }
  // Searched with the line ends on both sides, so that only a whole line matches.
  EXPECT_NE(texte.find("\r\nSUMMARY;LANGUAGE=fr:Maths\r\n"), std::string::npos);
  // The summer stamp of 10:15 in Paris is 08:15 in UTC, as the event's 08:30 is 06:30.
  EXPECT_NE(texte.find("\r\nDTSTAMP:20140901T081500Z\r\n"), std::string::npos);
  EXPECT_NE(texte.find("\r\nDTSTART:20140901T063000Z\r\n"), std::string::npos);
}

// The end date of an all-day event is exclusive in iCalendar: 11 November ends on the 12th, and
// holidays up to 4 January end on the 5th.
TEST_F(ExportIcal, HolidaysAreAllDayEventsEndingTheDayAfter) {
  const std::string texte = FExport.Generer("x", "20140901T083000");
  EXPECT_NE(texte.find("UID: ©Quelm-Sorbalint Férié - 20140901T081500Z - 4\r\n"
                       "DTSTART;VALUE=DATE:20141111\r\nDTEND;VALUE=DATE:20141112\r\n"
                       "SUMMARY;LANGUAGE=fr:Férié\r\n"),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find("DTSTART;VALUE=DATE:20141220\r\nDTEND;VALUE=DATE:20150105\r\n"
                       "SUMMARY;LANGUAGE=fr:Vacances\r\n"),
            std::string::npos)
      << texte;
}

TEST_F(ExportIcal, TextValuesAreEscapedAndKeepTheirLineBreaks) {
  struct Cas {
    std::string Valeur;
    std::string Ecrit;
  };
  // A backslash of the value is doubled, but those added before a semicolon, a comma or a line
  // break are not. A line break becomes a written \n with a space on each side.
  const Cas cas[] = {
      {"a;b", "a\\;b"},
      {"DUPONT, MARTIN", "DUPONT\\, MARTIN"},
      {"C:\\dossier", "C:\\\\dossier"},
      {"Titre : x\nCommentaire : y\n", "Titre : x \\n Commentaire : y \\n "},
  };
  for (const Cas& c : cas) EXPECT_EQ(TExportIcal::Echapper(c.Valeur), c.Ecrit) << c.Valeur;
  // The CR LF pair ends up as two written breaks, hence the two spaces between them.
  EXPECT_EQ(TExportIcal::Echapper(TExportIcal::AvecSautsDeLigne("a\r\nb")), "a \\n  \\n b");
}

TEST(ExportIcalAides, ConcatenerAndEstMinuit) {
  EXPECT_EQ(TExportIcal::Concatener("  ", "x", " - "), "x");
  EXPECT_EQ(TExportIcal::Concatener("a", "", " - "), "a");
  EXPECT_EQ(TExportIcal::Concatener("a", "b", " - "), "a - b");
  // Blank text counts as empty, so no separator is added; with both sides blank, the first comes
  // back unchanged.
  EXPECT_EQ(TExportIcal::Concatener("\t", " ", " - "), "\t");
  for (const char* minuit : {"00h00", "0h00"}) EXPECT_TRUE(TExportIcal::EstMinuit(minuit));
  for (const char* autre : {"24h00", "00h30", "000h00", ""})
    EXPECT_FALSE(TExportIcal::EstMinuit(autre)) << autre;
}

TEST(ExportIcalAides, LocalTextsBecomeUtcTexts) {
  TZoneParisEssai zone;
  EXPECT_EQ(TExportIcal::TexteEnTexteUtc("20140901T083000"), "20140901T063000Z");
  // In winter Paris is one hour ahead of UTC, against two in the summer case above.
  EXPECT_EQ(TExportIcal::TexteEnTexteUtc("20141215T083045"), "20141215T073000Z")
      << "seconds are dropped";
  try {
    // On that night clocks go from 02:00 straight to 03:00, so 02:30 does not exist.
    TExportIcal::TexteEnTexteUtc("20140330T023000");
    // Reached only when nothing was thrown; without it the test would pass in silence.
    ADD_FAILURE() << "a time of the spring gap is refused";
  } catch (const Exception& erreur) {
    EXPECT_STREQ(erreur.what(),
                 "L'heure 30/03/2014 02:30:00 n'est pas valide ou est ambigüe dans le fuseau "
                 "horaire \"Europe/Paris\".");
  }
  // 02:30 comes twice on that night, first at two hours ahead of UTC and then at one; the first
  // gives 00:30.
  EXPECT_EQ(TExportIcal::TexteEnTexteUtc("20141026T023000"), "20141026T003000Z")
      << "the repeated hour takes the earlier offset";
  // A letter O in place of a zero, a day that February lacks, and a text that is too short.
  for (const char* illisible : {"2014O901T083000", "20140231T083000", "2014"})
    EXPECT_THROW(TExportIcal::TexteEnTexteUtc(illisible), EConvertError) << illisible;
}

TEST_F(ExportIcal, FileNamesLoseTheCharactersFileSystemsRefuse) {
  // Refused characters are dropped, not replaced, while spaces, hyphens, underscores and accented
  // letters stay.
  EXPECT_EQ(TExportIcal::NettoyerNomFichier("A/B: C?_05-03-2014.ics"), "AB C_05-03-2014.ics");
  EXPECT_EQ(TExportIcal::NettoyerNomFichier("é*,\"~\\<>|x"), "éx");
  FExport.Ecrire("essai.ics", "BEGIN:VCALENDAR\r\n");
  // Opened in binary so that the CR LF is compared exactly as it was written.
  std::ifstream fichier(std::filesystem::path(testing::TempDir()) / "essai.ics", std::ios::binary);
  std::stringstream lu;
  lu << fichier.rdbuf();
  EXPECT_EQ(lu.str(), "BEGIN:VCALENDAR\r\n");
}

}  // namespace
}  // namespace calvane
