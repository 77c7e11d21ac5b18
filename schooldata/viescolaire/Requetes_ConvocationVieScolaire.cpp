#include "schooldata/viescolaire/Requetes_ConvocationVieScolaire.h"

// The class only holds what the base gives it.
