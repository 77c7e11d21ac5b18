#include "schooldata/eleves/Requetes_DossierMedicalEleve.h"

// The class only holds what the base gives it.
