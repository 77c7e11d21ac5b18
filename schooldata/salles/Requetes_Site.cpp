#include "schooldata/salles/Requetes_Site.h"

// The class only holds what the base gives it.
