#include "schooldata/stages/Requetes_Stage.h"

// The class only holds what the base gives it.
