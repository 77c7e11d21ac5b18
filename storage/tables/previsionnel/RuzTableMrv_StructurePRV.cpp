#include "storage/tables/previsionnel/RuzTableMrv_StructurePRV.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {}  // namespace calvane
