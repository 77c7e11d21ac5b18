#include "schooldata/competences/Requetes_Competence.h"

// The class only holds what the base gives it.
