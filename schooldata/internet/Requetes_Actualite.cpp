#include "schooldata/internet/Requetes_Actualite.h"

// The class only holds what the base gives it.
