#include "schooldata/internet/Requetes_Agenda.h"

// The class only holds what the base gives it.
