/*
 * Converts between TDateTime day counts, calendar dates and school weeks, and builds or writes
 * sets of weeks. School weeks are counted from a first day that the caller supplies, and they may
 * be zero or negative for earlier dates; the domain builders accept only 1 to 52. Date decoding
 * and week numbering pass through JoursEntiers, which drops the time of day and bounds extreme
 * values. Date texts are made by turning a parsed format into runs and handing the rebuilt format
 * to FormaterDate.
 */
#include "schooldata/calendrier/MethodesCalendrier.h"

#include <chrono>
#include <cmath>

#include "platform/texte/NomsJours.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/calendrier/IntervalDateTime.h"

namespace calvane {

namespace {
using namespace std::chrono;

// Day 0 of TDateTime, so 1 January 1900 is day 2.
constexpr sys_days kOrigine = sys_days{year{1899} / December / 30};

// How a date of a week-set text is written: the lengths of its runs.
struct TRunsDate {
  size_t Jour = 0;  // day name
  size_t Numero = 0;
  size_t Mois = 0;
  size_t Annee = 0;
};

// "dddd dd/mm/yy", "dd mmmm yyyy", ...: a two-letter month takes "/" as separator.
std::string FormatDeRuns(const TRunsDate& ARuns) {
  const std::string separateur = ARuns.Mois == 2 ? "/" : " ";
  std::string format = std::string(ARuns.Jour, 'd') + " " + std::string(ARuns.Numero, 'd') +
                       separateur + std::string(ARuns.Mois, 'm') + separateur +
                       std::string(ARuns.Annee, 'y');
  // Absent parts leave spaces at the ends. Lengths 0, 2, 2, 2 first give " dd/mm/yy", which is
  // trimmed to "dd/mm/yy".
  const size_t debut = format.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  format = format.substr(debut, format.find_last_not_of(' ') - debut + 1);
  // Without a year, "dd/mm/" still carries its separator.
  if (format.ends_with('/')) format.pop_back();
  return format;
}

std::string_view SansBlancsNiControles(std::string_view ATexte) {
  // The unsigned cast keeps accented bytes, negative where char is signed, from passing for
  // control characters.
  while (!ATexte.empty() && static_cast<unsigned char>(ATexte.front()) <= ' ')
    ATexte.remove_prefix(1);
  while (!ATexte.empty() && static_cast<unsigned char>(ATexte.back()) <= ' ')
    ATexte.remove_suffix(1);
  return ATexte;
}

// The length of the run of ALettre at the start of ATexte, removed with the
// separators that follow it.
size_t RetirerRun(std::string_view& ATexte, char ALettre) {
  size_t longueur = 0;
  while (longueur < ATexte.size() && ATexte[longueur] == ALettre) ++longueur;
  // A missing letter gives 0, but leading separators are still removed, which leaves the next
  // letter in front for the following call.
  ATexte.remove_prefix(longueur);
  while (!ATexte.empty() && (ATexte.front() == ' ' || ATexte.front() == '/'))
    ATexte.remove_prefix(1);
  return longueur;
}

// The remainder in 0..6 whatever the sign.
int32_t Modulo7(int32_t ANombre) {
  // C++ remainders take the sign of the dividend: -1 gives -1, then 6 after the correction.
  return ((ANombre % 7) + 7) % 7;
}
}  // namespace

TDateTime EncoderDate(int32_t AAnnee, int32_t AMois, int32_t AJour) {
  // AMois must be in 1..12. A day past the end of the month runs on into the next: 30 February
  // 2015 gives 2 March 2015.
  const sys_days jour{year{AAnnee} / month{static_cast<unsigned>(AMois)} /
                      day{static_cast<unsigned>(AJour)}};
  return static_cast<TDateTime>((jour - kOrigine).count());
}

// Whole days since the origin. Sentinel dates such as the "no end" date lie far beyond any day
// an int32_t can count; they are brought back to the calendar's own limits, so that week numbers
// and differences of days stay defined and still order after every real date.
int32_t JoursEntiers(TDateTime ADate) {
  constexpr double kJoursMin = -1'000'000;  // before year -800
  constexpr double kJoursMax = 4'000'000;   // after year 12800
  const double jours = std::trunc(ADate);
  // Written as a negation so that NaN also lands on the lower limit; converting it to an integer
  // would be undefined.
  if (!(jours >= kJoursMin)) return static_cast<int32_t>(kJoursMin);
  if (jours > kJoursMax) return static_cast<int32_t>(kJoursMax);
  return static_cast<int32_t>(jours);
}

void DecoderDate(TDateTime ADate, int32_t& AAnnee, int32_t& AMois, int32_t& AJour) {
  const year_month_day ymd{kOrigine + days{JoursEntiers(ADate)}};
  AAnnee = static_cast<int32_t>(ymd.year());
  AMois = static_cast<int32_t>(static_cast<unsigned>(ymd.month()));
  AJour = static_cast<int32_t>(static_cast<unsigned>(ymd.day()));
}

// Days are numbered from Sunday 1 to Saturday 7. Day 2, Monday 1 January 1900, gives (2 + 6) % 7 +
// 1 = 2.
int32_t JourDeSemaine(TDateTime ADate) {
  // 30 December 1899 was a Saturday (7).
  return Modulo7(JoursEntiers(ADate) + 6) + 1;
}

int32_t SemaineCalendaire(TDateTime ADate) {
  const sys_days jour = kOrigine + days{JoursEntiers(ADate)};
  // The ISO week belongs to the year of its Thursday.
  const int32_t lundiAZero = Modulo7(JourDeSemaine(ADate) - 2);
  // Back to Monday, then on to Thursday. Friday 1 January 2016 has lundiAZero 4, so its Thursday
  // is 31 December 2015, 364 days after that year's 1 January: week 364 / 7 + 1 = 53.
  const sys_days jeudi = jour - days{lundiAZero} + days{3};
  const year_month_day ymd{jeudi};
  const sys_days premierJanvier{ymd.year() / January / 1};
  return static_cast<int32_t>((jeudi - premierJanvier).count() / 7 + 1);
}

void TMethodesCalendrier::DateEnSemaineEtJour(TDateTime ADate, TDateTime ADatePremierJourSemaine1,
                                              int32_t& ASemaine, int32_t& AJour) {
  const int32_t n = JoursEntiers(ADate) - JoursEntiers(ADatePremierJourSemaine1);
  // Rounds down rather than towards zero, so AJour stays in 0..6 before week 1 too. The day before
  // week 1 has n = -1 and quotient -1, which gives week 0, day 6.
  const int32_t quotient = n >= 0 ? n / 7 : -((-n + 6) / 7);
  ASemaine = quotient + 1;
  AJour = n - 7 * quotient;
}

int32_t TMethodesCalendrier::NumeroSemaine(TDateTime ADate, TDateTime ADatePremierJourSemaine1) {
  int32_t semaine, jour;
  DateEnSemaineEtJour(ADate, ADatePremierJourSemaine1, semaine, jour);
  return semaine;
}

TDateTime TMethodesCalendrier::Date(int32_t ANumeroSemaine, int32_t AJourSemaine,
                                    TDateTime ADatePremierJourSemaine1) {
  // AJourSemaine uses the Sunday 1 numbering, and the modulo places it after the first day of the
  // week. When weeks start on Monday (2), Sunday gives 1 - 2 = -1, hence an offset of 6.
  return ADatePremierJourSemaine1 + 7.0 * (ANumeroSemaine - 1) +
         Modulo7(AJourSemaine - JourDeSemaine(ADatePremierJourSemaine1));
}

std::string TMethodesCalendrier::NumeroSemaineEnChaine(int32_t ANumeroSemaine,
                                                       TDateTime ADatePremierJourSemaine1,
                                                       bool ACalendaire) {
  if (!ACalendaire) return std::to_string(ANumeroSemaine);
  // The calendar number is that of the day on which the school week starts.
  return std::to_string(SemaineCalendaire(ADatePremierJourSemaine1 + 7.0 * (ANumeroSemaine - 1)));
}

std::string TMethodesCalendrier::StrAnneeScolaire(TDateTime ADate) {
  int32_t annee, mois, jour;
  DecoderDate(ADate, annee, mois, jour);
  // The month plays no part, so ADate must fall in the first calendar year: 1 September 2014 gives
  // "2014-2015".
  return std::to_string(annee) + "-" + std::to_string(annee + 1);
}

TypeDomaine TMethodesDomaine::CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate,
                                              bool AOnRemplit, bool ADateComprise) {
  const int32_t semaine = TMethodesCalendrier::NumeroSemaine(ADate, APremiereDate);
  TypeDomaine domaine;
  // A date before week 1 gives an empty domain in both modes.
  if (semaine <= 0) return domaine;
  // Past the last week, filling covers the whole year, whereas a single week has no place in the
  // domain.
  if (semaine > 52) return AOnRemplit ? TypeDomaine::Plein() : domaine;
  if (AOnRemplit)
    domaine.AjouterIntervalle(1, ADateComprise ? semaine : semaine - 1);
  else
    domaine.AjouterSemaine(semaine);
  return domaine;
}

TypeDomaine TMethodesDomaine::CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin,
                                               TDateTime APremiereDate) {
  const int32_t a = TMethodesCalendrier::NumeroSemaine(ADateDebut, APremiereDate);
  const int32_t b = TMethodesCalendrier::NumeroSemaine(ADateFin, APremiereDate);
  TypeDomaine domaine;
  // An interval with one end outside the year is dropped whole, not clipped to it.
  if (a < 1 || a > 52 || b < 1 || b > 52) return domaine;
  // The two dates may come in either order.
  domaine.AjouterIntervalle(std::min(a, b), std::max(a, b));
  return domaine;
}

std::string TMethodesDomaine::ToStrSemaineDomaine(const TypeDomaine& ADomaine,
                                                  TDateTime APremiereDate,
                                                  bool AAvecSemainesCalendaires) {
  const int32_t premiere = ADomaine.PremiereSemaine();
  const int32_t derniere = ADomaine.DerniereSemaine();
  std::string texte =
      ChaineRessource(kRSSemaine) + " " +
      TMethodesCalendrier::NumeroSemaineEnChaine(premiere, APremiereDate, AAvecSemainesCalendaires);
  // Gaps between the first and last weeks are not shown: weeks 3, 5 and 9 read as "3 - 9".
  if (derniere != premiere)
    texte += " - " + TMethodesCalendrier::NumeroSemaineEnChaine(derniere, APremiereDate,
                                                                AAvecSemainesCalendaires);
  return texte;
}

std::string TMethodesDomaine::ToStrDate(const TypeDomaine& ADomaine,
                                        TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                                        TDateTime ADateMax, int32_t AIndJourSemDeb,
                                        int32_t AIndJourSemFin, std::string_view AFormatDate) {
  if (ADomaine.EstVide()) return "?";
  const int32_t premiere = ADomaine.PremiereSemaine();
  const int32_t derniere = ADomaine.DerniereSemaine();
  // With a single day, the end date and the joining word are left out.
  const bool unJour = premiere == derniere && AIndJourSemDeb == AIndJourSemFin;

  std::string format(SansBlancsNiControles(AFormatDate));
  for (char& c : format)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  std::string debutTexte, milieu;
  bool tiret = false;
  size_t retires = 0;
  // The keyword must open the format: it is searched for anywhere, but its length is cut from the
  // front. "duaudd/mm/yy" loses four characters and leaves "dd/mm/yy".
  if (format.find("au") != std::string::npos) {
    if (!unJour) milieu = ChaineRessource(kRSAuDate);
    if (format.find("du") != std::string::npos) {
      debutTexte = ChaineRessource(unJour ? kRSLeDate : kRSDuDate);
      retires = 4;
    } else {
      retires = 2;
    }
  } else if (format.find("entrele") != std::string::npos) {
    debutTexte = ChaineRessource(unJour ? kRSLeDate : kRSEntreLeDate);
    if (!unJour) milieu = ChaineRessource(kRSEtLeDate);
    retires = 7;
  } else if (format.find("tiret") != std::string::npos) {
    if (!unJour) milieu = "-";
    tiret = true;
    retires = 5;
  }
  if (!debutTexte.empty()) debutTexte += " ";
  if (!milieu.empty()) milieu = " " + milieu + " ";

  std::string_view reste = SansBlancsNiControles(std::string_view(format).substr(retires));
  TRunsDate runs;
  // The parts are read in the fixed order name, number, month, year. Here "j" stands for the day
  // name; FormatDeRuns writes it back as "d", so "jjjj dd mmmm" becomes "dddd dd mmmm".
  runs.Jour = RetirerRun(reste, 'j');
  runs.Numero = RetirerRun(reste, 'd');
  runs.Mois = RetirerRun(reste, 'm');
  // "fyy" asks for the year only when the two dates lie in different years; until that is known
  // its length stays 0.
  const bool anneeSiDifferente = reste.starts_with("fyy");
  if (!anneeSiDifferente) runs.Annee = RetirerRun(reste, 'y');

  // The day index is an offset from the start of the week: week 3 with index 4 lies 14 + 4 = 18
  // days after the first day. The result is then held within ADateMin and ADateMax.
  TDateTime debut = JoursEntiers(ADateDebutPremiereSemaine + 7.0 * (premiere - 1) + AIndJourSemDeb);
  if (debut < ADateMin) debut = ADateMin;
  TDateTime fin = JoursEntiers(ADateDebutPremiereSemaine + 7.0 * (derniere - 1) + AIndJourSemFin);
  if (fin > ADateMax) fin = ADateMax;

  std::string finTexte;
  if (!unJour) {
    int32_t anneeDebut, moisDebut, jourDebut, anneeFin, moisFin, jourFin;
    DecoderDate(debut, anneeDebut, moisDebut, jourDebut);
    DecoderDate(fin, anneeFin, moisFin, jourFin);
    if (anneeSiDifferente && anneeDebut != anneeFin) runs.Annee = 2;
    // Formatted before the runs are shortened below, so the end date keeps its month and year.
    // With "dd mmmm yyyy", 1 to 5 September 2014 gives "01" for the start and "05 septembre 2014"
    // for the end.
    finTexte = FormaterDate(FormatDeRuns(runs), fin);
    // A month written as a name is said once when both dates share it.
    if (!tiret && runs.Mois > 2 && anneeDebut == anneeFin) {
      runs.Annee = 0;
      if (moisDebut == moisFin) runs.Mois = 0;
    }
  }
  return debutTexte + FormaterDate(FormatDeRuns(runs), debut) + milieu + finTexte;
}

std::string TMethodesCalendrier::JourDelphiToStr(int32_t AJourDelphi, bool ANomLong) {
  // AJourDelphi follows the numbering of JourDeSemaine.
  return NomJourSemaine(AJourDelphi, ANomLong);
}

void EnregistrerMethodesCalendrier() {
  // Only the week word is declared here; the date words belong to EnregistrerIntervalDateTime, so
  // the texts rely on both steps.
  static constexpr TChaineRessource kChaines[] = {kRSSemaine};
  DeclarerChainesRessources(kChaines);
}

}  // namespace calvane
