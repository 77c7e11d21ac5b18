/*
 * Computes a sanction's end by day arithmetic, then caps it.
 */
#include "services/viescolaire/DureeSanction.h"

#include <cmath>

namespace calvane {

int32_t JoursEntamesDe(float AJours) {
  return static_cast<int32_t>(std::ceil(AJours));
}

TDateTime DateFinSanction(const TypeDureeSanction& ADuree) {
  TDateTime fin = ADuree.DateFin;
  if (ADuree.ExclusionTemporaire && ADuree.DateDebut > 0) {
    // The start day counts as the first: from day 100, 2.5 days with 1 suspended give 100 + 3 - 1
    // + 0 - 1 = 101.
    fin = ADuree.DateDebut + JoursEntamesDe(ADuree.NombreDeJours) - 1 + ADuree.SursisRevoques -
          JoursEntamesDe(ADuree.DureeSursis);
    if (fin < ADuree.DateDebut) fin = 0;
  } else if (fin > 0 && fin < ADuree.DateDebut && ADuree.NombreDeJours > 0) {
    fin = ADuree.DateDebut + ADuree.NombreDeJours;
  }
  if (ADuree.DerniereDate > 0 && fin > ADuree.DerniereDate) fin = ADuree.DerniereDate;
  return fin;
}

}  // namespace calvane
