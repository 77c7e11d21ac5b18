/*
 * Takes the calculator's scale from the notation settings at each call.
 */
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"

namespace calvane {

TypeNote TRequetesCalculMoyenne::BaremeCalcul() const {
  return static_cast<TypeNote>(FNotation.GetBaremeServiceNotation());
}

}  // namespace calvane
