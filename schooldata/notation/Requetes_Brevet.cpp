#include "schooldata/notation/Requetes_Brevet.h"

// The class only holds what the base gives it.
