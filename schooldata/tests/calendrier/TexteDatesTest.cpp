/*
 * Checks the French text made from dates, sets of weeks and intervals. FormaterDate is tested on
 * single dates, then ToStrDate runs once for each row of kCasTexte, which combines a framing word,
 * a date format, weeks, days and date limits. The last tests cover IntervalleEnTexte and the
 * translation of its framing words through a resource module, whose state is shared by the whole
 * process and must be restored.
 */
#include <gtest/gtest.h>

#include "foundation/texte/Traduction.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/calendrier/IntervalDateTime.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/tests/calendrier/DomaineEssai.h"

namespace calvane {
namespace {

TEST(FormaterDate, DayAndMonthNamesAreFrench) {
  const TDateTime date = EncoderDate(2015, 1, 5);  // a Monday
  struct Cas {
    const char* format;
    const char* attendu;
  };
  // One letter writes the number without a leading zero and two pad it, three give the short name
  // and four the full one. Letter case does not matter: MMM gives janv. and DD gives 05.
  const Cas cas[] = {
      {"dd/mm/yyyy", "05/01/2015"},
      {"d m yy", "5 1 15"},
      {"dddd d mmmm yyyy", "lundi 5 janvier 2015"},
      {"ddd dd MMM", "lun. 05 janv."},
      {"DD.MM", "05.01"},
      {"", ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(FormaterDate(c.format, date), c.attendu) << c.format;
  EXPECT_EQ(FormaterDate("yy yyyy", EncoderDate(2000, 8, 15)), "00 2000");
  EXPECT_EQ(FormaterDate("mmmm", EncoderDate(2014, 12, 1)), "décembre");
}

// Week 1 starts on Monday 1 September 2014; the dates of a week run from its
// day AIndJourSemDeb to its day AIndJourSemFin.
struct CasTexte {
  // Becomes the end of the gtest name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* nom;
  const char* format;
  TypeDomaine domaine;
  // Offsets from Monday: 0 to 4 is Monday to Friday, and 2 with 2 is Wednesday alone.
  int32_t jourDebut, jourFin;
  // Limits that cut the text: the full set with 3 September 2014 and 4 July 2015 gives exactly
  // these two dates.
  TDateTime dateMin, dateMax;
  const char* attendu;
};

class ToStrDate : public ::testing::TestWithParam<CasTexte> {};

TEST_P(ToStrDate, WritesTheDaysOfTheSet) {
  const CasTexte& c = GetParam();
  EXPECT_EQ(TMethodesDomaine::ToStrDate(c.domaine, EncoderDate(2014, 9, 1), c.dateMin, c.dateMax,
                                        c.jourDebut, c.jourFin, c.format),
            c.attendu);
}

// These limits are wide enough to cut nothing. They stand before kCasTexte because objects at
// namespace scope in one file are initialised in the order they are defined.
const TDateTime kMin = 0;
const TDateTime kMax = EncoderDate(2100, 1, 1);

// Weeks 2 to 3 with days 0 to 4 run from 1 September + 7, the 8th, to 1 September + 14 + 4, the
// 19th. DuAu with month names writes a shared month or year once, while Tiret repeats both. The
// year under fyy appears only when the two ends differ in year: weeks 17 to 19 show 14 and 15,
// weeks 1 to 2 show none. Without a framing word the two dates touch, and an empty set gives a
// question mark.
const CasTexte kCasTexte[] = {
    {"Vide", "DuAu dd mm yy", TypeDomaine::Vide(), 0, 4, kMin, kMax, "?"},
    {"DuAuMoisEcritUneFois", "  DuAu jjjj dd mmmm yyyy ", DomaineSemaines(2, 3), 0, 4, kMin, kMax,
     "du lundi 08 au vendredi 19 septembre 2014"},
    {"DuAuMoisDifferents", "duau dd mmmm yyyy", DomaineSemaines(5, 9), 0, 4, kMin, kMax,
     "du 29 septembre au 31 octobre 2014"},
    {"DuAuAnneesDifferentes", "DuAu dd mmmm yyyy", DomaineSemaines(17, 19), 0, 4, kMin, kMax,
     "du 22 décembre 2014 au 09 janvier 2015"},
    {"AuChiffres", "Au dd mm yy", DomaineSemaines(1, 4), 0, 4, kMin, kMax, "01/09/14 au 26/09/14"},
    {"AuNomsCourts", "Au jjj dd mm", DomaineSemaines(2, 2), 0, 4, kMin, kMax,
     "lun. 08/09 au ven. 12/09"},
    {"EntreLe", "EntreLe dd mmmm yyyy", DomaineSemaines(5, 9), 0, 4, kMin, kMax,
     "entre le 29 septembre et le 31 octobre 2014"},
    {"TiretGardeMoisEtAnnee", "Tiret dd mmmm yyyy", DomaineSemaines(2, 3), 0, 4, kMin, kMax,
     "08 septembre 2014 - 19 septembre 2014"},
    {"SansCadre", "dd mm", DomaineSemaines(1, 2), 0, 4, kMin, kMax, "01/0912/09"},
    {"UnJourDuAu", "DuAu jjjj dd mmmm yyyy", DomaineSemaines(3, 3), 2, 2, kMin, kMax,
     "le mercredi 17 septembre 2014"},
    {"UnJourAu", "Au dd mm yy", DomaineSemaines(3, 3), 2, 2, kMin, kMax, "17/09/14"},
    {"UnJourEntreLe", "EntreLe dd mmmm fyy", DomaineSemaines(3, 3), 2, 2, kMin, kMax,
     "le 17 septembre"},
    {"UnJourTiret", "Tiret dd mm", DomaineSemaines(3, 3), 2, 2, kMin, kMax, "17/09"},
    {"MemeJourSurDeuxSemaines", "DuAu dd mm", DomaineSemaines(2, 3), 1, 1, kMin, kMax,
     "du 09/09 au 16/09"},
    {"FyyMemeAnnee", "DuAu dd mm fyy", DomaineSemaines(1, 2), 0, 4, kMin, kMax,
     "du 01/09 au 12/09"},
    {"FyyAnneesDifferentes", "DuAu dd mm fyy", DomaineSemaines(17, 19), 0, 4, kMin, kMax,
     "du 22/12/14 au 09/01/15"},
    {"FyyMoisEnNomsMemeMois", "DuAu dd mmmm fyy", DomaineSemaines(2, 3), 0, 4, kMin, kMax,
     "du 08 au 19 septembre"},
    {"FyyMoisEnNomsAnneesDifferentes", "DuAu dd mmm fyy", DomaineSemaines(17, 19), 0, 4, kMin, kMax,
     "du 22 déc. 14 au 09 janv. 15"},
    {"BornesMinEtMax", "DuAu dd mm yy", TypeDomaine::Plein(), 0, 4, EncoderDate(2014, 9, 3),
     EncoderDate(2015, 7, 4), "du 03/09/14 au 04/07/15"},
};

INSTANTIATE_TEST_SUITE_P(Cas, ToStrDate, ::testing::ValuesIn(kCasTexte),
                         [](const ::testing::TestParamInfo<CasTexte>& AInfo) {
                           return std::string(AInfo.param.nom);
                         });

TEST(IntervalleEnTexte, OneDayOrAnInterval) {
  const TDateTime debut = EncoderDate(2014, 9, 1);
  // Equal ends give a single day with "le"; the flag adds the two-digit year.
  EXPECT_EQ(IntervalleEnTexte(CreerIntervalle(debut, debut), false), "le 01/09");
  EXPECT_EQ(IntervalleEnTexte(CreerIntervalle(debut, debut), true), "le 01/09/14");
  EXPECT_EQ(IntervalleEnTexte(CreerIntervalle(debut, EncoderDate(2014, 9, 30)), false),
            "du 01/09 au 30/09");
  EXPECT_EQ(
      IntervalleEnTexte(CreerIntervalle(EncoderDate(2014, 12, 22), EncoderDate(2015, 1, 9)), true),
      "du 22/12/14 au 09/01/15");
}

// The framing words are resource strings: a language module translates them.
TEST(IntervalleEnTexte, FramingWordsAreTranslated) {
  EnregistrerIntervalDateTime();
  // The second call checks that repeated registration is accepted: the strings read below must
  // still be found.
  EnregistrerIntervalDateTime();
  EnregistrerMethodesCalendrier();
  const TypeModule langue = TRessources::AjouterModule("langue-dates", true);
  TRessources::AjouterDonneesBrutes(
      langue, "CHAINES",
      "<chaines><chaine cle=\"Type_IntervalDateTime_RS_DuDate\">from</chaine>"
      "<chaine cle=\"Type_IntervalDateTime_RS_AuDate\">to</chaine></chaines>");
  const TypeModule principal = TRessources::ModulePrincipal();
  TRessources::AttacherModuleDeRessources(principal, langue);
  auto dictionnaire = Creer<TDictionnaireTraductions>();
  EXPECT_EQ(dictionnaire->TraductionRessource(kRSDuDate.Identifiant, principal), "from");
  // The language module has no entry for this word, so the principal module's French text answers.
  EXPECT_EQ(dictionnaire->TraductionRessource(kRSLeDate.Identifiant, principal), "le");
  // Attaching 0 detaches the language before it is removed, so the principal module does not keep
  // a link to a removed module and later tests read French again.
  TRessources::AttacherModuleDeRessources(principal, 0);
  TRessources::RetirerModule(langue);
  EXPECT_EQ(TRessources::Chaine(principal, kRSEntreLeDate.Identifiant), "entre le");
  EXPECT_EQ(TRessources::Chaine(principal, kRSSemaine.Identifiant), "semaine");
}

}  // namespace
}  // namespace calvane
