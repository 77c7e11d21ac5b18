#include "schooldata/eleves/Requetes_StatutEleve.h"

// The class only holds what the base gives it.
