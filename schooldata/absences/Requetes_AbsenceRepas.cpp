#include "schooldata/absences/Requetes_AbsenceRepas.h"

// The class only holds what the base gives it.
