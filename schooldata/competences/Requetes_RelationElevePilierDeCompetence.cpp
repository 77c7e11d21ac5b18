#include "schooldata/competences/Requetes_RelationElevePilierDeCompetence.h"

// The class only holds what the base gives it.
