#include "schooldata/niveaux/Requetes_RelationMatiereMEF.h"

// The class only holds what the base gives it.
