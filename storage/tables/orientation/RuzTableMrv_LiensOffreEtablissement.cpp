#include "storage/tables/orientation/RuzTableMrv_LiensOffreEtablissement.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/orientation/TableMrv_Nature.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {}  // namespace calvane
