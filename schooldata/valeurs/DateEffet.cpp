/*
 * Converts week kinds to their names, and to and from frequencies.
 */
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

void NomGenrePeriode(int32_t AGenre, std::string& ANom) {
  static const char* const noms[] = {"SemaineA", "SemaineB", "SemaineAB", "SemaineQ"};
  if (AGenre >= SemaineA && AGenre <= SemaineQ) ANom = noms[AGenre];
}

TypeGenrePeriode GenrePeriodeDeFrequence(int32_t AFrequence) {
  return AFrequence == 1 ? SemaineA : AFrequence == 2 ? SemaineB : SemaineAB;
}

int32_t FrequenceDeGenrePeriode(TypeGenrePeriode AGenre) {
  // SemaineQ gives 0 like SemaineAB, so converting it to a frequency and back yields SemaineAB.
  return AGenre == SemaineA ? 1 : AGenre == SemaineB ? 2 : 0;
}

}  // namespace calvane
