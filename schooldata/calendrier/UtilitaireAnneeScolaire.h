#pragma once

// Moves week sets from one numbering of the school year to another. When the
// first date moves, a week keeps its place in the calendar and changes number:
// new number = old number - decalage, decalage being the old-numbering number
// of the new week 1, minus 1 (negative when the year starts earlier). The one
// object that every week-based row of a base is shifted with.

#include <cstdint>

#include "foundation/temps/TypeDomaine.h"

namespace calvane {

class TUtilitaireAnneeScolaire {
 public:
  // AAncienNbSemaines: the number of the old last week; ANouvelleDerniereSemaine: the
  // new last week counted in the old numbering. With APourDecalage false nothing moves.
  TUtilitaireAnneeScolaire(bool APourDecalage, int32_t AAncienNbSemaines, int32_t ADecalage,
                           int32_t ANouvelleDerniereSemaine);

  // Shifts ADomaine in place into the new year. False, with ADomaine emptied, when no
  // week of it falls into the new year; never raises. ACompleterDomaine adds the weeks
  // the year gains at its start or end to a set that reached the old first or last
  // week; AAnneeCompleteSiAnneeScolaire turns a result covering the whole new year into
  // weeks 1 to 52. Weeks 1 to 52 themselves are never shifted.
  bool DecalerDomaineSiPossible(TypeDomaine& ADomaine, bool ACompleterDomaine,
                                bool AAnneeCompleteSiAnneeScolaire) const;

  int32_t Decalage() const { return FDecalage; }
  // The new number of weeks.
  int32_t NouveauNombreSemaines() const { return FNouvelleDerniereSemaine - FDecalage; }

 private:
  bool FDecaler;
  int32_t FAncienNbSemaines;
  int32_t FNouvellePremiereSemaine;
  int32_t FNouvelleDerniereSemaine;
  int32_t FDecalage;
};

}  // namespace calvane
