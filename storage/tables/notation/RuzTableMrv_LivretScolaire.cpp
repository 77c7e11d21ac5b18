#include "storage/tables/notation/RuzTableMrv_LivretScolaire.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "storage/tables/CopieChampsHomonymes.h"

namespace calvane {}  // namespace calvane
