#include "storage/tables/rencontres/RuzTableMrv_RelationClasseSessionRencontre.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {}  // namespace calvane
