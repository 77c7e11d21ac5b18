#include "schooldata/viescolaire/Requetes_ObservationIndividuEleve.h"

// The class only holds what the base gives it.
