#include "schooldata/notation/Requetes_Coefficient.h"

// The class only holds what the base gives it.
