#pragma once

// How a complex course is cut into séances: the checks a distribution mode puts on the course
// and on the teacher and group precisions the caller sends, and the table of séances (which
// teacher precision meets which group precision, on which fortnight and which part of the
// course's duration).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "schooldata/cours/ModeRepartition.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

// Every refusal of a distribution.
class ERepartitionCoursComplexe : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(ERepartitionCoursComplexe, EExceptionSerialisable)
 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

void EnregistrerExceptionsRepartitionCours();

// Runs the creation of a distribution's partitions and parts: a class-parts link error or a
// result error becomes the anomaly the user is asked to report; other errors pass unchanged.
void CreerEnSignalantAnomalies(const std::function<void()>& ACreation);

struct TypeSeance {
  size_t IPrecProf = 0;
  size_t IPrecGroupe = 0;
  TypeGenrePeriode Frequence = SemaineAB;
  uint32_t PlaceRelative = 0;
  uint32_t Duree = 0;
  friend bool operator==(const TypeSeance&, const TypeSeance&) = default;
};

// False when the mode generates nothing; raises ERepartitionCoursComplexe when the course
// (null: it no longer exists) or the precisions do not fit the mode. Every position the
// séances will read is checked here, before anything changes.
bool VerifierModeRepartition(const TypeCours* ACours, TypeModeRepartitionCours AMode,
                             size_t ANbPrecisionsProf, size_t ANbPrecisionsGroupe);

// The séances of a course of ADuree places and period APeriode; ANbRessEleves counts the
// pupils' resources given.
std::vector<TypeSeance> CalculerSeances(TypeModeRepartitionCours AMode, size_t ANbPrecisionsProf,
                                        size_t ANbPrecisionsGroupe, size_t ANbRessEleves,
                                        uint32_t ADuree, TypeGenrePeriode APeriode);

}  // namespace calvane
