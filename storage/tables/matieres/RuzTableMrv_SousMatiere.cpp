#include "storage/tables/matieres/RuzTableMrv_SousMatiere.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {}  // namespace calvane
