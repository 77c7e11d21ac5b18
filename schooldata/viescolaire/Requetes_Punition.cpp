#include "schooldata/viescolaire/Requetes_Punition.h"

// The class only holds what the base gives it.
