#pragma once

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/valeurs/TypeGenreNotation.h"

namespace calvane {

// The predefined period a grading page opens on at AMaintenant: the trimester, when trimesters
// are asked, or else the semester, whose end date (the year's grading period ends) it has not
// passed, the last one after them; the year when neither is asked.
TypePeriodeNotationOfficielle GenrePeriodeNotationParDefaut(const IParametresAnnee& AAnnee,
                                                           TDateTime AMaintenant, bool ATrimestre,
                                                           bool ASemestre);

// The same for a class graded in that kind: trimesters for a trimester or multiple grading,
// semesters for a semester grading, the year otherwise.
TypePeriodeNotationOfficielle GenrePeriodeNotationParDefaut(const IParametresAnnee& AAnnee,
                                                           TDateTime AMaintenant,
                                                           TypeGenreNotation AGenre);

}  // namespace calvane
