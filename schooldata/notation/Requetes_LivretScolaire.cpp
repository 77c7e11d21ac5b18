#include "schooldata/notation/Requetes_LivretScolaire.h"

// The class only holds what the base gives it.
