#include "storage/tables/contacts/RuzTableMrv_Ville.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {}  // namespace calvane
