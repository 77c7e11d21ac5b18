#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

// Calendar helpers of TDateTime (days since 30 December 1899, the fraction the time of day).
struct TypeDateHeureDecodee {
  int Annee = 1899, Mois = 12, Jour = 30, Heure = 0, Minute = 0, Seconde = 0, Milli = 0;
  int JourSemaine = 0;  // 0 Sunday ... 6 Saturday
};

// Raises EConvertError for a date that does not exist.
TDateTime EncoderDateHeure(int AAnnee, int AMois, int AJour, int AHeure = 0, int AMinute = 0,
                           int ASeconde = 0, int AMilli = 0);
TypeDateHeureDecodee DecoderDateHeure(TDateTime ADate);
// Conversions by the machine's time zone (the TZ variable when set).
TDateTime LocalVersUtc(TDateTime ALocale);
TDateTime UtcVersLocal(TDateTime AUtc);
// The machine's offset from universal time, in minutes, at that local moment.
int DecalageUtcMinutes(TDateTime ALocale);

}  // namespace calvane
