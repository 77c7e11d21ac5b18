/*
 * Compares the precisions of two courses by listing both, then looking up those of the first on
 * the second.
 */
#include "schooldata/droits/Requetes_PrecisionDroit.h"

#include "schooldata/droits/TableMrv_PrecisionDroit.h"

namespace calvane {

bool TRequetesPrecisionDroit::MemesPrecisionsDeCours(uint32_t ACours1, uint32_t ACours2) {
  const std::vector<uint32_t> premieres = FPrecisions.PrecisionsDuCours(ACours1);
  const std::vector<uint32_t> secondes = FPrecisions.PrecisionsDuCours(ACours2);
  // Rows are unique, so equal counts plus every first row found on the second course prove both
  // sets equal.
  if (premieres.size() != secondes.size()) return false;
  for (uint32_t numero : premieres) {
    const TypePrecisionDroit& precision = FPrecisions.Donnees(numero);
    if (FPrecisions.PrecisionDroit(GPDS_Cours, ACours2, precision.Pour.Genre,
                                   precision.Pour.NumeroPour, precision.Genre) == 0)
      return false;
  }
  return true;
}

}  // namespace calvane
