#pragma once

// Questions of the grade module's report code about the current rows of its
// current base: whether the current pupil has a grade, or a grade of a
// special code, in the current assessment; the lookup of one grade row and of
// one orientation line; and the punishments of a pupil or of a class between
// two dates. Each reads the current base anew; without one they answer false
// or 0. Main thread only.

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"
#include "schooldata/notation/BaseCouranteNotes.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"

namespace calvane {

// Runs ATest on each grade row of the current assessment, the row current,
// until one answers true. The grade table's current row is restored.
bool PourNotesDuDevoirCourant(const TypeActionBaseCourante& ATest, void* ADonnees);

// Tests of the current grade row; each asks that it is the current pupil's.
bool NoteDeLEleveCourant(TBaseXi& ABase, void* ADonnees);
bool NoteNumeriqueDeLEleveCourant(TBaseXi& ABase, void* ADonnees);
bool NoteAbsentDeLEleveCourant(TBaseXi& ABase, void* ADonnees);
bool NoteDispenseDeLEleveCourant(TBaseXi& ABase, void* ADonnees);
bool NoteNonNoteDeLEleveCourant(TBaseXi& ABase, void* ADonnees);
bool NoteInapteDeLEleveCourant(TBaseXi& ABase, void* ADonnees);
bool NoteNonRenduDeLEleveCourant(TBaseXi& ABase, void* ADonnees);

// The current assessment is of the current choice of grading period (for no
// class) and holds a grade of the current pupil.
bool EleveCourantANote();
// The pupil has a class on the assessment's date, the assessment is of the
// current choice of grading period for that class, and the pupil's grade is
// numeric, or of the special code.
bool EleveCourantANoteNumerique();
bool EleveCourantAbsent();
bool EleveCourantDispense();
bool EleveCourantNonNote();
bool EleveCourantInapte();
bool EleveCourantNonRendu();
// As EleveCourantANote for the pupil's class on the assessment's date, which
// must be AClasse unless it is 0.
bool EleveCourantANoteDansClasse(uint32_t AClasse);

// Make the found row current; true when it exists. A grade search leaves
// current the row at the pair's lower bound, an orientation search that
// fails leaves no current row.
bool ChercherNoteDEleve(uint32_t ADevoir, uint32_t AEleve);
bool ChercherOrientationEleve(uint32_t AEleve, uint32_t AOrdre, TypeGenreOrientation AGenre);

// The duration of ANombrePlaces slots of the current base's grid, in the
// current style of the registered duration tool; the empty text without a
// current school base or without that tool.
std::string DureePlacesEnChaine(uint32_t ANombrePlaces);

// Runs AAction on each punishment of the pupil, by request date, the row
// current, until one answers true.
bool PourPunitionsDEleve(uint32_t AEleve, const TypeActionBaseCourante& AAction, void* ADonnees);
bool PourPunitionsDeLEleveCourant(const TypeActionBaseCourante& AAction, void* ADonnees);
// Punishments requested between the two dates, both included.
int32_t NombrePunitionsEleveCourantEntre(TDateTime AD1, TDateTime AD2);
// Summed over the pupils whose membership of the current class covers the
// whole period.
int32_t NombrePunitionsClasseCouranteEntre(TDateTime AD1, TDateTime AD2);

}  // namespace calvane
