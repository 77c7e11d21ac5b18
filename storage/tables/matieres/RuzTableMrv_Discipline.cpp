#include "storage/tables/matieres/RuzTableMrv_Discipline.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/matieres/TableMrv_DisciplineGEP.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {}  // namespace calvane
