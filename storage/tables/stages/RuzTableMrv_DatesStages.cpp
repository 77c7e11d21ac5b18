#include "storage/tables/stages/RuzTableMrv_DatesStages.h"

#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"

namespace calvane {}  // namespace calvane
