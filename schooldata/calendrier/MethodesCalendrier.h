#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/TypeDomaine.h"
#include "foundation/texte/ChaineRessource.h"

namespace calvane {

// Day numbers of the platform: 1 = Sunday ... 7 = Saturday.
TDateTime EncoderDate(int32_t AAnnee, int32_t AMois, int32_t AJour);
void DecoderDate(TDateTime ADate, int32_t& AAnnee, int32_t& AMois, int32_t& AJour);
int32_t JourDeSemaine(TDateTime ADate);
int32_t JoursEntiers(TDateTime ADate);
// Calendar (ISO 8601) week of the date.
int32_t SemaineCalendaire(TDateTime ADate);

// Day indices of the weekly grid, 0 = its first weekday.
using TypeJourSemaine = uint8_t;

// Turns dates into school weeks and back; week 1 starts on the given first day.
class TMethodesCalendrier {
 public:
  // Week from 1 on the first day (0 or less before it), day 0..6 within it.
  static void DateEnSemaineEtJour(TDateTime ADate, TDateTime ADatePremierJourSemaine1,
                                  int32_t& ASemaine, int32_t& AJour);
  static int32_t NumeroSemaine(TDateTime ADate, TDateTime ADatePremierJourSemaine1);
  // The date of platform weekday AJourSemaine inside school week ANumeroSemaine.
  static TDateTime Date(int32_t ANumeroSemaine, int32_t AJourSemaine,
                        TDateTime ADatePremierJourSemaine1);
  static std::string NumeroSemaineEnChaine(int32_t ANumeroSemaine,
                                           TDateTime ADatePremierJourSemaine1, bool ACalendaire);
  // "2013-2014" for a date in 2013.
  static std::string StrAnneeScolaire(TDateTime ADate);
  // The long or short French name of a platform weekday (1 = Sunday).
  static std::string JourDelphiToStr(int32_t AJourDelphi, bool ANomLong);
};

inline constexpr TChaineRessource kRSSemaine{"MethodesDomaine_RS_Semaine", 67011, "semaine"};

// Week sets built from dates.
class TMethodesDomaine {
 public:
  static TypeDomaine CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit,
                                     bool ADateComprise);
  // Every week between the weeks of the two dates; empty when either lies outside 1..52.
  static TypeDomaine CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin,
                                      TDateTime APremiereDate);
  // The days of the set as a date text, "?" when it is empty. Each week runs
  // from day AIndJourSemDeb to day AIndJourSemFin of its 7 days, week 1
  // starting on ADateDebutPremiereSemaine; the whole span is kept within
  // ADateMin..ADateMax. AFormatDate chooses the frame ("du au", "au",
  // "entre le", "tiret" or none) followed by runs of "j" (day name), "d", "m"
  // and "y", or "fyy" for a year written only when the two dates' years differ.
  static std::string ToStrDate(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                               TDateTime ADateMin, TDateTime ADateMax, int32_t AIndJourSemDeb,
                               int32_t AIndJourSemFin, std::string_view AFormatDate);
  // "semaine 3 - 7".
  static std::string ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                         bool AAvecSemainesCalendaires);
};

// Start-up step of the week-set methods: declares their resource strings.
void EnregistrerMethodesCalendrier();

}  // namespace calvane
