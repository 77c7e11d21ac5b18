#pragma once

// The registry of main-loop services lives with the object model, where the
// network base's verifiables service needs it; its users above keep this path.
#include "foundation/objet/ServicesApplication.h"
