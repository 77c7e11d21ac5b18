#include "schooldata/rencontres/Requetes_Rencontres.h"

// The class only holds what the base gives it.
