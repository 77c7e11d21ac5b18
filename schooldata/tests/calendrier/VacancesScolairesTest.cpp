/*
 * Checks how the bounds and holidays of a school year are read from an XML file of periods by
 * zone. TRecuperateurDatesAnneeScolaireZone is tested directly, then through
 * DatesAnneeScolaireParDefaut, which falls back on fixed dates when the file cannot give both
 * bounds. Inputs come from the shared fixture file or from a FichierTemporaire that lives as long
 * as the object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/VacancesScolaires.h"

namespace calvane {
namespace {

const std::string kFixture = std::string(CALVANE_TEST_DATA) + "/vacances.xml";

// A holidays file of the given zone A periods (debut, fin), in a temporary folder.
class FichierTemporaire {
 public:
  // Can be built only while a test runs, since current_test_info() is null elsewhere. The path
  // depends on the seed and the test name, so two objects alive in the same test would share one
  // file.
  explicit FichierTemporaire(const std::string& AContenu) {
    FChemin = (std::filesystem::temp_directory_path() /
               ("vacances-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".xml"))
                  .string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before anything reads it.
    std::ofstream(FChemin) << AContenu;
  }
  ~FichierTemporaire() { std::filesystem::remove(FChemin); }
  const std::string& Chemin() const { return FChemin; }

 private:
  std::string FChemin;
};

// Dates are copied into the XML unchecked, which lets a case pass a malformed one to the reader.
std::string FichierZoneA(std::initializer_list<std::pair<const char*, const char*>> APeriodes) {
  std::string texte = "<r><calendrier><zone libelle=\"A\">";
  for (const auto& [debut, fin] : APeriodes)
    texte += std::string("<vacances debut=\"") + debut + "\" fin=\"" + fin + "\" libelle=\"x\"/>";
  return texte + "</zone></calendrier></r>";
}

TEST(VacancesScolaires, ZoneAOf2014GivesTheYearBetweenTwoSummers) {
  const TRecuperateurDatesAnneeScolaireZone vacances(ZoneA, EncoderDate(2014, 9, 1),
                                                     EncoderDate(2015, 8, 30), kFixture);
  ASSERT_TRUE(vacances.LesVacancesScolairesSontDefinies());
  // The year starts the day after the first summer ends: 31 August gives 1 September.
  EXPECT_EQ(vacances.GetDateDebutAnneeScolaire(), EncoderDate(2014, 9, 1));
  EXPECT_EQ(vacances.GetDateFinAnneeScolaire(), EncoderDate(2015, 7, 4));
  const TypeTableauVacancesScolaires feries = vacances.GetVacancesFeries();
  ASSERT_EQ(feries.size(), 4u);  // 2013 ends too early, 2015-10 starts too late
  EXPECT_EQ(feries[0].Periode,
            (TypeIntervalDateTime{EncoderDate(2014, 8, 1), EncoderDate(2014, 8, 31)}));
  EXPECT_EQ(feries[0].Libelle, "Vacances d'été");
  EXPECT_EQ(feries[1].Periode,
            (TypeIntervalDateTime{EncoderDate(2014, 10, 19), EncoderDate(2014, 11, 2)}));
  EXPECT_EQ(feries[3].Periode.DateFin, EncoderDate(2015, 8, 30));

  TDateTime premiere, derniere;
  bool depuisVacances;
  std::string erreur;
  DatesAnneeScolaireParDefaut(2014, true, kFixture, premiere, derniere, depuisVacances, erreur);
  EXPECT_TRUE(depuisVacances);
  EXPECT_EQ(premiere, EncoderDate(2014, 9, 1));
  EXPECT_EQ(derniere, EncoderDate(2015, 7, 4));
  DatesAnneeScolaireParDefaut(2014, false, kFixture, premiere, derniere, depuisVacances, erreur);
  EXPECT_FALSE(depuisVacances);
  // Without the holidays, the year is 364 days counting both ends, 52 full weeks: Monday 1
  // September 2014 to Sunday 30 August 2015.
  EXPECT_EQ(derniere, premiere + 363);
}

TEST(VacancesScolaires, UndefinedHolidays) {
  struct Cas {
    const char* nom;
    TypeZoneDeVacances zone;
    std::string fichier;
  };
  // Each case must leave the holidays undefined without throwing, and the start date at 0.
  const Cas cas[] = {
      {"zone B keeps two periods", ZoneB, kFixture},
      {"no lookup", ZoneNulle, kFixture},
      {"zone absent", ZoneC, kFixture},
      {"no file", ZoneA, kFixture + ".absent"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const TRecuperateurDatesAnneeScolaireZone vacances(c.zone, EncoderDate(2014, 9, 1), 0,
                                                       c.fichier);
    EXPECT_FALSE(vacances.LesVacancesScolairesSontDefinies());
    EXPECT_EQ(vacances.GetDateDebutAnneeScolaire(), 0);
  }
}

TEST(VacancesScolaires, AFirstPeriodEndingInJanuaryReadsByCalendarYear) {
  const FichierTemporaire fichier(FichierZoneA({{"2013-12-21", "2014-01-06"},
                                                {"2014-02-15", "2014-03-03"},
                                                {"2014-07-05", "2014-09-01"},
                                                {"2014-12-20", "2015-02-03"},
                                                {"2015-02-07", "2015-02-23"}}));
  const TRecuperateurDatesAnneeScolaireZone vacances(ZoneA, EncoderDate(2014, 9, 1), 0,
                                                     fichier.Chemin());
  const TypeTableauVacancesScolaires feries = vacances.GetVacancesFeries();
  // From December of the year before to January after: 2015-02 starts too late.
  ASSERT_EQ(feries.size(), 4u);
  // The period starts the day after the debut of the file: 21 December becomes the 22nd.
  EXPECT_EQ(feries[0].Periode.DateDebut, EncoderDate(2013, 12, 22));
  // The file ends this period on 3 February; it is cut to 30 January. The period of 7 February is
  // dropped, leaving four of the five.
  EXPECT_EQ(feries[3].Periode.DateFin, EncoderDate(2015, 1, 30));
}

TEST(VacancesScolaires, DefaultDatesStayWhenTheFileCannotGiveBothBounds) {
  struct Cas {
    const char* nom;
    std::string contenu;
    bool erreur;
  };
  // Missing data and unreadable data both lead to the default dates, but only the second fills the
  // error text. In the malformed date case both summers are readable, yet the one bad date is
  // enough to give up the file.
  const Cas cas[] = {
      {"no period around 1 August",
       FichierZoneA({{"2014-10-18", "2014-11-03"},
                     {"2014-12-20", "2015-01-05"},
                     {"2015-07-04", "2015-09-01"}}),
       false},
      {"malformed date",
       FichierZoneA({{"2014-07-05", "2014-09-01"},
                     {"2014-10-18", "2014-1x-03"},
                     {"2015-07-04", "2015-09-01"}}),
       true},
      {"malformed document", "<r><calendrier><zone libelle=\"A\">", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Destroyed at the end of each turn, so the next case can write to the same path.
    const FichierTemporaire fichier(c.contenu);
    TDateTime premiere, derniere;
    // Starts at true so that the check below proves the function resets it.
    bool depuisVacances = true;
    std::string erreur;
    DatesAnneeScolaireParDefaut(2014, true, fichier.Chemin(), premiere, derniere, depuisVacances,
                                erreur);
    EXPECT_FALSE(depuisVacances);
    EXPECT_EQ(premiere, EncoderDate(2014, 9, 1));
    EXPECT_EQ(derniere, premiere + 363);
    EXPECT_EQ(erreur.empty(), !c.erreur) << erreur;
    if (c.erreur) {
      // rfind from position 0 can match only at the very start, so the message must begin with the
      // file's path.
      EXPECT_EQ(erreur.rfind(fichier.Chemin(), 0), 0u);
    }
  }
}

}  // namespace
}  // namespace calvane
