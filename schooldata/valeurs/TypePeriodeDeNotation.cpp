/*
 * Orders grading periods byte by byte, with GenreNotation weighing most.
 */
#include "schooldata/valeurs/TypePeriodeDeNotation.h"

namespace calvane {

int32_t ComparerPeriodesDeNotation(const TypePeriodeDeNotation& APremiere,
                                   const TypePeriodeDeNotation& ASeconde) {
  // The semester counts even for a Trimestrielle period, so the result is 0 exactly when
  // operator== holds. Bytes {1, 0, 1} against {1, 1, 0} give -1 at the second.
  const uint8_t octets1[] = {APremiere.GenreNotation, APremiere.NotationTrimestrielle,
                             APremiere.NotationSemestrielle};
  const uint8_t octets2[] = {ASeconde.GenreNotation, ASeconde.NotationTrimestrielle,
                             ASeconde.NotationSemestrielle};
  for (int i = 0; i < 3; ++i)
    if (octets1[i] != octets2[i]) return octets1[i] < octets2[i] ? -1 : 1;
  return 0;
}

}  // namespace calvane
