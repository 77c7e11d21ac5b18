#include "storage/tables/previsionnel/RuzTableMrv_AlignementPrevisionnel.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {}  // namespace calvane
