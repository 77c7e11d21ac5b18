#include "foundation/formatage/DateHeure.h"

#include <cmath>
#include <ctime>

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

namespace {

constexpr int64_t C_JoursEpoqueUnix = 25569;  // 1 January 1970 as TDateTime
constexpr double C_MillisParJour = 86400000.0;

// Days since 1 January 1970 of a civil date (proleptic Gregorian).
int64_t JoursDepuisCivil(int64_t AAnnee, unsigned AMois, unsigned AJour) {
  AAnnee -= AMois <= 2;
  const int64_t ere = (AAnnee >= 0 ? AAnnee : AAnnee - 399) / 400;
  const unsigned annee = static_cast<unsigned>(AAnnee - ere * 400);
  const unsigned jourAnnee = (153 * (AMois + (AMois > 2 ? -3 : 9)) + 2) / 5 + AJour - 1;
  const unsigned jourEre = annee * 365 + annee / 4 - annee / 100 + jourAnnee;
  return ere * 146097 + static_cast<int64_t>(jourEre) - 719468;
}

void CivilDepuisJours(int64_t AJours, int& AAnnee, int& AMois, int& AJour) {
  AJours += 719468;
  const int64_t ere = (AJours >= 0 ? AJours : AJours - 146096) / 146097;
  const unsigned jourEre = static_cast<unsigned>(AJours - ere * 146097);
  const unsigned anneeEre = (jourEre - jourEre / 1460 + jourEre / 36524 - jourEre / 146096) / 365;
  const int64_t annee = static_cast<int64_t>(anneeEre) + ere * 400;
  const unsigned jourAnnee = jourEre - (365 * anneeEre + anneeEre / 4 - anneeEre / 100);
  const unsigned mp = (5 * jourAnnee + 2) / 153;
  AJour = static_cast<int>(jourAnnee - (153 * mp + 2) / 5 + 1);
  AMois = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  AAnnee = static_cast<int>(annee + (AMois <= 2));
}

int64_t MillisDepuis(TDateTime ADate) {
  return static_cast<int64_t>(std::llround(ADate * C_MillisParJour));
}

}  // namespace

TDateTime EncoderDateHeure(int AAnnee, int AMois, int AJour, int AHeure, int AMinute, int ASeconde,
                           int AMilli) {
  static constexpr int joursMois[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool bissextile = (AAnnee % 4 == 0 && AAnnee % 100 != 0) || AAnnee % 400 == 0;
  if (AAnnee < 1 || AAnnee > 9999 || AMois < 1 || AMois > 12 || AJour < 1 ||
      AJour > joursMois[AMois - 1] + (AMois == 2 && bissextile) || AHeure < 0 || AHeure > 23 ||
      AMinute < 0 || AMinute > 59 || ASeconde < 0 || ASeconde > 59 || AMilli < 0 || AMilli > 999)
    throw EConvertError("Date incorrecte");
  int64_t jours =
      JoursDepuisCivil(AAnnee, static_cast<unsigned>(AMois), static_cast<unsigned>(AJour)) +
      C_JoursEpoqueUnix;
  int64_t millis = ((AHeure * 60 + AMinute) * 60 + ASeconde) * 1000 + AMilli;
  return static_cast<double>(jours) + static_cast<double>(millis) / C_MillisParJour;
}

TypeDateHeureDecodee DecoderDateHeure(TDateTime ADate) {
  TypeDateHeureDecodee resultat;
  int64_t millis = MillisDepuis(ADate);
  int64_t jours = millis >= 0 ? millis / 86400000 : -((-millis + 86399999) / 86400000);
  int64_t reste = millis - jours * 86400000;
  CivilDepuisJours(jours - C_JoursEpoqueUnix, resultat.Annee, resultat.Mois, resultat.Jour);
  resultat.Heure = static_cast<int>(reste / 3600000);
  resultat.Minute = static_cast<int>(reste / 60000 % 60);
  resultat.Seconde = static_cast<int>(reste / 1000 % 60);
  resultat.Milli = static_cast<int>(reste % 1000);
  resultat.JourSemaine = static_cast<int>(((jours - C_JoursEpoqueUnix + 4) % 7 + 7) % 7);
  return resultat;
}

namespace {

// The moment as whole seconds since 1 January 1970.
std::time_t Instant(TDateTime ADate) {
  return static_cast<std::time_t>(
      std::floor((ADate - static_cast<double>(C_JoursEpoqueUnix)) * 86400.0));
}

// The local offset from universal time, in seconds, at that universal instant. localtime_r
// loads the zone once (tzset reloads it), where mktime looks at the zone file on every call.
long DecalageAInstant(std::time_t AInstant) {
  std::tm local{};
  if (!localtime_r(&AInstant, &local)) return 0;
  return local.tm_gmtoff;
}

}  // namespace

int DecalageUtcMinutes(TDateTime ALocale) {
  // The local moment read as universal, moved back by the offset found there, names the
  // instant whose offset is the answer (around a change, one of the two readings).
  const std::time_t commeUtc = Instant(ALocale);
  return static_cast<int>(DecalageAInstant(commeUtc - DecalageAInstant(commeUtc)) / 60);
}

TDateTime LocalVersUtc(TDateTime ALocale) {
  return ALocale - DecalageUtcMinutes(ALocale) / 1440.0;
}

TDateTime UtcVersLocal(TDateTime AUtc) {
  return AUtc + static_cast<double>(DecalageAInstant(Instant(AUtc)) / 60) / 1440.0;
}

}  // namespace calvane
