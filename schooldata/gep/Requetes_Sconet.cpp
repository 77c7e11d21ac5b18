#include "schooldata/gep/Requetes_Sconet.h"

// The class only holds what the base gives it.
