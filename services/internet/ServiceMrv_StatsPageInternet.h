#pragma once

// The page statistics of the web spaces; the interface is declared where the tables, below
// the services, reach it.

#include "schooldata/statistiques/ServiceStatsPageInternet.h"
