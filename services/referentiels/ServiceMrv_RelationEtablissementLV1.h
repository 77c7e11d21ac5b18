#pragma once

// The interface is declared with the tables that call it.

#include "storage/tables/etablissements/ServiceRelationEtablissementLV1.h"
