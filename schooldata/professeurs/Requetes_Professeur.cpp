#include "schooldata/professeurs/Requetes_Professeur.h"

// The class only holds what the base gives it.
