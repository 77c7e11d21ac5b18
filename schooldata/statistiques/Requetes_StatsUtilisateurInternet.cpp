#include "schooldata/statistiques/Requetes_StatsUtilisateurInternet.h"

// The class only holds what the base gives it.
