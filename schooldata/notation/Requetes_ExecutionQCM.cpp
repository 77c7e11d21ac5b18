#include "schooldata/notation/Requetes_ExecutionQCM.h"

// The class only holds what the base gives it.
