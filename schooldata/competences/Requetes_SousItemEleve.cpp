#include "schooldata/competences/Requetes_SousItemEleve.h"

// The class only holds what the base gives it.
