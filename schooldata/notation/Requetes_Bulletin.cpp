#include "schooldata/notation/Requetes_Bulletin.h"

// The class only holds what the base gives it.
