#include "schooldata/parametres/Requetes_SuppressionArticleDalvarin.h"

// The class only holds what the base gives it.
