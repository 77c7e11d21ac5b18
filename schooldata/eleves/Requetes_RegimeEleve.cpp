#include "schooldata/eleves/Requetes_RegimeEleve.h"

// The class only holds what the base gives it.
