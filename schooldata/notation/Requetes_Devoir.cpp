#include "schooldata/notation/Requetes_Devoir.h"

// The class only holds what the base gives it.
