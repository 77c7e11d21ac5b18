#include "schooldata/competences/Requetes_SousItem.h"

// The class only holds what the base gives it.
