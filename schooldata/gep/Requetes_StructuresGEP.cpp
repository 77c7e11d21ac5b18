#include "schooldata/gep/Requetes_StructuresGEP.h"

// The class only holds what the base gives it.
