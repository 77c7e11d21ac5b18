#include "schooldata/contacts/Requetes_Pays.h"

// The class only holds what the base gives it.
