#include "schooldata/responsables/Requetes_Profession.h"

// The class only holds what the base gives it.
