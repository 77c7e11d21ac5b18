#include "storage/tables/matieres/RuzTableMrv_RelationNiveauMetaMatiere.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {}  // namespace calvane
