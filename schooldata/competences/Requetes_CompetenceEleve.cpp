#include "schooldata/competences/Requetes_CompetenceEleve.h"

// The class only holds what the base gives it.
