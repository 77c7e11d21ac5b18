#pragma once

// The averages of the current pupil in one grading service for the grading
// context: the raw average (a plain mean) and the net one the report card
// shows (coefficients, scales, optional and bonus grades, sub-subject
// averages, extreme coefficients, bonus points, rounding). The hyper average
// is never computed: -2, or -1 for a pupil who does not follow the service.
// Reads the base only; the current rows it moves are put back. Main thread.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "schooldata/notes/Note.h"

namespace calvane {

struct TDescriptionCalculMoyenne;

// AProfesseur: only that teacher's services (0: all). AClasse: the class
// through which the pupil follows the service (0: his class at each
// assessment's date). ADatePublication: only assessments published by then
// (0: all). AFormule, when given, receives the explanation of the net
// average (its PourMoyenneNette set) or of the raw one.
void CalculerMoyennesEleveService(TBaseXi& ABase, uint32_t AService, uint32_t AProfesseur,
                                  uint32_t AClasse, bool AChronologique,
                                  TDescriptionCalculMoyenne* AFormule, TypeNote& AHyper,
                                  TypeNote& ANette, TypeNote& ABrute, TDateTime ADatePublication,
                                  bool AAvecServicesRattaches = true,
                                  bool AAvecSousServices = true);

// The same averages of AEleve, as the shared look-ups open for the base hold them for the
// grading context from an earlier computation, without making him current: false when no
// look-ups are open or they hold none.
bool MoyennesEleveServiceRetenues(TBaseXi& ABase, uint32_t AEleve, uint32_t AService,
                                  uint32_t AProfesseur, uint32_t AClasse, bool AChronologique,
                                  TypeNote& AHyper, TypeNote& ANette, TypeNote& ABrute,
                                  TDateTime ADatePublication, bool AAvecServicesRattaches = true,
                                  bool AAvecSousServices = true);

}  // namespace calvane
