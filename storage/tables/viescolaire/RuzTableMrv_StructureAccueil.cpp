#include "storage/tables/viescolaire/RuzTableMrv_StructureAccueil.h"

#include "schooldata/contacts/TableMrv_Coordonnees.h"

namespace calvane {}  // namespace calvane
