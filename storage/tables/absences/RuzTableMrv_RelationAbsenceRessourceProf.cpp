#include "storage/tables/absences/RuzTableMrv_RelationAbsenceRessourceProf.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"

namespace calvane {}  // namespace calvane
