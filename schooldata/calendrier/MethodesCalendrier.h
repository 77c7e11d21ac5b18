#pragma once

#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/TypeDomaine.h"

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

// Week sets built from dates.
class TMethodesDomaine {
 public:
  static TypeDomaine CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit,
                                     bool ADateComprise);
  // Every week between the weeks of the two dates; empty when either lies outside 1..52.
  static TypeDomaine CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin,
                                      TDateTime APremiereDate);
  // "semaine 3 - 7".
  static std::string ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                         bool AAvecSemainesCalendaires);
};

}  // namespace calvane
