#include "schooldata/notation/Requetes_Appreciation.h"

// The class only holds what the base gives it.
