#pragma once

// The orientations offered by establishments; the interface is declared where the loading
// code, below the services, reaches it.

#include "storage/tables/orientation/ServiceRelationOrientationEtablissement.h"
