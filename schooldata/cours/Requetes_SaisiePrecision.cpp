#include "schooldata/cours/Requetes_SaisiePrecision.h"

// The class only holds what the base gives it.
