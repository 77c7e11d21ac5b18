#pragma once

#include "foundation/serialisation/InfoType.h"
#include "foundation/texte/ChaineRessource.h"

namespace calvane {

class TFuseauHoraire;

inline constexpr TChaineRessource kRSTempsInvalide{
    "FuseauHoraire_RS_TempsInvalide_SS", 0,
    "L'heure %s n'est pas valide ou est ambigüe dans le fuseau horaire \"%s\"."};

// Local times of a time zone converted to UTC.
class TMethodesFuseauHoraire {
 public:
  TMethodesFuseauHoraire() = delete;
  // False for a local time that the zone skips; ATempsUtc is set only on success.
  static bool TryTempsEnTempsUtc(TDateTime ATemps, const TFuseauHoraire& AFuseauHoraire,
                                 TDateTime& ATempsUtc);
  // Raises Exception with the invalid-time message, naming the local time (dd/mm/yyyy
  // hh:nn:ss) and the zone.
  static TDateTime TempsEnTempsUtc(TDateTime ATemps, const TFuseauHoraire& AFuseauHoraire);
};

}  // namespace calvane
