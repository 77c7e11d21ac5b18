#include "storage/tables/notation/RuzTableMrv_NoteDEleve.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {}  // namespace calvane
