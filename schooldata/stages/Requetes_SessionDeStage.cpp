#include "schooldata/stages/Requetes_SessionDeStage.h"

// The class only holds what the base gives it.
