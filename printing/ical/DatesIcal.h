#pragma once

#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

// The date and time forms of calendar texts and of their file names.
class TDatesIcal {
 public:
  TDatesIcal() = delete;
  struct TDecodee {
    int Annee = 1899, Mois = 12, Jour = 30, Heure = 0, Minute = 0, Seconde = 0;
  };
  static TDecodee Decoder(TDateTime ATemps);
  // Raises EConvertError for a date or a time that does not exist.
  static TDateTime Encoder(int AAnnee, int AMois, int AJour, int AHeure, int AMinute);
  // Seconds from 1 January 1970, rounded to the second, and back.
  static int64_t EnSecondes(TDateTime ATemps);
  static TDateTime DeSecondes(int64_t ASecondes);
  // yyyymmddThhnnss, without the zone letter.
  static std::string DateHeure(TDateTime ATemps);
  // yyyymmdd.
  static std::string Date(TDateTime ATemps);
  // hhnnss.
  static std::string Heure(TDateTime ATemps);
  // dd/mm/yyyy hh:nn:ss.
  static std::string DateHeureCourte(TDateTime ATemps);
  // dd/mm/yyyy, or with another separator.
  static std::string DateCourte(TDateTime ATemps, char ASeparateur = '/');
};

}  // namespace calvane
