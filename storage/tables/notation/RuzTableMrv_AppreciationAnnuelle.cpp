#include "storage/tables/notation/RuzTableMrv_AppreciationAnnuelle.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {}  // namespace calvane
