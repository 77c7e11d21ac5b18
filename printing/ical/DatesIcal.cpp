/*
 * Converts between a TDateTime, counted in days from 30 December 1899, and calendar fields,
 * seconds from 1970 or text. The text forms go through Decoder, so they share its rounding to the
 * second. No time zone is applied here: the result is in the same zone as the value received.
 */
#include "printing/ical/DatesIcal.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

namespace {

// Days from 30 December 1899 to 1 January 1970.
constexpr int64_t kJoursAvant1970 = 25569;
constexpr int64_t kSecondesParJour = 86400;

// Takes three values whatever the format; printf ignores surplus arguments, which lets DateCourte
// pass zeros after a single number.
std::string Formater(const char* AFormat, int APremier, int ASecond, int ATroisieme) {
  char texte[32];
  std::snprintf(texte, sizeof(texte), AFormat, APremier, ASecond, ATroisieme);
  return texte;
}

}  // namespace

TDatesIcal::TDecodee TDatesIcal::Decoder(TDateTime ATemps) {
  using namespace std::chrono;
  // Rounded to the second, so that 08:30 stored as a fraction does not read 08:29:59.
  const int64_t secondes = std::llround(ATemps * static_cast<double>(kSecondesParJour));
  int64_t jours = secondes / kSecondesParJour;
  int64_t reste = secondes % kSecondesParJour;
  // C++ division truncates towards zero, so negative values need a correction: -0.25 gives -21600
  // seconds, day 0 and remainder -21600, which becomes day -1 at 64800, 18:00 on 29 December 1899.
  if (reste < 0) {
    reste += kSecondesParJour;
    --jours;
  }
  const year_month_day jour{sys_days{days{jours - kJoursAvant1970}}};
  TDecodee resultat;
  resultat.Annee = static_cast<int>(jour.year());
  resultat.Mois = static_cast<int>(static_cast<unsigned>(jour.month()));
  resultat.Jour = static_cast<int>(static_cast<unsigned>(jour.day()));
  resultat.Heure = static_cast<int>(reste / 3600);
  // For 08:30 the remainder is 30600: 30600 / 60 = 510 minutes, and 510 % 60 = 30.
  resultat.Minute = static_cast<int>(reste / 60 % 60);
  resultat.Seconde = static_cast<int>(reste % 60);
  return resultat;
}

TDateTime TDatesIcal::Encoder(int AAnnee, int AMois, int AJour, int AHeure, int AMinute) {
  using namespace std::chrono;
  const year_month_day jour{year{AAnnee}, month{static_cast<unsigned>(AMois)},
                            day{static_cast<unsigned>(AJour)}};
  // ok() refuses days the month lacks, such as 30 February; the hour and minute need their own
  // bounds.
  if (AMois < 1 || AMois > 12 || AJour < 1 || !jour.ok() || AHeure < 0 || AHeure > 23 ||
      AMinute < 0 || AMinute > 59)
    throw EConvertError("Date ou heure invalide");
  const int64_t numero = sys_days{jour}.time_since_epoch().count() + kJoursAvant1970;
  // 08:30 adds 510 / 1440 of a day.
  return static_cast<double>(numero) + (AHeure * 60 + AMinute) / 1440.0;
}

int64_t TDatesIcal::EnSecondes(TDateTime ATemps) {
  // The origin is moved before scaling: 25570 gives one day, 86400 seconds.
  return std::llround((ATemps - static_cast<double>(kJoursAvant1970)) *
                      static_cast<double>(kSecondesParJour));
}

TDateTime TDatesIcal::DeSecondes(int64_t ASecondes) {
  return static_cast<double>(ASecondes) / static_cast<double>(kSecondesParJour) +
         static_cast<double>(kJoursAvant1970);
}

std::string TDatesIcal::DateHeure(TDateTime ATemps) {
  // Both halves round the same whole value, so a time 0.3 second before midnight gives the next
  // day with 000000.
  return Date(ATemps) + "T" + Heure(ATemps);
}

std::string TDatesIcal::Date(TDateTime ATemps) {
  const TDecodee d = Decoder(ATemps);
  return Formater("%04d%02d%02d", d.Annee, d.Mois, d.Jour);
}

std::string TDatesIcal::Heure(TDateTime ATemps) {
  const TDecodee d = Decoder(ATemps);
  return Formater("%02d%02d%02d", d.Heure, d.Minute, d.Seconde);
}

std::string TDatesIcal::DateHeureCourte(TDateTime ATemps) {
  const TDecodee d = Decoder(ATemps);
  return DateCourte(ATemps) + " " + Formater("%02d:%02d:%02d", d.Heure, d.Minute, d.Seconde);
}

std::string TDatesIcal::DateCourte(TDateTime ATemps, char ASeparateur) {
  const TDecodee d = Decoder(ATemps);
  const std::string separateur(1, ASeparateur);
  // Each part is formatted alone so that the separator can vary: 7 March 2024 gives "07/03/2024".
  return Formater("%02d", d.Jour, 0, 0) + separateur + Formater("%02d", d.Mois, 0, 0) + separateur +
         Formater("%04d", d.Annee, 0, 0);
}

}  // namespace calvane
