#include "schooldata/gep/Requetes_ServiceGEP.h"

// The class only holds what the base gives it.
