#include "schooldata/salles/Requetes_Salle.h"

// The class only holds what the base gives it.
