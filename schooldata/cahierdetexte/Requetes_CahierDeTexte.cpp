#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"

// The class only holds what the base gives it.
