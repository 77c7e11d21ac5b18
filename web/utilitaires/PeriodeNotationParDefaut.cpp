#include "web/utilitaires/PeriodeNotationParDefaut.h"

namespace calvane {

TypePeriodeNotationOfficielle GenrePeriodeNotationParDefaut(const IParametresAnnee& AAnnee,
                                                           TDateTime AMaintenant, bool ATrimestre,
                                                           bool ASemestre) {
  if (ATrimestre) {
    if (AMaintenant <= AAnnee.GetDateFinPeriodeNotation(PremierTrimestre)) return PremierTrimestre;
    if (AMaintenant <= AAnnee.GetDateFinPeriodeNotation(SecondTrimestre)) return SecondTrimestre;
    return TroisiemeTrimestre;
  }
  if (ASemestre)
    return AMaintenant <= AAnnee.GetDateFinPeriodeNotation(PremierSemestre) ? PremierSemestre
                                                                           : SecondSemestre;
  return PeriodeContinue;
}

TypePeriodeNotationOfficielle GenrePeriodeNotationParDefaut(const IParametresAnnee& AAnnee,
                                                           TDateTime AMaintenant,
                                                           TypeGenreNotation AGenre) {
  return GenrePeriodeNotationParDefaut(AAnnee, AMaintenant,
                                       AGenre == Trimestrielle || AGenre == Multiple,
                                       AGenre == Semestrielle);
}

}  // namespace calvane
