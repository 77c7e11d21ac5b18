#include "schooldata/notation/Requetes_Notation.h"

// The class only holds what the base gives it.
