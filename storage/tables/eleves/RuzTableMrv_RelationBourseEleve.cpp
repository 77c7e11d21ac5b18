#include "storage/tables/eleves/RuzTableMrv_RelationBourseEleve.h"

#include "schooldata/eleves/TableMrv_Bourse.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"

namespace calvane {}  // namespace calvane
