#include "schooldata/absences/Requetes_SuiviAbsenceRetard.h"

// The class only holds what the base gives it.
